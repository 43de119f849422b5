/*
 * Window for one equation set. It owns the `CEquationDoc`, a list view over it and a
 * `SideDocTransfer` for reads from and dumps to the controller. A static command table drives the
 * commands. `buildCommands` makes one `QAction` per entry and stores the entry's need as the
 * action's data. The Equation and File menus each take the entries placed in them.
 * `updateCommands` enables each action by its need, the view's selection and whether a transfer is
 * busy. Every editing command changes the document and then calls `refresh`, which redraws the
 * list, the title with its modified mark, and the command states.
 */
#include "ui/sidedocs/equations/CEquationFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

#include "config/CrigTenderDoc.h"
#include "sidedocs/common/ControllerLinkOf.h"
#include "sidedocs/equations/EqmFile.h"
#include "sidedocs/equations/EquationPrint.h"
#include "ui/platform/PrintPages.h"
#include "ui/platform/QtText.h"
#include "ui/shell/AppTitle.h"
#include "ui/shell/DocumentSaving.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/equations/CEquationLineDlg.h"
#include "ui/sidedocs/equations/CEquationOptionsDlg.h"
#include "ui/sidedocs/equations/CEquationView.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

using namespace rt::equations;

// What a command needs to run.
enum Need : int { kNothing, kSelection, kLines };
// Decides which menu an entry joins: the File menu through `addDocumentFileCommands`, or the
// Equation menu built by `buildEquationMenu`.
enum Place : int { kFileMenu, kEquationMenu };

// One row of the command table. `run` is a captureless lambda stored as a function pointer, and
// `separatorBefore` puts a separator ahead of the entry in its menu.
struct CommandInfo {
    int id;
    const char* text;
    const char* shortcut;
    void (*run)(CEquationFrame&);
    Need need;
    Place place;
    bool separatorBefore;
};

// Within each place, entries appear in their menu in table order.
const CommandInfo kCommands[] = {
    {CEquationFrame::kCmdSave, "&Save", "Ctrl+S", [](CEquationFrame& f) { f.save(); }, kNothing, kFileMenu, true},
    {CEquationFrame::kCmdSaveAs, "Save &As...", "", [](CEquationFrame& f) { f.saveAs(); }, kNothing, kFileMenu, false},
    {CEquationFrame::kCmdPrint, "&Print...", "Ctrl+P", [](CEquationFrame& f) { f.print(); }, kNothing, kFileMenu, true},
    {CEquationFrame::kCmdPrintToPdf, "Print to P&DF...", "", [](CEquationFrame& f) { f.printToPdf(); }, kNothing,
     kFileMenu, false},
    {CEquationFrame::kCmdEditLine, "&Edit Equation Line...", "Return", [](CEquationFrame& f) { f.editLine(); },
     kSelection, kEquationMenu, false},
    {CEquationFrame::kCmdCut, "Cu&t", "Ctrl+X", [](CEquationFrame& f) { f.cutLine(); }, kSelection, kEquationMenu,
     true},
    {CEquationFrame::kCmdCopy, "&Copy", "Ctrl+C", [](CEquationFrame& f) { f.copyLine(); }, kSelection, kEquationMenu,
     false},
    {CEquationFrame::kCmdPaste, "&Paste", "Ctrl+V", [](CEquationFrame& f) { f.pasteLine(); }, kNothing,
     kEquationMenu, false},
    {CEquationFrame::kCmdDelete, "&Delete", "Del", [](CEquationFrame& f) { f.deleteLine(); }, kSelection,
     kEquationMenu, false},
    {CEquationFrame::kCmdInsertNew, "&Insert New...", "Ins", [](CEquationFrame& f) { f.insertNew(); }, kNothing,
     kEquationMenu, true},
    {CEquationFrame::kCmdMoveUp, "Move &Up", "Ctrl+Up", [](CEquationFrame& f) { f.moveUp(); }, kSelection,
     kEquationMenu, false},
    {CEquationFrame::kCmdMoveDown, "Move &Down", "Ctrl+Down", [](CEquationFrame& f) { f.moveDown(); }, kSelection,
     kEquationMenu, false},
    {CEquationFrame::kCmdOptions, "Equation Set &Options...", "", [](CEquationFrame& f) { f.showOptions(); },
     kNothing, kEquationMenu, true},
    {CEquationFrame::kCmdRead, "&Read Equations from rackPilot.net", "",
     [](CEquationFrame& f) { f.readFromController(); }, kNothing, kEquationMenu, true},
    {CEquationFrame::kCmdDump, "&Dump Equations to rackPilot.net", "",
     [](CEquationFrame& f) { f.dumpToController(); }, kNothing, kEquationMenu, false},
};

constexpr char kEquationMenuTitle[] = "E&quation";
constexpr char kPdfTitle[] = "Print to PDF";
// The filter is a list of description|pattern pairs ending in "||", handed to the platform's file
// chooser.
constexpr char kPdfFilter[] = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";
constexpr char kAskToSave[] = "Save changes to %1?";
constexpr char kCannotOpen[] = "Unable to open %1: %2";
constexpr char kCannotSave[] = "Unable to save %1: %2";
// The `%d` is filled from `g_newSetNumber`, giving "Prog1", "Prog2" and so on.
constexpr char kUntitled[] = "Prog%d";

// Shared by every equation frame and only ever increased, so a number is not reused after its
// window closes.
int g_newSetNumber = 0;

} // namespace

CEquationFrame::CEquationFrame(RigTenderApp& app, const Platform& platform, QWidget* parent)
    : CDocFrame(app, parent), m_platform(platform), m_untitled(format(kUntitled, ++g_newSetNumber))
{
    setObjectName(QStringLiteral("CEquationFrame"));
    // The view is built on `m_document`, which is declared before the view pointer and is
    // therefore already constructed.
    m_view = new CEquationView(m_document);
    setCentralWidget(m_view);
    connect(m_view, &CEquationView::editRequested, this, [this] { editLine(); });
    connect(m_view, &QListWidget::itemSelectionChanged, this, [this] { updateCommands(); });
    // The transfer works on the document, so it is created after it, and the destructor resets it
    // first.
    m_transfer = std::make_unique<SideDocTransfer>(m_platform, m_document);
    // When a dump ends, the commands disabled while it was busy are re-enabled.
    m_transfer->onSendFinished = [this](bool) { updateCommands(); };
    buildCommands();
    buildEquationMenu();
    // The first refresh sets the title and the command states with no row selected.
    refresh(std::nullopt);
}

CEquationFrame::~CEquationFrame()
{
    // A job still running reports to the transfer, which goes before the set.
    m_transfer.reset();
}

void CEquationFrame::buildCommands()
{
    for (const CommandInfo& info : kCommands) {
        auto* action = new QAction(QString::fromLatin1(info.text), this);
        // Names actions "command" plus the id, for example "command11850".
        action->setObjectName(QStringLiteral("command%1").arg(info.id));
        // The need travels in the action's data, so `updateCommands` can work from `m_actions`
        // alone.
        action->setData(static_cast<int>(info.need));
        // Entries with an empty shortcut string get no shortcut.
        if (info.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
        auto* run = info.run;
        connect(action, &QAction::triggered, this, [this, run] { run(*this); });
        // Adding the action to the frame itself makes its shortcut work in this window,
        // independent of any menu.
        addAction(action);
        m_actions[info.id] = action;
    }
}

void CEquationFrame::buildEquationMenu()
{
    auto* menu = new QMenu(QString::fromLatin1(kEquationMenuTitle), this);
    menu->setObjectName(QStringLiteral("equationMenu"));
    QAction* before = nullptr;
    // Finds the first top-level menu titled "&Options". When there is none, `before` stays null
    // and the Equation menu is appended at the end.
    for (QAction* entry : menuBar()->actions())
        if (before == nullptr && entry->menu() != nullptr && entry->text() == QStringLiteral("&Options"))
            before = entry;
    menuBar()->insertMenu(before, menu);
    for (const CommandInfo& info : kCommands) {
        if (info.place != kEquationMenu)
            continue;
        if (info.separatorBefore)
            menu->addSeparator();
        // `at()` cannot fail here, because `buildCommands` created an action for every table
        // entry.
        menu->addAction(m_actions.at(info.id));
    }
}

void CEquationFrame::addDocumentFileCommands(QMenu* fileMenu)
{
    for (const CommandInfo& info : kCommands) {
        if (info.place != kFileMenu)
            continue;
        if (info.separatorBefore)
            fileMenu->addSeparator();
        fileMenu->addAction(m_actions.at(info.id));
    }
}

QAction* CEquationFrame::action(int commandId) const
{
    const auto found = m_actions.find(commandId);
    return found == m_actions.end() ? nullptr : found->second;
}

std::string CEquationFrame::title() const
{
    // The set keeps its "ProgN" name until it is loaded or saved. After that the title is the file
    // name with its extension but without its folder.
    return m_path.empty() ? m_untitled : fromQt(QFileInfo(toQt(m_path)).fileName());
}

void CEquationFrame::updateCommands()
{
    const bool selected = m_view->selectedLine().has_value();
    for (const auto& [id, action] : m_actions) {
        const int need = action->data().toInt();
        // `kNothing` is always possible, `kSelection` needs a selected row, and `kLines` needs at
        // least one line.
        const bool possible = need == kNothing || (need == kSelection && selected) || (need == kLines && m_document.size() > 0);
        // While a transfer is busy, every command is disabled, including Save and Print.
        action->setEnabled(possible && !m_transfer->busy());
    }
}

void CEquationFrame::refresh(std::optional<std::size_t> select)
{
    m_view->refresh(select);
    // "[*]" is where Qt shows the modified mark that `setWindowModified` turns on or off.
    setWindowTitle(toQt(title()) + QStringLiteral("[*] - ") + QString::fromLatin1(kAppTitle));
    setWindowModified(m_document.isModified());
    updateCommands();
}

bool CEquationFrame::loadFile(const QString& path)
{
    std::string message;
    const std::string file = fromQt(path);
    // On failure the reason is shown and `m_path` keeps its previous value.
    if (!m_document.load(file, message)) {
        m_platform.prompt.message(formatMessage(kCannotOpen, {file, message}), kMsgOk | kMsgIconError);
        return false;
    }
    m_path = file;
    refresh(std::nullopt);
    return true;
}

bool CEquationFrame::saveTo(const std::string& path)
{
    std::string message;
    if (!m_document.save(path, message)) {
        m_platform.prompt.message(formatMessage(kCannotSave, {path, message}), kMsgOk | kMsgIconError);
        return false;
    }
    m_path = path;
    // The modified flag is cleared only after a successful write. The refresh keeps the current
    // selection.
    m_document.setModified(false);
    refresh(m_view->selectedLine());
    return true;
}

bool CEquationFrame::save()
{
    // A set that has never been saved goes to Save As.
    return m_path.empty() ? saveAs() : saveTo(m_path);
}

bool CEquationFrame::saveAs()
{
    const std::optional<std::string> path =
        DocumentSaving::chooseSaveAsPath(m_platform.files, m_path, m_untitled, kFileFilter, kExtension);
    // A cancelled chooser returns false without writing anything.
    return path && saveTo(*path);
}

std::optional<CEquation> CEquationFrame::runLineDialog(const CEquation& line, std::optional<std::size_t> editedIndex)
{
    std::vector<CEquation> others = m_document.lines();
    if (editedIndex)
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(*editedIndex));
    CEquationLineDlg dialog(line, std::move(others), m_platform.prompt, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.current().line;
}

void CEquationFrame::editLine()
{
    const std::optional<std::size_t> selected = m_view->selectedLine();
    if (!selected)
        return;
    if (const std::optional<CEquation> line = runLineDialog(m_document.line(*selected), selected)) {
        // The document changes only when the dialog is accepted.
        m_document.replace(*selected, *line);
        refresh(selected);
    }
}

void CEquationFrame::insertNew()
{
    // Fullness is checked before the dialog opens, so the user is never asked for a line that
    // could not be stored.
    if (m_document.isFull()) {
        m_platform.prompt.message(CEquationDoc::kFullMessage, kMsgOk | kMsgIconWarning);
        return;
    }
    if (const std::optional<CEquation> line = runLineDialog(CEquation::newLine(), std::nullopt))
        refresh(m_document.insertNew(m_view->selectedLine(), *line));
}

void CEquationFrame::copyLine()
{
    const std::optional<std::size_t> selected = m_view->selectedLine();
    if (!selected)
        return;
    const CEquation& line = m_document.line(*selected);
    // The clipboard holds the line's file bytes under the private format, plus its text for other
    // programs.
    const std::vector<std::uint8_t> bytes = EqmFile::lineBytes(line);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kClipboardFormat),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    data->setText(toQt(line.text));
    QApplication::clipboard()->setMimeData(data);
}

void CEquationFrame::cutLine()
{
    // Both steps read the same selection, and copying comes first so the line is on the clipboard
    // before it is removed.
    copyLine();
    deleteLine();
}

void CEquationFrame::pasteLine()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QString format = QString::fromLatin1(kClipboardFormat);
    // A clipboard without the private format is ignored; plain text is never parsed into a line.
    if (data == nullptr || !data->hasFormat(format))
        return;
    const QByteArray raw = data->data(format);
    const std::optional<CEquation> line = EqmFile::lineFromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(raw.constData()), static_cast<std::size_t>(raw.size())));
    // Bytes that do not decode into a line are dropped without a message.
    if (!line)
        return;
    if (m_document.isFull()) {
        m_platform.prompt.message(CEquationDoc::kFullMessage, kMsgOk | kMsgIconWarning);
        return;
    }
    refresh(m_document.paste(m_view->selectedLine(), *line));
}

void CEquationFrame::deleteLine()
{
    const std::optional<std::size_t> selected = m_view->selectedLine();
    if (!selected)
        return;
    m_document.remove(*selected);
    // The selection moves to the row that now holds the next line, or to the new last row. For
    // example, deleting index 2 of three lines selects min(2, 1) = 1, and an emptied set selects
    // nothing.
    const std::size_t next = std::min(*selected, m_document.size() == 0 ? 0 : m_document.size() - 1);
    refresh(m_document.size() == 0 ? std::nullopt : std::optional<std::size_t>(next));
}

void CEquationFrame::moveUp()
{
    const std::optional<std::size_t> selected = m_view->selectedLine();
    // When `moveUp` reports no move, nothing is refreshed. Otherwise the selection follows the
    // moved line.
    if (selected && m_document.moveUp(*selected))
        refresh(*selected - 1);
}

void CEquationFrame::moveDown()
{
    const std::optional<std::size_t> selected = m_view->selectedLine();
    if (selected && m_document.moveDown(*selected))
        refresh(*selected + 1);
}

void CEquationFrame::showOptions()
{
    CEquationOptionsDlg dialog(m_document, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The options change only when the dialog is accepted.
    dialog.applyTo(m_document);
    refresh(m_view->selectedLine());
}

SideDocTransfer::LinkSource CEquationFrame::linkSource()
{
    // The link is resolved only when the transfer calls this. The app is asked to choose a
    // configuration document, and when none is chosen the link is built from null.
    return [this]() -> std::optional<ControllerLink> {
        CrigTenderDoc* configuration = app().chooseConfigDocument();
        return controllerLinkOf(configuration ? &configuration->connection() : nullptr);
    };
}

bool CEquationFrame::dumpToController()
{
    // The send starts with empty job settings; the commands are then updated so a running job
    // disables them.
    const bool started = m_transfer->send(linkSource(), {});
    updateCommands();
    return started;
}

CEquationFrame* CEquationFrame::readFromController()
{
    // The read fills a new window on the same platform, which copies this frame's job defaults.
    auto* frame = new CEquationFrame(app(), m_platform);
    frame->transfer().starter().jobDefaults() = m_transfer->starter().jobDefaults();
    if (!frame->startRead(linkSource())) {
        // The new frame was never handed to the app, so it is deleted here directly.
        delete frame;
        return nullptr;
    }
    app().addFrame(frame);
    return frame;
}

bool CEquationFrame::startRead(const SideDocTransfer::LinkSource& link)
{
    // The `QPointer` turns the callback into a no-op if the frame is destroyed before the read
    // reports.
    QPointer<CEquationFrame> self(this);
    m_transfer->onReadFinished = [self](bool converted) {
        if (!self)
            return;
        // A failed read clears the modified flag, so closing does not ask to save the empty set.
        if (!converted) {
            self->m_document.setModified(false);
            self->close();
            return;
        }
        self->refresh(std::nullopt);
        self->activateWindow();
    };
    const bool started = m_transfer->read(link, {});
    updateCommands();
    return started;
}

void CEquationFrame::printOn(QPrinter& printer)
{
    // `PrintPages` chooses the lines per page and asks for the pages, each stamped with the
    // clock's current time.
    PrintPages::paint(printer, [this](int linesPerPage) {
        return EquationPrint::pages(m_document, m_platform.clock.now(), linesPerPage);
    });
}

void CEquationFrame::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer);
}

bool CEquationFrame::printToPdf()
{
    FileDialogRequest request;
    request.title = kPdfTitle;
    // The default name is the title plus ".pdf", for example "Prog1.pdf" or "PUMPS.EQM.pdf".
    request.defaultName = title() + ".pdf";
    request.filter = kPdfFilter;
    request.defaultExtension = ".pdf";
    const std::optional<std::string> path = m_platform.files.chooseSaveFile(request);
    if (!path)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(toQt(*path));
    printOn(printer);
    return true;
}

bool CEquationFrame::askToSaveChanges()
{
    if (!m_document.isModified())
        return true;
    const Answer answer =
        m_platform.prompt.message(formatMessage(kAskToSave, {title()}), {}, kMsgYesNoCancel | kMsgIconWarning);
    // Yes returns the result of saving, No discards the changes, and Cancel returns false.
    if (answer == Answer::Yes)
        return save();
    return answer == Answer::No;
}

void CEquationFrame::closeEvent(QCloseEvent* event)
{
    // A transfer in progress owns the set until its job reports.
    if (m_transfer->busy() || !askToSaveChanges()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    CDocFrame::closeEvent(event);
}

} // namespace rt::ui
