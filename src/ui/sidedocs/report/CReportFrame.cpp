/*
 * A document frame for a report, built from a ReportFrameKind that makes its document and view and
 * words its commands. The frame owns the document, the view and a SideDocTransfer on that
 * document. The command table is filtered by the kind and turned into actions placed in the File,
 * Edit and Options menus. Their enabled state follows the view's focus and the clipboard. Reading
 * from the controller opens a new sibling frame that closes itself when nothing arrives. Saving
 * and closing both go through the modified flag.
 */
#include "ui/sidedocs/report/CReportFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QStatusBar>

#include "config/CrigTenderDoc.h"
#include "sidedocs/common/ControllerLinkOf.h"
#include "sidedocs/report/ReportPrint.h"
#include "ui/platform/PrintPages.h"
#include "ui/platform/QtText.h"
#include "ui/shell/AppTitle.h"
#include "ui/shell/DocumentSaving.h"
#include "ui/shell/FrameCommands.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/CSelectTargetDlg.h"
#include "ui/sidedocs/report/CReportView.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

// What a command needs to be enabled.
enum Need : int { kNothing, kFocusedItem, kClipboard };
// Which menu addTo places a command in.
enum Place : int { kFileMenu, kEditMenu, kOptionsMenu };

GridCell firstCell()
{
    return GridCell{0, 0};
}

// The Need column is what updateCommands reads back from each action's data to decide whether the
// action is enabled.
const FrameCommand<CReportFrame> kCommands[] = {
    {CReportFrame::kCmdSave, "&Save", "Ctrl+S", [](CReportFrame& f) { f.save(); }, kNothing, kFileMenu, true},
    {CReportFrame::kCmdSaveAs, "Save &As...", "", [](CReportFrame& f) { f.saveAs(); }, kNothing, kFileMenu, false},
    {CReportFrame::kCmdPrint, "&Print...", "Ctrl+P", [](CReportFrame& f) { f.print(); }, kNothing, kFileMenu, true},
    {CReportFrame::kCmdPrintToPdf, "Print to P&DF...", "", [](CReportFrame& f) { f.printToPdf(); }, kNothing,
     kFileMenu, false},
    {CReportFrame::kCmdInsertNew, "&Insert New Item...", "", [](CReportFrame& f) { f.view()->insertNew(firstCell()); },
     kNothing, kEditMenu, false},
    {CReportFrame::kCmdEditSelected, "&Edit Selected Item...", "", [](CReportFrame& f) { f.view()->editFocused(); },
     kFocusedItem, kEditMenu, false},
    {CReportFrame::kCmdCut, "Cu&t", "Ctrl+X", [](CReportFrame& f) { f.view()->cutFocused(); }, kFocusedItem,
     kEditMenu, true},
    {CReportFrame::kCmdCopy, "&Copy", "Ctrl+C", [](CReportFrame& f) { f.view()->copyFocused(); }, kFocusedItem,
     kEditMenu, false},
    {CReportFrame::kCmdPaste, "&Paste", "Ctrl+V", [](CReportFrame& f) { f.view()->paste(); }, kClipboard, kEditMenu,
     false},
    {CReportFrame::kCmdRead, "&Read Report from rackPilot.net", "", [](CReportFrame& f) { f.readReport(); },
     kNothing, kEditMenu, true},
    {CReportFrame::kCmdDump, "&Dump Report to rackPilot.net", "", [](CReportFrame& f) { f.dumpReport(); }, kNothing,
     kEditMenu, false},
    {CReportFrame::kCmdOptions, "&Options for Report...", "", [](CReportFrame& f) { f.view()->showOptions(); },
     kNothing, kOptionsMenu, false},
};

constexpr char kEditMenuTitle[] = "&Edit";
constexpr char kOptionsMenuTitle[] = "&Options";
constexpr char kTargetCaption[] = "Select Report Type";
constexpr char kTargetLabel[] = "Report Destination Options:";

// Shared by every frame of this kind, including siblings made for reads, and incremented before
// use: the first frame is "Report1", the next "Report2".
int g_newReportNumber = 0;

const ReportFrameKind kReportFrameKind{
    .objectName = "CReportFrame",
    .untitled = "Report",
    .untitledCount = &g_newReportNumber,
    .fileFilter = CReportFrame::kFileFilter,
    .extension = CReportFrame::kExtension,
    .readText = "&Read Report from rackPilot.net",
    .dumpText = "&Dump Report to rackPilot.net",
    .hasOptions = true,
    .makeDocument = [] { return std::make_unique<CReport>(); },
    .makeView = [](CReport& document, const Platform& platform) { return new CReportView(document, platform); },
};

// The commands of the kind: the transfer commands in its words, the options only
// when it has them.
std::vector<FrameCommand<CReportFrame>> commandsOf(const ReportFrameKind& kind)
{
    std::vector<FrameCommand<CReportFrame>> table;
    // Each row is copied, so replacing its text leaves kCommands untouched.
    for (FrameCommand<CReportFrame> row : kCommands) {
        if (row.id == CReportFrame::kCmdOptions && !kind.hasOptions)
            continue;
        if (row.id == CReportFrame::kCmdRead)
            row.text = kind.readText;
        if (row.id == CReportFrame::kCmdDump)
            row.text = kind.dumpText;
        table.push_back(row);
    }
    return table;
}

} // namespace

CReportFrame::CReportFrame(RigTenderApp& app, const Platform& platform, QWidget* parent)
    : CReportFrame(app, platform, kReportFrameKind, parent)
{
}

CReportFrame::CReportFrame(RigTenderApp& app, const Platform& platform, const ReportFrameKind& kind, QWidget* parent)
    : CDocFrame(app, parent), m_platform(platform), m_kind(kind), m_document(kind.makeDocument()),
      m_untitled(format("%s%d", kind.untitled, ++*kind.untitledCount)), m_commandTable(commandsOf(kind))
{
    setObjectName(QString::fromLatin1(kind.objectName));
    // The view is made after the document exists and works on it through a reference.
    m_view = kind.makeView(*m_document, m_platform);
    setCentralWidget(m_view);
    connect(m_view, &CReportView::documentChanged, this, [this] { updateTitle(); });
    connect(m_view, &CReportView::focusMoved, this, [this] { updateCommands(); });
    connect(m_view, &CReportView::statusText, this, [this](const QString& text) { statusBar()->showMessage(text); });
    // A clipboard change re-evaluates Paste.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { updateCommands(); });
    m_transfer = std::make_unique<SideDocTransfer>(m_platform, *m_document);
    // The config document is chosen again on each transfer. When none is chosen, controllerLinkOf
    // gets a null connection.
    m_linkSource = [this] {
        CrigTenderDoc* chosen = this->app().chooseConfigDocument();
        return controllerLinkOf(chosen != nullptr ? &chosen->connection() : nullptr);
    };
    buildCommands();
    // Menus are built after the commands because addTo places actions that build created.
    buildMenus();
    m_view->rebuild(true);
    resize(720, 520);
}

CReportFrame::~CReportFrame() = default;

void CReportFrame::buildCommands()
{
    m_commands.build(*this, m_commandTable);
}

void CReportFrame::buildMenus()
{
    // Finds an Options menu already on the menu bar so the Edit menu can go before it. Without
    // one, Edit is appended and no Options commands are added.
    QMenu* options = nullptr;
    for (QAction* entry : menuBar()->actions())
        if (options == nullptr && entry->menu() != nullptr && entry->text() == QString::fromLatin1(kOptionsMenuTitle))
            options = entry->menu();
    auto* edit = new QMenu(QString::fromLatin1(kEditMenuTitle), this);
    edit->setObjectName(QStringLiteral("editMenu"));
    menuBar()->insertMenu(options != nullptr ? options->menuAction() : nullptr, edit);
    m_commands.addTo(edit, kEditMenu);
    if (options != nullptr)
        m_commands.addTo(options, kOptionsMenu);
}

void CReportFrame::addDocumentFileCommands(QMenu* fileMenu)
{
    m_commands.addTo(fileMenu, kFileMenu);
}

QAction* CReportFrame::action(int commandId) const
{
    return m_commands.action(commandId);
}

std::string CReportFrame::title() const
{
    // The title is only the file name, without its directories, or the untitled name until the
    // first save.
    return m_path.empty() ? m_untitled : fromQt(QFileInfo(toQt(m_path)).fileName());
}

void CReportFrame::updateCommands()
{
    const bool focused = m_view->focusedItem() != nullptr;
    const bool clipboard = CReportView::clipboardHasItem();
    for (const auto& [id, action] : m_commands.actions()) {
        const int need = action->data().toInt();
        // With no focused item, Edit, Cut and Copy are disabled, while Paste follows the clipboard
        // alone.
        action->setEnabled(need == kNothing || (need == kFocusedItem && focused) || (need == kClipboard && clipboard));
    }
}

void CReportFrame::updateTitle()
{
    // Qt shows "[*]" as the modified marker only while setWindowModified is true.
    setWindowTitle(toQt(title()) + QStringLiteral("[*] - ") + QString::fromLatin1(kAppTitle));
    setWindowModified(m_document->modified);
    updateCommands();
}

bool CReportFrame::loadFile(const QString& path)
{
    std::string message;
    const std::string file = fromQt(path);
    // A failed load shows the message and leaves the path unchanged.
    if (!m_document->load(file, message)) {
        m_platform.prompt.message(message, kMsgOk | kMsgIconError);
        return false;
    }
    // A freshly loaded document starts unmodified.
    m_document->modified = false;
    m_path = file;
    m_view->rebuild(true);
    return true;
}

bool CReportFrame::saveTo(const std::string& path)
{
    std::string message;
    if (!m_document->save(path, message)) {
        m_platform.prompt.message(message, kMsgOk | kMsgIconError);
        return false;
    }
    m_path = path;
    m_document->modified = false;
    // The recent-files list is updated and stored in the profile only after a successful save.
    app().recentFiles().add(path);
    app().recentFiles().save(m_platform.profile);
    updateTitle();
    return true;
}

bool CReportFrame::save()
{
    // A frame that was never saved goes through Save As.
    return m_path.empty() ? saveAs() : saveTo(m_path);
}

bool CReportFrame::saveAs()
{
    const std::optional<std::string> path =
        DocumentSaving::chooseSaveAsPath(m_platform.files, m_path, m_untitled, m_kind.fileFilter, m_kind.extension);
    // A cancelled path choice returns false and writes nothing.
    return path && saveTo(*path);
}

int CReportFrame::printOn(QPrinter& printer)
{
    // PrintPages supplies the lines per page, and every page carries the clock's current time.
    return PrintPages::paint(printer, [this](int linesPerPage) {
        return ReportPrint::printPages(*m_document, m_platform.clock.now(), linesPerPage);
    });
}

void CReportFrame::print()
{
    PrintPages::throughDialog(this, [this](QPrinter& printer) { return printOn(printer); });
}

bool CReportFrame::printToPdf()
{
    return PrintPages::toPdf(m_platform.files, title(), [this](QPrinter& printer) { return printOn(printer); });
}

SideDocTransfer::TargetChooser CReportFrame::targetChooser()
{
    return [this](std::span<const SideDocTarget> targets) {
        return CSelectTargetDlg::choose(kTargetCaption, kTargetLabel, targets, this);
    };
}

void CReportFrame::dumpReport()
{
    // The optional setup hook runs before every transfer.
    if (m_transferSetup)
        m_transferSetup(*m_transfer);
    m_transfer->send(m_linkSource, targetChooser());
}

CReportFrame* CReportFrame::makeSibling()
{
    return new CReportFrame(app(), m_platform);
}

CReportFrame* CReportFrame::readReport()
{
    // A read fills a new frame instead of this one. The new frame shares this frame's link source
    // and setup hook.
    CReportFrame* target = makeSibling();
    target->m_linkSource = m_linkSource;
    target->m_transferSetup = m_transferSetup;
    app().addFrame(target);
    // The frame may close during startRead; QPointer turns null if it is destroyed, and a hidden
    // frame is also reported as nullptr.
    QPointer<CReportFrame> alive(target);
    target->startRead();
    return alive && alive->isVisible() ? alive.data() : nullptr;
}

void CReportFrame::startRead()
{
    if (m_transferSetup)
        m_transferSetup(*m_transfer);
    // The callback is set before read starts because the read can finish at any point after it
    // begins.
    m_transfer->onReadFinished = [this](bool converted) { readFinished(converted); };
    // A read that cannot start is treated as a finished read with nothing converted, which closes
    // the frame.
    if (!m_transfer->read(m_linkSource, targetChooser()))
        readFinished(false);
}

void CReportFrame::readFinished(bool converted)
{
    if (!converted) {
        // The new document never held anything: it goes without asking.
        m_document->modified = false;
        close();
        return;
    }
    // Read content is marked modified, so closing asks to save it.
    m_document->modified = true;
    m_view->rebuild(true);
    updateTitle();
    activateWindow();
    raise();
}

bool CReportFrame::askToSaveChanges()
{
    // An unmodified document closes without asking.
    return !m_document->modified || DocumentSaving::askToSaveChanges(m_platform.prompt, title(), [this] { return save(); });
}

void CReportFrame::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the frame open when saving is declined or fails.
    if (!askToSaveChanges()) {
        event->ignore();
        return;
    }
    CDocFrame::closeEvent(event);
}

} // namespace rt::ui
