/*
 * Implements the configuration document's frame window. It owns a CrigTenderDoc, shows it in a
 * folder tree and a code list, and builds its File, controller and Options commands from
 * kCommands. Each command that talks to the controller goes through runExclusive, which refuses
 * while this frame or another one holds the application's exchange guard. It marks the frame busy
 * during the work and clears the mark only if the frame still exists afterwards. refreshState
 * recomputes enabled states from each command's rule on every document change and every link-busy
 * change. Compare and check windows are deleted when the destructor emits documentClosing.
 */
#include "ui/config/CConfigFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include "comm/LinkAddress.h"
#include "config/ConfigurationCheck.h"
#include "config/CrigTenderDoc.h"
#include "config/TransferPreconditions.h"
#include "ui/shell/AppTitle.h"
#include "ui/config/CCheckResultsWindow.h"
#include "ui/config/CCommSetupDialog.h"
#include "ui/config/CCompareWindow.h"
#include "ui/config/CDirectoryTreeView.h"
#include "ui/config/CParamListView.h"
#include "ui/config/ConfigPrinter.h"
#include "ui/config/ProgramCodeEditor.h"
#include "ui/platform/QtText.h"
#include "ui/shell/HelpContext.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/terminal/TerminalUi.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

// When a command may run, by the document's online state.
enum Rule : int { kAlways, kReading, kWriting };

// Where a command goes.
enum Place : int { kFileMenu, kControllerMenu, kOptionsMenu };

using CommandInfo = FrameCommand<CConfigFrame>;

// Every command of the frame, in menu order.
const CommandInfo kCommands[] = {
    {CConfigFrame::kCmdSave, "&Save", "Ctrl+S", [](CConfigFrame& f) { f.save(); }, kAlways, kFileMenu, true},
    {CConfigFrame::kCmdSaveAs, "Save &As...", "", [](CConfigFrame& f) { f.saveAs(); }, kAlways, kFileMenu, false},
    {CConfigFrame::kCmdPrint, "&Print...", "Ctrl+P", [](CConfigFrame& f) { f.print(); }, kAlways, kFileMenu, true},
    {CConfigFrame::kCmdPrintPreview, "Print Pre&view", "", [](CConfigFrame& f) { f.printPreview(); }, kAlways,
     kFileMenu, false},
    {CConfigFrame::kCmdPrintToPdf, "Print to P&DF...", "", [](CConfigFrame& f) { f.printToPdf(); }, kAlways,
     kFileMenu, false},
    {CConfigFrame::kCmdReadFolder, "&Read Selected Folder", "", [](CConfigFrame& f) { f.readSelectedFolder(); },
     kReading, kControllerMenu, false},
    {CConfigFrame::kCmdReadAll, "Read &All", "", [](CConfigFrame& f) { f.readAll(); }, kReading, kControllerMenu,
     false},
    {CConfigFrame::kCmdDumpFolder, "&Dump Selected Folder", "", [](CConfigFrame& f) { f.dumpSelectedFolder(); },
     kWriting, kControllerMenu, true},
    {CConfigFrame::kCmdDumpAll, "D&ump All", "", [](CConfigFrame& f) { f.dumpAll(); }, kWriting, kControllerMenu,
     false},
    {CConfigFrame::kCmdEventLog, "&Event Log to File...", "", [](CConfigFrame& f) { f.retrieveLog(LogKind::Event); },
     kReading, kControllerMenu, true},
    {CConfigFrame::kCmdAuditLog, "&Audit Log to File...", "", [](CConfigFrame& f) { f.retrieveLog(LogKind::Audit); },
     kReading, kControllerMenu, false},
    {CConfigFrame::kCmdTransactionLog, "&Transaction Log to File...", "",
     [](CConfigFrame& f) { f.retrieveLog(LogKind::Transaction); }, kReading, kControllerMenu, false},
    {CConfigFrame::kCmdCompareController, "&Compare with rackPilot...", "",
     [](CConfigFrame& f) { f.compareWithController(); }, kReading, kControllerMenu, true},
    {CConfigFrame::kCmdCompareFile, "Compare with &File...", "", [](CConfigFrame& f) { f.compareWithFile(); },
     kAlways, kControllerMenu, false},
    {CConfigFrame::kCmdCheckConfiguration, "Check &Configuration", "",
     [](CConfigFrame& f) { f.checkConfiguration(); }, kAlways, kControllerMenu, false},
    {CConfigFrame::kCmdRetry, "&Retry Communications", "", [](CConfigFrame& f) { f.retryCommunications(); },
     kAlways, kControllerMenu, true},
    {CConfigFrame::kCmdGoOffline, "Go &Offline", "", [](CConfigFrame& f) { f.goOffline(); }, kReading,
     kControllerMenu, false},
    {CConfigFrame::kCmdBrowse, "&Browse rackPilot...", "", [](CConfigFrame& f) { f.browseController(); }, kReading,
     kControllerMenu, true},
    {CConfigFrame::kCmdTerminal, "&Terminal Emulator", "Alt+F10", [](CConfigFrame& f) { f.openTerminal(); }, kAlways,
     kControllerMenu, true},
    {CConfigFrame::kCmdOptions, "Options for this rackPilot...", "",
     [](CConfigFrame& f) { f.communicationsOptions(); }, kAlways, kOptionsMenu, false},
};

// The help texts the status bar shows for a command (the two blanks are the program's own).
struct CommandHelp {
    // Matched against the kCmd ids used in kCommands.
    int id;
    const char* text;
};

// Only the commands listed here get a status-bar tip; all others have none.
const CommandHelp kCommandHelp[] = {
    {CConfigFrame::kCmdBrowse, "Launch web browser to view this rackPilot.net's  webserver"},
};

// Linear search that returns null for any id without help text.
const char* helpTextOf(int id)
{
    for (const CommandHelp& help : kCommandHelp) {
        if (help.id == id)
            return help.text;
    }
    return nullptr;
}

constexpr char kControllerMenuTitle[] = "&rackPilot";
constexpr char kOptionsMenuTitle[] = "&Options";
constexpr char kSaveAsTitle[] = "Save As";
constexpr char kPdfTitle[] = "Print to PDF";
constexpr char kCompareTitle[] = "Compare with File";
constexpr char kAskToSave[] = "Save changes to %1?";
constexpr char kUntitled[] = "rackPilot.net Config%d";
constexpr char kMlExtension[] = ".ml";
constexpr char kPdfExtension[] = ".pdf";
const std::string kBrowseScheme = "http://";
constexpr char kNoLinkText[] = "Comm Not Enabled";

// Shared by all frames; it is incremented before use, so the first untitled document is numbered
// 1.
int g_newDocumentNumber = 0;

// "Rack7.ml" for "Rack7", the name kept when it already ends so.
std::string withExtension(const std::string& name, const char* extension)
{
    const QString text = toQt(name);
    // The comparison ignores case, so "RACK7.ML" is kept as it is.
    if (text.endsWith(QString::fromLatin1(extension), Qt::CaseInsensitive))
        return name;
    // A dot at position 0 is not treated as an extension. For example, "Rack7.txt" becomes
    // "Rack7.ml", and ".ml" is simply appended to "Rack7".
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    return fromQt(dot > 0 ? text.left(dot) : text) + extension;
}

} // namespace

// Returns nullopt when ParseIpv4Endpoint rejects the trimmed text, which it receives along with
// defaultPort; otherwise copies the parsed address and port.
std::optional<TcpLinkRequest> TcpLinkRequest::parse(const QString& text, int defaultPort)
{
    const std::optional<Ipv4Endpoint> endpoint =
        ParseIpv4Endpoint(fromQt(text.trimmed()), static_cast<unsigned short>(defaultPort));
    if (!endpoint)
        return std::nullopt;
    TcpLinkRequest request;
    request.address = endpoint->address;
    request.port = endpoint->port;
    return request;
}

CConfigFrame::CConfigFrame(RigTenderApp& app, const Platform& platform, QWidget* parent)
    : CMainFrame(app, parent), m_platform(platform), m_document(std::make_unique<CrigTenderDoc>(platform))
{
    setObjectName(QStringLiteral("CConfigFrame"));
    HelpContext::set(this, HelpContext::kConfigWindow);
    m_document->setTitle(format(kUntitled, ++g_newDocumentNumber));
    m_tree = new CDirectoryTreeView(*m_document);
    m_list = new CParamListView(*m_document, app.options().showSecurityLevel != 0);
    // Tab moves between the two panes in both directions.
    m_tree->setTabPartner(m_list->view());
    m_list->setTabPartner(m_tree);
    setPanes(m_tree, m_list);
    connect(m_list, &CParamListView::editRequested, this, [this](CodeEntry* entry) { editEntry(*entry); });
    // Commands that talk to the controller wait while another window does.
    connect(&app, &RigTenderApp::linkBusyChanged, this, &CConfigFrame::refreshState);
    connect(&app, &RigTenderApp::optionsChanged, this,
            [this, &app] { m_list->setShowSecurityLevel(app.options().showSecurityLevel != 0); });

    // The actions must exist before buildControllerMenu, which places them in the menus.
    buildCommands();
    buildControllerMenu();
    // Every document change recomputes the command states and the title.
    m_observer = m_document->addObserver([this] { refreshState(); });
    refreshState();
}

CConfigFrame::~CConfigFrame()
{
    // Deletes the windows registered by closeWithDocument now, while m_document still exists for
    // their destructors to detach their observers. As Qt children they would otherwise be
    // destroyed only after the members are.
    emit documentClosing();
    m_document->removeObserver(m_observer);
    // The views leave the document before it goes.
    delete m_tree;
    delete m_list;
}

void CConfigFrame::buildCommands()
{
    m_commands.build(*this, kCommands);
    for (const auto& [id, action] : m_commands.actions()) {
        if (const char* help = helpTextOf(id))
            action->setStatusTip(QString::fromLatin1(help));
    }
}

void CConfigFrame::buildControllerMenu()
{
    QMenu* controller = new QMenu(QString::fromLatin1(kControllerMenuTitle), this);
    controller->setObjectName(QStringLiteral("controllerMenu"));
    QMenu* options = nullptr;
    // Finds the Options menu by its exact text. Without it, the controller menu is appended at the
    // end and the Options commands are not added anywhere.
    for (QAction* entry : menuBar()->actions()) {
        if (entry->menu() != nullptr && entry->text() == QString::fromLatin1(kOptionsMenuTitle))
            options = entry->menu();
    }
    // After "&File" and "&View", before "&Options".
    QAction* before = options != nullptr ? options->menuAction() : nullptr;
    menuBar()->insertMenu(before, controller);
    if (options != nullptr)
        options->addSeparator();
    // Adds every command whose place is kControllerMenu, in table order.
    m_commands.addTo(controller, kControllerMenu);
    if (options != nullptr)
        m_commands.addTo(options, kOptionsMenu);
}

void CConfigFrame::addDocumentFileCommands(QMenu* fileMenu)
{
    m_commands.addTo(fileMenu, kFileMenu);
}

QAction* CConfigFrame::action(int commandId) const
{
    return m_commands.action(commandId);
}

// Nothing may run while this frame is busy, and any rule other than kAlways also waits for another
// frame's exchange. kReading and kWriting then ask TransferPreconditions whether a read or a dump
// is allowed.
bool CConfigFrame::enabledNow(int rule) const
{
    if (m_busy || (rule != kAlways && app().exchanges().busy()))
        return false;
    switch (rule) {
    case kReading:
        return TransferPreconditions::Allowed(*m_document, TransferKind::Read);
    case kWriting:
        return TransferPreconditions::Allowed(*m_document, TransferKind::Dump);
    default:
        return true;
    }
}

QString CConfigFrame::linkDescription() const
{
    // A null protocol means there is no link yet.
    CHostProtocol* protocol = m_document->connection().protocol();
    if (protocol == nullptr)
        return QString::fromLatin1(kNoLinkText);
    return toQt(protocol->link().Describe(protocol->address()));
}

void CConfigFrame::refreshState()
{
    setConnectionState(m_document->onlineState(), linkDescription());
    // Each action's data holds the rule that enabledNow interprets.
    for (const auto& [id, action] : m_commands.actions())
        action->setEnabled(enabledNow(action->data().toInt()));
    updateTitle();
}

void CConfigFrame::updateTitle()
{
    // "[*]" is where Qt shows the modified marker once setWindowModified(true) is called.
    setWindowTitle(toQt(m_document->title()) + QStringLiteral("[*] - ") + QString::fromLatin1(kAppTitle));
    setWindowModified(m_document->IsModified());
}

void CConfigFrame::setBusy(bool busy)
{
    m_busy = busy;
    // Disabling both panes keeps the user from selecting or editing while the work runs.
    m_list->view()->setEnabled(!busy);
    m_tree->setEnabled(!busy);
    refreshState();
    emit busyChanged(busy);
}

// Returns false without running the work when this frame is busy or any exchange is open.
// Otherwise it runs the work synchronously and returns true, even if the work itself failed.
bool CConfigFrame::runExclusive(const std::function<void()>& work)
{
    // Another window's exchange lets events through too; its answer must not meet ours.
    ExchangeGuard& exchanges = app().exchanges();
    if (m_busy || exchanges.busy())
        return false;
    // The frame may be asked to close while the link lets events through.
    QPointer<CConfigFrame> self(this);
    {
        // The scope closes before setBusy(false), so the refreshState inside it sees the guard
        // free again.
        ExchangeGuard::Scope exchange(exchanges);
        setBusy(true);
        work();
    }
    // If the frame was deleted during the work, the QPointer is null and no member is touched.
    if (self)
        setBusy(false);
    return true;
}

void CConfigFrame::prepareNew(const std::optional<TcpLinkRequest>& link)
{
    // Resets the document, then applies a requested TCP link; comm port 0 means TCP/IP, as in the
    // setup dialog.
    m_document->NewDocument();
    if (link) {
        m_document->connection().setLinkSettings(0, link->address);
        m_document->connection().setTcpPort(link->port);
    }
    refreshState();
}

bool CConfigFrame::loadFile(const QString& path)
{
    const bool loaded = m_document->LoadFile(fromQt(path));
    refreshState();
    return loaded;
}

void CConfigFrame::connectToController()
{
    runExclusive([this] {
        // The old protocol is destroyed before the connection is checked, so the check uses the
        // link settings as they stand now.
        m_document->connection().DestroyProtocol();
        m_document->connection().CheckConnection(false);
    });
}

bool CConfigFrame::saveTo(const std::string& path)
{
    bool saved = false;
    // If runExclusive refuses, for example while another frame is transferring, saved stays false.
    runExclusive([this, &path, &saved] { saved = m_document->SaveFile(path); });
    refreshState();
    return saved;
}

bool CConfigFrame::save()
{
    // A document that has never been saved asks for a path first.
    if (m_document->path().empty())
        return saveAs();
    return saveTo(m_document->path());
}

bool CConfigFrame::saveAs()
{
    FileDialogRequest request;
    request.title = kSaveAsTitle;
    // Proposes the saved path, or the title for an untitled document, with .ml in place of any
    // other extension.
    request.defaultName = withExtension(m_document->path().empty() ? m_document->title() : m_document->path(),
                                        kMlExtension);
    request.filter = kFileFilter;
    request.defaultExtension = kMlExtension;
    const std::optional<std::string> path = m_platform.files.chooseSaveFile(request);
    // Cancelling the file dialog returns false without saving.
    return path && saveTo(*path);
}

void CConfigFrame::readSelectedFolder()
{
    runExclusive([this] { m_document->ReadCodes(TransferScope::SelectedFolder); });
}

void CConfigFrame::readAll()
{
    runExclusive([this] { m_document->ReadCodes(TransferScope::All); });
}

void CConfigFrame::dumpSelectedFolder()
{
    runExclusive([this] { m_document->DumpCodes(TransferScope::SelectedFolder); });
}

void CConfigFrame::dumpAll()
{
    // When asked to, refuse to write what the controller would refuse unless the user insists.
    if (app().options().checkBeforeDump != 0 && !ConfigurationCheck::confirmDump(*m_document, m_platform.prompt)) {
        // Shows the findings that stopped the dump.
        checkConfiguration();
        return;
    }
    runExclusive([this] { m_document->DumpCodes(TransferScope::All); });
}

void CConfigFrame::retrieveLog(LogKind kind)
{
    runExclusive([this, kind] {
        CHostProtocol* protocol = m_document->connection().protocol();
        // Without a protocol there is no link to fetch the log over, so the work ends without a
        // message.
        if (protocol == nullptr)
            return;
        LogRetrieval retrieval(m_platform, *protocol, m_document->title());
        retrieval.RetrieveLog(kind);
    });
}

void CConfigFrame::retryCommunications()
{
    runExclusive([this] { m_document->connection().RetryCommunications(); });
}

void CConfigFrame::goOffline()
{
    // Refused only while this frame is busy; unlike the rule-based commands, it does not wait for
    // other frames' exchanges.
    if (m_busy)
        return;
    m_document->connection().GoOffline();
    refreshState();
}

void CConfigFrame::communicationsOptions()
{
    if (m_busy)
        return;
    Connection& connection = m_document->connection();
    CCommSetupDialog dialog(m_platform.profile, connection.commPort(), connection.ipAddress(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Cancelling leaves everything as it was. Accepting stores the port and address, marks the
    // document modified, and reconnects with the new settings.
    connection.setLinkSettings(dialog.commPort(), dialog.ipAddress());
    m_document->SetModifiedFlag();
    connectToController();
}

void CConfigFrame::browseController()
{
    m_platform.shell.openDocument(kBrowseScheme + Ipv4Text(m_document->connection().ipAddress()));
}

void CConfigFrame::openTerminal()
{
    TerminalUi::of(app()).open(*this);
}

bool CConfigFrame::editEntry(CodeEntry& entry)
{
    bool edited = false;
    // If runExclusive refuses, the editor never opens and edited stays false, so nothing is
    // refreshed.
    runExclusive([this, &entry, &edited] {
        ProgramCodeEditor editor(*m_document, m_platform, this);
        edited = editor.edit(entry);
    });
    if (edited) {
        // Only the edited row of the list is updated.
        m_list->entryChanged(entry);
        refreshState();
    }
    return edited;
}

CCompareWindow* CConfigFrame::compareWithController()
{
    auto other = std::make_unique<CrigTenderDoc>(m_platform);
    TransferOutcome outcome = TransferOutcome::Stopped;
    // Reads the controller into a fresh hidden document; returns nullptr when another exchange
    // blocks the read.
    if (!runExclusive([this, &other, &outcome] { outcome = ConfigCompare::readController(*m_document, *other); }))
        return nullptr;
    // Half a read would show codes as different that were never asked for.
    if (outcome != TransferOutcome::Completed)
        return nullptr;
    // The window takes ownership of the read document and names it after the link description.
    return showComparison(std::move(other), linkDescription());
}

CCompareWindow* CConfigFrame::compareWithFile()
{
    FileDialogRequest request;
    request.title = kCompareTitle;
    request.filter = kFileFilter;
    request.defaultExtension = kMlExtension;
    const std::optional<std::string> path = m_platform.files.chooseOpenFile(request);
    return path ? compareWithFile(toQt(*path)) : nullptr;
}

CCompareWindow* CConfigFrame::compareWithFile(const QString& path)
{
    auto other = std::make_unique<CrigTenderDoc>(m_platform);
    // A file that fails to load gives no window.
    if (!other->LoadFile(fromQt(path)))
        return nullptr;
    const QString name = toQt(other->title());
    return showComparison(std::move(other), name);
}

CCompareWindow* CConfigFrame::showComparison(std::unique_ptr<CrigTenderDoc> other, const QString& otherName)
{
    // Passes runExclusive to the window, so its writes follow the same one-exchange-at-a-time rule
    // as the frame's own commands.
    auto* window = new CCompareWindow(*m_document, std::move(other), otherName,
                                      [this](const std::function<void()>& work) { return runExclusive(work); }, this);
    closeWithDocument(window);
    window->show();
    return window;
}

// The QPointer makes the deletion harmless when the window has already closed and deleted itself
// through WA_DeleteOnClose.
void CConfigFrame::closeWithDocument(QWidget* window)
{
    // A child window goes with the frame only after the document is gone; it
    // must not outlive the document it watches.
    connect(this, &CConfigFrame::documentClosing, this, [guard = QPointer<QWidget>(window)] { delete guard; });
}

CCheckResultsWindow* CConfigFrame::checkConfiguration()
{
    auto* window = new CCheckResultsWindow(*m_document, this);
    connect(window, &CCheckResultsWindow::editRequested, this, [this, window](CodeEntry* entry) {
        editEntry(*entry);
        // The refresh is deferred to the next event-loop turn. Rebuilding the table at once would
        // delete the item whose activation handler is still running.
        QTimer::singleShot(0, window, [window] { window->refresh(); });
    });
    closeWithDocument(window);
    window->show();
    return window;
}

void CConfigFrame::printOn(QPrinter& printer, bool selectionOnly)
{
    ConfigPrinter::print(*m_document, m_platform.profile, m_platform.clock, printer, selectionOnly);
}

void CConfigFrame::printToPrinter(const QString& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    // An empty name leaves QPrinter's default printer in place.
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    printOn(printer, false);
}

void CConfigFrame::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Offers the Selection range; when the user picks it, printRange reports it and only the
    // selection is printed.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printOn(printer, printer.printRange() == QPrinter::Selection);
}

void CConfigFrame::printPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    // The preview asks for pages on each repaint, and every request prints the whole document.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { printOn(*target, false); });
    preview.exec();
}

bool CConfigFrame::printToPdf()
{
    FileDialogRequest request;
    request.title = kPdfTitle;
    request.defaultName = withExtension(m_document->title(), kPdfExtension);
    request.filter = kPdfFilter;
    request.defaultExtension = kPdfExtension;
    const std::optional<std::string> path = m_platform.files.chooseSaveFile(request);
    if (!path)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Prints straight to the chosen PDF file, without a print dialog.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(toQt(*path));
    printOn(printer, false);
    return true;
}

bool CConfigFrame::askToSaveChanges()
{
    if (!m_document->IsModified())
        return true;
    // Yes closes only if saving succeeds; No discards the changes; Cancel or any other answer
    // keeps the frame open.
    const Answer answer = m_platform.prompt.message(formatMessage(kAskToSave, {m_document->title()}), {},
                                                    kMsgYesNoCancel | kMsgIconWarning);
    if (answer == Answer::Yes)
        return save();
    return answer == Answer::No;
}

void CConfigFrame::closeEvent(QCloseEvent* event)
{
    // An exchange in progress owns the link and the document until it ends.
    if (m_busy || !askToSaveChanges()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    CMainFrame::closeEvent(event);
}

} // namespace rt::ui
