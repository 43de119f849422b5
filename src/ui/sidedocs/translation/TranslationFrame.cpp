/*
 * Runs one translation window: the frame owns a TranslationDocument, a SideDocTransfer built on
 * that document, and a CTransView on its translation, and routes the menu commands to them. The
 * command table is turned into actions once, and each place's commands are then added to the Edit,
 * Options and File menus. Saving and loading go through LgmFile, and the window title follows the
 * translation's modified flag after every change made through the view, a save, a load or a read.
 * A read from the controller runs in a fresh frame, which closes itself when the read does not
 * convert.
 */
#include "ui/sidedocs/translation/TranslationFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "config/CrigTenderDoc.h"
#include "sidedocs/common/ControllerLinkOf.h"
#include "sidedocs/common/SideDocTransfer.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/TranslationDocument.h"
#include "sidedocs/translation/TranslationDump.h"
#include "sidedocs/translation/CodePage.h"
#include "sidedocs/translation/LgmFile.h"
#include "ui/platform/QtText.h"
#include "ui/shell/AppTitle.h"
#include "ui/shell/DocumentSaving.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/translation/CTransOptionsDlg.h"
#include "ui/sidedocs/translation/CTransView.h"
#include "ui/sidedocs/translation/TranslationPrinter.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

// The menu a command goes into; addTo picks the commands of one place.
enum Place : int { kFileMenu, kEditMenu, kOptionsMenu };
constexpr int kAlways = 0;

// Each entry holds the command id, menu text, shortcut, the member it runs, kAlways, its place and
// a flag; build turns the table into the frame's actions.
const FrameCommand<TranslationFrame> kCommands[] = {
    {TranslationFrame::kCmdSave, "&Save", "Ctrl+S", [](TranslationFrame& f) { f.save(); }, kAlways, kFileMenu, true},
    {TranslationFrame::kCmdSaveAs, "Save &As...", "", [](TranslationFrame& f) { f.saveAs(); }, kAlways, kFileMenu,
     false},
    {TranslationFrame::kCmdPrint, "&Print...", "Ctrl+P", [](TranslationFrame& f) { f.print(); }, kAlways, kFileMenu,
     true},
    {TranslationFrame::kCmdPrintPreview, "Print Pre&view", "", [](TranslationFrame& f) { f.printPreview(); },
     kAlways, kFileMenu, false},
    {TranslationFrame::kCmdFind, "&Find...", "Ctrl+F", [](TranslationFrame& f) { f.view()->showFind(); }, kAlways,
     kEditMenu, false},
    {TranslationFrame::kCmdRead, "&Read all translation entries from rackPilot.net", "",
     [](TranslationFrame& f) { f.readFromController(); }, kAlways, kEditMenu, true},
    {TranslationFrame::kCmdDump, "&Dump translated text to rackPilot.net", "",
     [](TranslationFrame& f) { f.dumpToController(); }, kAlways, kEditMenu, false},
    {TranslationFrame::kCmdOptions, "&Options for this Translation..", "",
     [](TranslationFrame& f) { f.editOptions(); }, kAlways, kOptionsMenu, true},
};

constexpr char kEditMenuTitle[] = "&Edit";
constexpr char kOptionsMenuTitle[] = "&Options";
// %1 and %2 are filled by formatMessage with the window title or the path and the save's reason.
constexpr char kAskToSave[] = "Save changes to %1?";
constexpr char kCannotSave[] = "Unable to save %1: %2";

// Shared by every translation frame in the process and only ever increased, so untitled names run
// Lang1, Lang2, … and a closed window's number is not reused.
int g_newTranslationNumber = 0;

// Matches the full menu text, ampersand included; nullptr when the bar has no such menu.
QMenu* menuTitled(QMenuBar* bar, const char* title)
{
    for (QAction* entry : bar->actions()) {
        if (entry->menu() != nullptr && entry->text() == QString::fromLatin1(title))
            return entry->menu();
    }
    return nullptr;
}

} // namespace

// m_transfer is built from *m_document, so the document must be declared, and so constructed,
// before the transfer.
TranslationFrame::TranslationFrame(RigTenderApp& app, const Platform& platform, QWidget* parent)
    : CDocFrame(app, parent), m_platform(platform), m_document(std::make_unique<TranslationDocument>()),
      m_transfer(std::make_unique<SideDocTransfer>(platform, *m_document))
{
    setObjectName(QStringLiteral("TranslationFrame"));
    m_untitled = format("Lang%d", ++g_newTranslationNumber);
    m_transfer->onReadFinished = [this](bool converted) { readFinished(converted); };
    // The view holds a reference to the document's translation, so it is made only after
    // m_document.
    m_view = new CTransView(translation(), platform, this);
    setCentralWidget(m_view);
    connect(m_view, &CTransView::translationChanged, this, &TranslationFrame::updateTitle);
    buildCommands();
    // Room for both list columns, with 60 pixels beyond them.
    resize(2 * CTransView::kColumnWidth + 60, 600);
    updateTitle();
}

// The view is deleted here because child widgets would otherwise be deleted only by the QWidget
// base destructor, after m_document and its translation are already gone.
TranslationFrame::~TranslationFrame()
{
    // A job still running and the list let go of the translation before it goes.
    m_transfer.reset();
    delete m_view;
}

CTranslation& TranslationFrame::translation() { return m_document->translation(); }

void TranslationFrame::buildCommands()
{
    auto* edit = new QMenu(QString::fromLatin1(kEditMenuTitle), this);
    edit->setObjectName(QStringLiteral("editMenu"));
    // After "&File", before "&View".
    const QList<QAction*> menus = menuBar()->actions();
    // With fewer than two menus the Edit menu is appended at the end.
    menuBar()->insertMenu(menus.size() > 1 ? menus[1] : nullptr, edit);
    // The actions must exist before addTo can place them.
    m_commands.build(*this, kCommands);
    m_commands.addTo(edit, kEditMenu);
    // Without an Options menu its commands are not placed in any menu.
    if (QMenu* options = menuTitled(menuBar(), kOptionsMenuTitle))
        m_commands.addTo(options, kOptionsMenu);
}

// Called for the shell's File menu; adds the save and print commands.
void TranslationFrame::addDocumentFileCommands(QMenu* fileMenu)
{
    m_commands.addTo(fileMenu, kFileMenu);
}

QAction* TranslationFrame::action(int commandId) const
{
    return m_commands.action(commandId);
}

std::string TranslationFrame::title() const
{
    // The untitled name until the window has a path, then only the file name, without its
    // directory.
    return m_path.empty() ? m_untitled : fromQt(QFileInfo(toQt(m_path)).fileName());
}

void TranslationFrame::updateTitle()
{
    // Qt replaces "[*]" with an asterisk while the window is marked modified, e.g. "Lang1* - " and
    // the application title.
    setWindowTitle(toQt(title()) + QStringLiteral("[*] - ") + QString::fromLatin1(kAppTitle));
    setWindowModified(translation().modified());
}

bool TranslationFrame::loadFile(const QString& path)
{
    // On failure the path, title and list are left as they were.
    if (!LgmFile::open(fromQt(path), translation(), m_platform.prompt))
        return false;
    m_path = fromQt(path);
    // Runs after m_path is set, so an upgraded file is saved under the name just opened.
    LgmFile::finishUpgrade(translation(), m_path, m_platform.prompt);
    // The texts were replaced as a whole, so the model rebuilds every row.
    m_view->refresh();
    updateTitle();
    return true;
}

bool TranslationFrame::saveTo(const std::string& path)
{
    std::string reason;
    WaitCursor wait(m_platform.prompt);
    if (!LgmFile::save(translation(), path, &reason)) {
        // On failure the path and the modified flag stay unchanged, so the user can try again.
        m_platform.prompt.message(formatMessage(kCannotSave, {path, reason}), {}, kMsgOk | kMsgIconError);
        return false;
    }
    // A successful Save As renames the window to the new file.
    m_path = path;
    translation().setModified(false);
    updateTitle();
    return true;
}

bool TranslationFrame::save()
{
    // A window that never had a path asks for one first.
    return m_path.empty() ? saveAs() : saveTo(m_path);
}

bool TranslationFrame::saveAs()
{
    const std::optional<std::string> path =
        DocumentSaving::chooseSaveAsPath(m_platform.files, m_path, m_untitled, kFileFilter, kExtension);
    // False when the user cancels the file choice.
    return path && saveTo(*path);
}

TranslationFrame* TranslationFrame::readFromController()
{
    auto* target = new TranslationFrame(app(), m_platform);
    // The new window copies this window's job settings before it reads.
    target->transfer().starter().jobDefaults() = m_transfer->starter().jobDefaults();
    app().addFrame(target);
    target->show();
    target->readHere();
    // The new frame is returned even when its read does not start.
    return target;
}

bool TranslationFrame::readHere()
{
    CrigTenderDoc* config = app().chooseConfigDocument();
    // With no configuration document chosen, controllerLinkOf gets nullptr.
    const std::optional<ControllerLink> link = controllerLinkOf(config != nullptr ? &config->connection() : nullptr);
    // A read that does not start leaves this window open and empty.
    return m_transfer->read([link] { return link; }, {});
}

// Called by the transfer when its read ends.
void TranslationFrame::readFinished(bool converted)
{
    if (!converted) {
        // close() goes through closeEvent, which asks to save only when the translation was
        // modified.
        close();
        return;
    }
    m_view->refresh();
    updateTitle();
    activateWindow();
}

bool TranslationFrame::dumpToController()
{
    // Any non-empty refusal from the document is shown and stops the dump before any controller is
    // chosen.
    if (const std::string refusal = m_document->sendRefusal(); !refusal.empty()) {
        m_platform.prompt.message(refusal);
        return false;
    }
    CrigTenderDoc* config = app().chooseConfigDocument();
    Connection* connection = config != nullptr ? &config->connection() : nullptr;
    const std::optional<ControllerLink> link = controllerLinkOf(connection);
    // The send itself refuses a link that is not TCP/IP; only a controller behind one is asked its revision.
    if (link && link->tcpIp && !TranslationDump::checkControllerRevision(*connection, m_platform.prompt))
        return false;
    return m_transfer->send([link] { return link; }, {});
}

bool TranslationFrame::editOptions()
{
    const int charSet = translation().charSet();
    CTransOptionsDlg dialog(toQt(CodePage::toUtf8(translation().name(), charSet)), charSet, this);
    // The same dialog is shown again until its name fits the chosen character set or the user
    // cancels.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        std::string refused;
        // The name is converted into the newly chosen character set, not the old one.
        if (const auto name = CodePage::fromUtf8(fromQt(dialog.name()), dialog.charSet(), &refused)) {
            translation().setName(*name);
            break;
        }
        // The characters that could not be held are reported, then the dialog reopens.
        m_platform.prompt.message(CodePage::cannotHoldText(refused, dialog.charSet()), {}, kMsgOk | kMsgIconWarning);
    }
    // The character set is stored only after the name was converted into it, and the translation
    // is marked modified even when nothing changed.
    translation().setCharSet(dialog.charSet());
    translation().setModified(true);
    // The list shows Unicode decoded through the character set, so only a change of set needs
    // every row rebuilt.
    if (dialog.charSet() != charSet)
        m_view->refresh();
    updateTitle();
    return true;
}

void TranslationFrame::printOn(QPrinter& printer)
{
    // Shared by Print and Print Preview; the printout is stamped with the platform clock's current
    // time.
    TranslationPrinter::print(translation(), title(), m_platform.clock.now(), printer);
}

void TranslationFrame::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer);
}

void TranslationFrame::printPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    // The preview asks for a repaint whenever it needs pages, and each repaint lays the listing
    // out anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { printOn(*target); });
    preview.exec();
}

bool TranslationFrame::askToSaveChanges()
{
    // An unmodified translation closes without a question.
    if (!translation().modified())
        return true;
    const Answer answer =
        m_platform.prompt.message(formatMessage(kAskToSave, {title()}), {}, kMsgYesNoCancel | kMsgIconWarning);
    // Yes closes only if the save succeeds, so cancelling a Save As keeps the window open.
    if (answer == Answer::Yes)
        return save();
    // No closes without saving; Cancel keeps the window.
    return answer == Answer::No;
}

void TranslationFrame::closeEvent(QCloseEvent* event)
{
    if (!askToSaveChanges()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    CDocFrame::closeEvent(event);
}

} // namespace rt::ui
