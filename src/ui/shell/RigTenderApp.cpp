/*
 * Runs the application: it registers the document types, loads the options and the recent files,
 * and turns command lines into new or opened document frames. That includes command lines handed
 * over by a second start. It tracks the open frames and the active one through QPointers, so a
 * closed frame simply drops out. It also answers the shell's File, Options, About and Exit
 * commands. start must run before anything else. A document request set by carryOut is visible
 * only while that document is being made.
 */
#include "ui/shell/RigTenderApp.h"

#include <QApplication>
#include <QFileInfo>

#include "config/ConfigDocumentChoice.h"
#include "ui/shell/CAboutDlg.h"
#include "ui/config/CConfigFrame.h"
#include "ui/shell/CGeneralOptionsDlg.h"
#include "ui/shell/CMainFrame.h"
#include "ui/config/CSelectEntryDlg.h"
#include "ui/shell/ControllerFonts.h"
#include "ui/sidedocs/display/DisplayFaces.h"
#include "ui/platform/QtPlatform.h"
#include "ui/platform/QtText.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/StandardDocumentTypes.h"
#include "ui/transfer/UpdateCheckUi.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

constexpr char kOpenTitle[] = "Open";
// %1 is filled with the absolute path of the file.
constexpr char kUnknownFile[] = "Unable to open %1.\nrigTender has no document type for this file.";

} // namespace

RigTenderApp::RigTenderApp(QtPlatform& platform, QObject* parent)
    : QObject(parent), m_platform(platform), m_recentFiles(RecentFileList::kDefaultSize)
{
    // A change in the link's busy state is passed on as a signal.
    m_exchanges.addListener([this](bool busy) { emit linkBusyChanged(busy); });
}

RigTenderApp::~RigTenderApp()
{
    // Frames still open are deleted before the fonts they may use are removed.
    for (CDocFrame* frame : frames())
        delete frame;
    ControllerFonts::remove();
}

bool RigTenderApp::start(const CommandLine& commandLine)
{
    // The fonts, display faces, recent files, document types and options are all set up before the
    // first frame is made.
    ControllerFonts::install();
    DisplayFaces::install();
    m_recentFiles.load(m_platform.profile);
    registerStandardDocumentTypes(*this);
    m_options.load(m_platform.profile);
    // The frames' menus look for it, so it comes before the first frame.
    auto* updates = new UpdateCheckUi(*this, m_platform.platform());
    // When the first document cannot be made or opened, the update check is never started.
    if (!carryOut(commandLine))
        return false;
    updates->start();
    return true;
}

void RigTenderApp::listenTo(SingleInstance& instance)
{
    connect(&instance, &SingleInstance::commandLineHandedOver, this, &RigTenderApp::takeHandedOver);
}

void RigTenderApp::takeHandedOver(const QStringList& arguments)
{
    // The second start checked its arguments before it handed them over.
    const CommandLine commandLine = CommandLine::parse(arguments);
    // A command line that does not parse is ignored.
    if (!commandLine.ok())
        return;
    carryOut(commandLine);
    // The active frame is brought forward so that the user sees the result of the second start.
    if (m_activeFrame) {
        m_activeFrame->raise();
        m_activeFrame->activateWindow();
    }
}

bool RigTenderApp::carryOut(const CommandLine& commandLine)
{
    // Only the document made for it sees the request: a later File > New or
    // Open is a plain one.
    m_request = commandLine;
    // Anything other than a new-document request is treated as a file to open.
    const bool done = commandLine.action == CommandLine::Action::NewDocument ? newDefaultDocument()
                                                                             : openFile(commandLine.file);
    // The request is cleared even when making the document failed.
    m_request = CommandLine{};
    return done;
}

QList<CDocFrame*> RigTenderApp::frames() const
{
    QList<CDocFrame*> result;
    // Frames already destroyed read as null and are left out.
    for (const QPointer<CDocFrame>& frame : m_frames) {
        if (frame)
            result << frame.data();
    }
    return result;
}

void RigTenderApp::addFrame(CDocFrame* frame)
{
    // Null entries left by closed frames are pruned on each add, so the list does not grow without
    // bound.
    m_frames.removeAll(nullptr);
    m_frames << frame;
    // The frame becomes active at once, before it is shown, so it need not wait for an activation.
    connect(frame, &CDocFrame::activated, this, &RigTenderApp::makeActive);
    makeActive(frame);
    frame->show();
}

void RigTenderApp::makeActive(CDocFrame* frame)
{
    m_activeFrame = frame;
    m_platform.setActiveFrame(frame);
}

bool RigTenderApp::newDocument(int resourceId)
{
    // The first type with this resource id and a create function is used. Later types with the
    // same id are never tried.
    for (const DocumentType& type : m_types.types()) {
        if (type.resourceId != resourceId || !type.createNew)
            continue;
        QMainWindow* window = type.createNew();
        if (auto* frame = qobject_cast<CDocFrame*>(window)) {
            addFrame(frame);
            return true;
        }
        // A window that is not a CDocFrame is discarded.
        delete window;
        return false;
    }
    return false;
}

bool RigTenderApp::newDefaultDocument()
{
    // The request goes through newDocument, so a default type whose frame cannot be made reports
    // false.
    if (const DocumentType* type = m_types.defaultType())
        return newDocument(type->resourceId);
    // With no document type yet the program still offers its menus in an empty frame.
    if (m_frames.isEmpty() || frames().isEmpty())
        addFrame(new CMainFrame(*this));
    // The empty frame counts as success, so the start goes on.
    return true;
}

bool RigTenderApp::openFile(const QString& path)
{
    // The path is made absolute so that type matching and the recent-file entries do not depend on
    // the current directory.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const DocumentType* type = m_types.typeFor(absolute);
    // typeFor falls back to any type that can open files, so this warning appears only when no
    // type can open files at all.
    if (type == nullptr) {
        m_platform.prompt.message(formatMessage(kUnknownFile, {fromQt(absolute)}), kMsgOk | kMsgIconWarning);
        return false;
    }
    QMainWindow* window = type->open(absolute);
    auto* frame = qobject_cast<CDocFrame*>(window);
    if (frame == nullptr) {
        // A file that fails to open is dropped from the recent list and the change is saved, so
        // the menu stops offering it.
        delete window;
        m_recentFiles.remove(fromQt(absolute));
        m_recentFiles.save(m_platform.profile);
        return false;
    }
    addFrame(frame);
    noteRecentFile(absolute);
    return true;
}

void RigTenderApp::noteRecentFile(const QString& path)
{
    // Each change is saved to the profile at once rather than at exit.
    m_recentFiles.add(fromQt(path));
    m_recentFiles.save(m_platform.profile);
}

std::vector<CrigTenderDoc*> RigTenderApp::configDocuments() const
{
    std::vector<CrigTenderDoc*> documents;
    for (CDocFrame* frame : frames()) {
        // Only configuration frames are counted. Other document frames are left out.
        if (auto* config = qobject_cast<CConfigFrame*>(frame))
            documents.push_back(&config->document());
    }
    return documents;
}

CrigTenderDoc* RigTenderApp::chooseConfigDocument()
{
    // The selection dialog is parented to the active frame.
    return ConfigDocumentChoice::choose(configDocuments(), [this](const std::vector<std::string>& lines) {
        return CSelectEntryDlg::choose(lines, m_activeFrame);
    });
}

void RigTenderApp::chooseAndOpenFile()
{
    FileDialogRequest request;
    request.title = kOpenTitle;
    // The dialog's filters are built from the registered types, with "All Files" last.
    request.filter = m_types.openFilter();
    if (const std::optional<std::string> path = m_platform.files.chooseOpenFile(request))
        openFile(toQt(*path));
}

void RigTenderApp::setOptions(const GeneralOptions& options)
{
    // The profile is written before the options in memory change, and then the listeners are told.
    options.save(m_platform.profile);
    m_options = options;
    emit optionsChanged();
}

void RigTenderApp::showGeneralOptions()
{
    CGeneralOptionsDlg dialog(m_options, m_activeFrame);
    // Cancel leaves both the options and the profile untouched.
    if (dialog.exec() == QDialog::Accepted)
        setOptions(dialog.options());
}

void RigTenderApp::showAbout()
{
    CAboutDlg dialog(m_activeFrame);
    dialog.exec();
}

void RigTenderApp::visitMakerWebSite()
{
    // An address in the profile overrides the built-in one.
    const std::string address = m_platform.profile.getString("General", "MakerWebAddress", kMakerWebAddress);
    m_platform.shell.openDocument(address);
}

void RigTenderApp::exitAll()
{
    // The loop runs over a snapshot list, so frames that close or go away meanwhile do not disturb
    // it.
    for (CDocFrame* frame : frames())
        frame->close();
}

} // namespace rt::ui
