// The application shell: start-up without and with document types, the frames'
// menus and status panes, the recent files, hand-over, options, fonts, About.
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "UiTestHelpers.h"
#include "ui/shell/CAboutDlg.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/ControllerFonts.h"
#include "ui/shell/HelpBrowser.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/shell/SingleInstance.h"

using namespace rt::ui;

namespace {

// Seven newline-separated fields make up the document type's resource text. Its filter and
// extension fields are what make openFilter begin with the .ml entry, as
// newMenuComesFromTheRegistry checks.
constexpr char kConfigResource[] = "rigTender\nrackPilot.net Config\nrackPilot.net Configuration File\n"
                                   "rigTender Files (*.ml)\n.ml\nrigTender.Document\nrigTender.Document";

// What the stand-in document type was asked for while it made each document.
std::vector<CommandLine> g_requests;

// A stand-in configuration document type: new documents always work, files open
// when they exist.
DocumentType configType(RigTenderApp& app, int& created)
{
    // resourceId 4 is the number newDocument(4) uses later. Both lambdas capture app and created
    // by reference, so both must outlive the registered type, as the fixture members and the local
    // app in printRequestServesItsFileOnce do. open records the request before it checks the file,
    // so failed opens are recorded too. It returns nullptr for a missing file, and the shell
    // treats that as a failed open.
    DocumentType type;
    type.resourceId = 4;
    type.resource = QString::fromLatin1(kConfigResource);
    type.newMenuText = QStringLiteral("&rackPilot.net Data File \tCtrl+N");
    type.commandId = 57600;
    type.createNew = [&app, &created]() -> QMainWindow* {
        ++created;
        g_requests.push_back(app.request());
        return new CMainFrame(app);
    };
    type.open = [&app](const QString& path) -> QMainWindow* {
        g_requests.push_back(app.request());
        if (!QFile::exists(path))
            return nullptr;
        auto* frame = new CMainFrame(app);
        frame->setWindowTitle(QFileInfo(path).fileName());
        return frame;
    };
    return type;
}

// Menu titles are returned in menu bar order, with their '&' markers.
QStringList menuTitles(QMainWindow* frame)
{
    QStringList titles;
    for (QAction* action : frame->menuBar()->actions())
        titles << action->text();
    return titles;
}

// Whether the widget (or a parent it passes the drag to) takes the dragged data
// there, and then its drop.
bool dragEnters(QWidget* target, QMimeData* data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // A newly built event starts out accepted, so it is cleared first; otherwise isAccepted would
    // be true even if no handler took it.
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

bool drops(QWidget* target, QMimeData* data, QPoint at)
{
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// An empty string comes back when the file cannot be created, and any later open of that name then
// fails.
QString touch(const QTemporaryDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    return file.fileName();
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stateTexts_data();
    void stateTexts();
    void startOpensNewConfigurationDocument();
    void newMenuComesFromTheRegistry();
    void openedFilesBecomeRecent();
    void windowMenuListsTitlesAsShown();
    void handedOverFilesOpen();
    void handedOverRequestsReachTheirDocument();
    void printRequestServesItsFileOnce();
    void droppedFilesOpen();
    void dropOnAChildReachesTheFrame();
    void everyFrameHasHelpTopics();
    void optionsAreReadAndWritten();
    void controllerFacesResolve();
    void aboutShowsRevision();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QtPlatform> m_platform;
    std::unique_ptr<RigTenderApp> m_app;
    int m_created = 0;
};

void TestShell::initTestCase()
{
    QVERIFY(m_dir.isValid());
    rt::ui::test::isolateSettings(m_dir);
}

void TestShell::init()
{
    // The settings are cleared before every test, so options, recent files and profile values from
    // one test never reach the next.
    QSettings(QStringLiteral("Korvath"), QStringLiteral("rigTender")).clear();
    g_requests.clear();
    m_platform = std::make_unique<QtPlatform>();
    m_app = std::make_unique<RigTenderApp>(*m_platform);
    m_created = 0;
}

void TestShell::cleanup()
{
    // The app was built on a reference to the platform, so it is destroyed first.
    m_app.reset();
    m_platform.reset();
}

// Each row gives a state, the state pane text and the link pane text. -1 leaves both panes at
// their initial three spaces and ignores the link text. Every other state shows the link
// description.
void TestShell::stateTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("link");
    QTest::newRow("not tried") << -1 << "   " << "   ";
    QTest::newRow("no comm") << 0 << " ? Comm " << "TCP/IP 127.0.0.1";
    QTest::newRow("offline") << 1 << " Offline  " << "TCP/IP 127.0.0.1";
    QTest::newRow("read only") << 2 << " *READ ONLY* " << "TCP/IP 127.0.0.1";
    QTest::newRow("online") << 4 << " *ONLINE* " << "TCP/IP 127.0.0.1";
}

void TestShell::stateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, link);
    CMainFrame frame(*m_app);
    // The frame lives on the stack, so delete-on-close is switched off to keep a close from
    // deleting it a second time.
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(frame.statePane()->text(), QStringLiteral("   "));
    QCOMPARE(frame.linkPane()->text(), QStringLiteral("   "));
    frame.setConnectionState(state, QStringLiteral("TCP/IP 127.0.0.1"));
    QCOMPARE(frame.statePane()->text(), text);
    QCOMPARE(frame.linkPane()->text(), link);
}

void TestShell::startOpensNewConfigurationDocument()
{
    QVERIFY(m_app->start(CommandLine{}));
    QCOMPARE(m_app->frames().size(), 1);
    CDocFrame* frame = m_app->frames().front();
    QVERIFY(qobject_cast<CMainFrame*>(frame) != nullptr);
    QVERIFY(frame->isVisible());
    // The standard configuration document type makes the first frame.
    QCOMPARE(menuTitles(frame), (QStringList{"&File", "&View", "&rackPilot", "&Options", "&Window", "&Help"}));
    QVERIFY(frame->windowTitle().endsWith(QStringLiteral(" - rigTender")));
    // At least four labels are expected, which are taken to be the status bar's panes.
    QCOMPARE(frame->findChildren<QLabel*>().size() >= 4, true);
    QCOMPARE(frame->statusBar()->currentMessage(), QStringLiteral("Ready"));

    // The core's status texts reach the active frame.
    m_platform->status.setStatusText("Attempting to contact rackPilot.net...");
    QCOMPARE(frame->statusBar()->currentMessage(), QStringLiteral("Attempting to contact rackPilot.net..."));
    QCOMPARE(m_app->activeFrame(), frame);

    m_app->exitAll();
    // exitAll closes the frames, which are deleted later. Delivering the deferred deletes lets the
    // frames list empty before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_app->frames().isEmpty());
}

void TestShell::newMenuComesFromTheRegistry()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    QVERIFY(m_app->start(CommandLine{}));
    QCOMPARE(m_created, 1);
    CDocFrame* frame = m_app->frames().front();
    // The File menu fills in its entries on aboutToShow, so the signal is emitted before searching
    // for the New submenu.
    emit frame->fileMenu()->aboutToShow();
    QMenu* newMenu = nullptr;
    for (QAction* action : frame->fileMenu()->actions()) {
        if (action->menu() != nullptr && action->text() == QStringLiteral("&New"))
            newMenu = action->menu();
    }
    QVERIFY(newMenu != nullptr);
    // The stand-in first, then the standard types in their registration order.
    QCOMPARE(newMenu->actions().size(), qsizetype(m_app->documentTypes().newMenuTypes().size()));
    QVERIFY(newMenu->actions().size() >= 2);
    QCOMPARE(newMenu->actions().back()->text(), QStringLiteral("rackPilot.net &Database File"));
    QAction* newConfig = newMenu->actions().front();
    // The text before the tab becomes the item's text, trailing space included, and "Ctrl+N" after
    // the tab becomes its shortcut.
    QCOMPARE(newConfig->text(), QStringLiteral("&rackPilot.net Data File "));
    QCOMPARE(newConfig->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    newConfig->trigger();
    // Triggering the item calls createNew a second time, and the new frame becomes the active one.
    QCOMPARE(m_created, 2);
    QCOMPARE(m_app->frames().size(), 2);
    QCOMPARE(m_app->activeFrame(), m_app->frames().back());
    QVERIFY(m_app->documentTypes().openFilter().starts_with("rigTender Files (*.ml)|*.ml|"));
}

void TestShell::windowMenuListsTitlesAsShown()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    const QString first = touch(m_dir, QStringLiteral("Bay 1 & 2.ml"));
    const QString second = touch(m_dir, QStringLiteral("second.ml"));
    CommandLine open;
    open.action = CommandLine::Action::Open;
    open.file = first;
    QVERIFY(m_app->start(open));
    QVERIFY(m_app->openFile(second));
    CDocFrame* frame = m_app->frames().front();
    // The "[*]" placeholder lets setWindowModified show a '*' after the title.
    frame->setWindowTitle(frame->windowTitle() + QStringLiteral("[*]"));
    frame->setWindowModified(true);

    QMenu* windowMenu = frame->findChild<QMenu*>(QStringLiteral("windowMenu"));
    QVERIFY(windowMenu != nullptr);
    emit windowMenu->aboutToShow();
    QStringList items;
    for (QAction* action : windowMenu->actions())
        items << action->text();
    // Items are numbered in frame order. The '&' in "Bay 1 & 2.ml" is doubled so it shows as text
    // rather than marking a mnemonic, and the modified frame ends in '*'.
    QCOMPARE(items, (QStringList{QStringLiteral("&1 Bay 1 && 2.ml*"), QStringLiteral("&2 second.ml")}));
}

// Starting with Open goes through the type's open callback, so createNew is never called. Opening
// the first file again moves it back to the top, giving first, second, and the top entry is stored
// as File1 under "Recent File List".
void TestShell::openedFilesBecomeRecent()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    const QString first = touch(m_dir, QStringLiteral("first.ml"));
    const QString second = touch(m_dir, QStringLiteral("second.ml"));
    CommandLine open;
    open.action = CommandLine::Action::Open;
    open.file = first;
    QVERIFY(m_app->start(open));
    QCOMPARE(m_created, 0);
    QVERIFY(m_app->openFile(second));
    QVERIFY(m_app->openFile(first));
    QCOMPARE(m_app->recentFiles().files(),
             (std::vector<std::string>{first.toStdString(), second.toStdString()}));
    QCOMPARE(m_platform->profile.getString("Recent File List", "File1", ""), first.toStdString());

    CDocFrame* frame = m_app->frames().front();
    emit frame->fileMenu()->aboutToShow();
    QStringList recent;
    // Only recent-file entries carry data, which separates them from the menu's fixed commands.
    for (QAction* action : frame->fileMenu()->actions()) {
        if (action->data().isValid())
            recent << action->text();
    }
    QCOMPARE(recent, (QStringList{QStringLiteral("&1 ") + first, QStringLiteral("&2 ") + second}));

    // A file that can no longer be opened leaves the list.
    QVERIFY(QFile::remove(second));
    QVERIFY(!m_app->openFile(second));
    QCOMPARE(m_app->recentFiles().files(), (std::vector<std::string>{first.toStdString()}));

    // The list survives into the next start.
    RecentFileList next;
    next.load(m_platform->profile);
    QCOMPARE(next.files(), m_app->recentFiles().files());
}

void TestShell::handedOverFilesOpen()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    QVERIFY(m_app->start(CommandLine{}));
    SingleInstance instance(m_dir.filePath(QStringLiteral("shell.sock")));
    m_app->listenTo(instance);
    const QString file = touch(m_dir, QStringLiteral("handed.ml"));
    emit instance.commandLineHandedOver({file});
    QCOMPARE(m_app->frames().size(), 2);
    QCOMPARE(m_app->activeFrame()->windowTitle(), QStringLiteral("handed.ml"));
    emit instance.commandLineHandedOver({});
    QCOMPARE(m_created, 2);
    QCOMPARE(m_app->frames().size(), 3);
    // Arguments the running instance cannot understand do nothing.
    emit instance.commandLineHandedOver({QStringLiteral("--frobnicate")});
    QCOMPARE(m_app->frames().size(), 3);
}

void TestShell::handedOverRequestsReachTheirDocument()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    QVERIFY(m_app->start(CommandLine{}));
    SingleInstance instance(m_dir.filePath(QStringLiteral("requests.sock")));
    m_app->listenTo(instance);
    const QString file = touch(m_dir, QStringLiteral("printed.ml"));
    // Clearing here leaves only the two handed-over requests, not the one recorded at start.
    g_requests.clear();

    emit instance.commandLineHandedOver({QStringLiteral("--print-to"), file, QStringLiteral("Shop Laser")});
    emit instance.commandLineHandedOver({QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:7734")});
    QCOMPARE(g_requests.size(), std::size_t{2});
    QCOMPARE(g_requests[0].action, CommandLine::Action::PrintTo);
    QCOMPARE(g_requests[0].file, file);
    QCOMPARE(g_requests[0].printer, QStringLiteral("Shop Laser"));
    // --tcp alone asks for a new document and carries the link along with it.
    QCOMPARE(g_requests[1].action, CommandLine::Action::NewDocument);
    QCOMPARE(g_requests[1].tcpLink, QStringLiteral("127.0.0.1:7734"));
    // Afterwards File > New is a plain new document again.
    QVERIFY(m_app->newDocument(4));
    QCOMPARE(g_requests.back(), CommandLine{});
    QCOMPARE(m_app->request(), CommandLine{});
}

// A --print-to start records one PrintTo request and opens one frame. Opening the same file again
// records NewDocument, so the print request serves the first document only.
void TestShell::printRequestServesItsFileOnce()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    const QString file = touch(m_dir, QStringLiteral("print.ml"));
    const CommandLine print = CommandLine::parse({QStringLiteral("--print-to"), file, QStringLiteral("Shop Laser")});
    QVERIFY(m_app->start(print));
    QCOMPARE(g_requests.size(), std::size_t{1});
    QCOMPARE(g_requests[0].action, CommandLine::Action::PrintTo);
    QCOMPARE(g_requests[0].printer, QStringLiteral("Shop Laser"));
    QCOMPARE(m_app->frames().size(), 1);
    // Opening the same file later is no print request.
    QVERIFY(m_app->openFile(file));
    QCOMPARE(g_requests.back().action, CommandLine::Action::NewDocument);
    // A file that cannot be opened ends the start.
    RigTenderApp other(*m_platform);
    other.documentTypes().add(configType(other, m_created));
    QVERIFY(!other.start(CommandLine::parse({QStringLiteral("--print"), m_dir.filePath(QStringLiteral("gone.ml"))})));
}

// The drop holds two local files around an http URL. The http entry is skipped, and the local
// files open in the order given. They open after the drop returns, hence QTRY_COMPARE. The last
// one opened becomes the head of the recent list.
void TestShell::droppedFilesOpen()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    QVERIFY(m_app->start(CommandLine{}));
    CDocFrame* frame = m_app->frames().front();
    QVERIFY(frame->acceptDrops());
    const QString first = touch(m_dir, QStringLiteral("dropped 1.ml"));
    const QString second = touch(m_dir, QStringLiteral("dropped 2.ml"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl(QStringLiteral("http://127.0.0.1/remote.ml")),
                  QUrl::fromLocalFile(second)});
    const QPoint centre = frame->rect().center();
    QVERIFY(dragEnters(frame, &data, centre));
    QVERIFY(drops(frame, &data, centre));
    // The local files open, in their order, once the drop has ended.
    QTRY_COMPARE(m_app->frames().size(), 3);
    QCOMPARE(m_app->frames()[1]->windowTitle(), QStringLiteral("dropped 1.ml"));
    QCOMPARE(m_app->frames()[2]->windowTitle(), QStringLiteral("dropped 2.ml"));
    QCOMPARE(m_app->recentFiles().files().front(), second.toStdString());

    // Text, or addresses only, are no files to open.
    QMimeData text;
    text.setText(first);
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("http://127.0.0.1/remote.ml"))});
    // Plain text, or a list holding only remote URLs, must be refused as soon as the drag enters.
    for (QMimeData* other : {&text, &remote})
        QVERIFY(!dragEnters(frame, other, centre));
}

void TestShell::dropOnAChildReachesTheFrame()
{
    m_app->documentTypes().add(configType(*m_app, m_created));
    QVERIFY(m_app->start(CommandLine{}));
    auto* frame = qobject_cast<CMainFrame*>(m_app->frames().front());
    QVERIFY(frame != nullptr);
    auto* pane = new QLabel(QStringLiteral("pane"));
    // The label is placed in the frame as a pane. It takes no drops itself, so drag and drop
    // events sent to it are passed to the frame.
    frame->setPanes(pane, new QLabel(QStringLiteral("list")));
    // Waiting for the frame to be exposed ensures the pane is laid out inside it before events are
    // sent at (2, 2).
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    const QString file = touch(m_dir, QStringLiteral("on the pane.ml"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // A widget that takes no drops passes them to the frame around it.
    QVERIFY(dragEnters(pane, &data, QPoint(2, 2)));
    QVERIFY(drops(pane, &data, QPoint(2, 2)));
    QTRY_COMPARE(m_app->frames().size(), 2);
    QCOMPARE(m_app->activeFrame()->windowTitle(), QStringLiteral("on the pane.ml"));
}

// Help Topics must be the first entry of the Help menu, with F1 as its shortcut. A bare CMainFrame
// has no topic of its own, so triggering it opens the app's help browser at 100.
void TestShell::everyFrameHasHelpTopics()
{
    CMainFrame frame(*m_app);
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    QAction* help = frame.helpTopicsAction();
    QVERIFY(help != nullptr);
    QCOMPARE(help->text(), QStringLiteral("&Help Topics"));
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
    QMenu* helpMenu = nullptr;
    for (QAction* menu : frame.menuBar()->actions()) {
        if (menu->text() == QStringLiteral("&Help"))
            helpMenu = menu->menu();
    }
    QVERIFY(helpMenu != nullptr);
    QCOMPARE(helpMenu->actions().front(), help);
    // A frame without a topic of its own shows the contents.
    help->trigger();
    QVERIFY(m_app->help().browser() != nullptr);
    QVERIFY(m_app->help().browser()->isVisible());
    QCOMPARE(m_app->help().browser()->topic(), 100);
}

void TestShell::optionsAreReadAndWritten()
{
    // Two options are written to the profile before start, so the values read back show that start
    // loads them. The MRU count was never set, and it reads as 8.
    m_platform->profile.setInt("ParamPrint", "SuppressBelowLvl", 1);
    m_platform->profile.setInt("ParamView", "ShowSecLvl", 1);
    QVERIFY(m_app->start(CommandLine{}));
    QCOMPARE(m_app->options().printLevelLimit, 1);
    QCOMPARE(m_app->options().showSecurityLevel, 1);
    QCOMPARE(m_app->options().mruFileCount, 8);

    QSignalSpy changed(m_app.get(), &RigTenderApp::optionsChanged);
    GeneralOptions options = m_app->options();
    options.printLevelLimit = 2;
    m_app->setOptions(options);
    // setOptions emits optionsChanged once. It writes every option back, including the unchanged
    // MRU count.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_platform->profile.getInt("ParamPrint", "SuppressBelowLvl", -1), 2);
    QCOMPARE(m_platform->profile.getInt("General", "MRUFileCount", -1), 8);
}

void TestShell::controllerFacesResolve()
{
    QVERIFY(m_app->start(CommandLine{}));
    // For every face the app declares, Qt must resolve a font of that name to the family
    // substituteFor names for it.
    for (const QString& face : ControllerFonts::faceNames()) {
        const QFontInfo info{QFont(face)};
        QCOMPARE(info.family(), ControllerFonts::substituteFor(face));
    }
    QVERIFY(QFontInfo(QFont(QStringLiteral("KRV Bold"))).fixedPitch());
    QCOMPARE(ControllerFonts::substituteFor(QStringLiteral("KRV 1253 Bold (Greek)")),
             QStringLiteral("DejaVu Sans Mono"));
    // Destroying the app must remove the substitutions it installed, so none remain for the bold
    // face.
    m_app.reset();
    QVERIFY(QFont::substitutes(QStringLiteral("KRV Bold")).isEmpty());
}

void TestShell::aboutShowsRevision()
{
    // The revision text and the dialog's "revision" label must show the same string.
    QCOMPARE(CAboutDlg::revisionText(), QStringLiteral("rigTender Revision 0.09"));
    CAboutDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About rigTender"));
    auto* revision = dialog.findChild<QLabel*>(QStringLiteral("revision"));
    QVERIFY(revision != nullptr);
    QCOMPARE(revision->text(), QStringLiteral("rigTender Revision 0.09"));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
