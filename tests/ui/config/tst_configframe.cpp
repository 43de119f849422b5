// The configuration frame against the controller simulator on loopback: the
// connection state in the status bar, the transfer and link commands, single
// code writes with PC and XC, the busy guard, saving and opening ".ml" files,
// log retrieval and printing to PDF.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "AppFixture.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "ui/config/CCommSetupDialog.h"
#include "ui/config/CConfigFrame.h"
#include "ui/config/CDirectoryTreeView.h"
#include "ui/config/CGenParamEdit.h"
#include "ui/config/CParamListView.h"
#include "ui/shell/CommandLine.h"
#include "ui/config/ConfigPrinter.h"
#include "ui/config/IpAddressEdit.h"
#include "ui/config/ParamListModel.h"
#include "ui/platform/ProgressWindow.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/StandardDocumentTypes.h"

using namespace rt::ui;
using rt::CodeEntry;
using rt::CrigTenderDoc;

namespace {

using rt::test::kLoopback;

// Counts page objects in the raw PDF bytes. The end marker after "/Type /Page" must be a newline,
// a carriage return, a slash or a space, so "/Type /Pages" is not counted. It returns -1 when the
// file cannot be read.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page/")
                            + bytes.count("/Type /Page "));
}

// Answers the next edit dialog with a value and a level entry.
void answerEdit(const QString& value, int levelIndex)
{
    // Queued before the command that opens the dialog. Any other modal widget is closed, and a
    // negative level index leaves the level list as it is.
    test::onModal([value, levelIndex](QWidget* modal) {
        auto* dialog = qobject_cast<CGenParamEdit*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        dialog->valueField()->setText(value);
        if (levelIndex >= 0)
            dialog->levelList()->setCurrentIndex(levelIndex);
        dialog->accept();
    });
}

} // namespace

class TestConfigFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlineStateInTheStatusBar();
    void noLinkShowsUnconfiguredState();
    void goOfflineAndRetry();
    void readFolderAndReadAllFillTheList();
    void readAllCancelledInTheProgressWindow();
    void editWhileOnlineSendsPcAndXc();
    void secondExchangeIsRefusedWhileBusy();
    void saveAndOpenThroughTheFrame();
    void eventLogToFile();
    void optionsForThisRackPilot();
    void printToPdf();
    void printPreviewShowsThePrintout();
    void startUpWithTheCommandLinesLink();
    void secondStartHandsItsCommandLineOver();

private:
    void startSim(const std::vector<std::string>& extra = {});
    void connectFrame();
    QStringList simLog() const { return m_fx.simLog(); }

    test::AppFixture m_fx;
    CConfigFrame* m_frame = nullptr;

    CrigTenderDoc& doc() { return m_frame->document(); }
    // Dereferences the lookup directly; the folder and code must exist in the document.
    CodeEntry& entry(int folder, int code) { return *doc().findEntry(folder, code); }
};

void TestConfigFrame::initTestCase()
{
    m_fx.isolate();
}

void TestConfigFrame::init()
{
    m_fx.start();
    // The frame runs on the recording fakes, so prompts, file dialogs and progress are captured
    // and not shown.
    m_frame = new CConfigFrame(*m_fx.app, m_fx.fake->platform());
    m_frame->show();
}

void TestConfigFrame::cleanup()
{
    // The frame goes before the fixture stops, because stop() destroys the application the frame
    // was built on.
    delete m_frame;
    m_frame = nullptr;
    m_fx.stop();
}

void TestConfigFrame::startSim(const std::vector<std::string>& extra)
{
    QVERIFY2(m_fx.startSim(extra), m_fx.simError().c_str());
}

void TestConfigFrame::connectFrame()
{
    m_frame->prepareNew(m_fx.simLink());
    m_frame->connectToController();
}

void TestConfigFrame::onlineStateInTheStatusBar()
{
    // Before any connection the state pane holds three spaces and reading is disabled.
    QCOMPARE(m_frame->statePane()->text(), QStringLiteral("   "));
    QVERIFY(!m_frame->action(CConfigFrame::kCmdReadAll)->isEnabled());
    startSim();
    connectFrame();
    QCOMPARE(doc().onlineState(), int(rt::kStateOnline));
    QCOMPARE(m_frame->statePane()->text(), QStringLiteral(" *ONLINE* "));
    // The link pane names the simulator's port, which changes from run to run.
    QCOMPARE(m_frame->linkPane()->text(), QStringLiteral("TCP/IP: 127.0.0.1 : %1").arg(m_fx.sim->tcpPort()));
    for (int id : {CConfigFrame::kCmdReadFolder, CConfigFrame::kCmdReadAll, CConfigFrame::kCmdDumpAll,
                   CConfigFrame::kCmdEventLog, CConfigFrame::kCmdGoOffline})
        QVERIFY(m_frame->action(id)->isEnabled());

    // A controller without program-mode access reads but does not write.
    m_frame->prepareNew(m_fx.simLink());
    // Stops the first simulator so the read-only one can start.
    m_fx.sim.reset();
    startSim({"--read-only"});
    m_frame->prepareNew(m_fx.simLink());
    m_frame->connectToController();
    // Read-only access enables reading but disables both dump commands.
    QCOMPARE(m_frame->statePane()->text(), QStringLiteral(" *READ ONLY* "));
    QVERIFY(m_frame->action(CConfigFrame::kCmdReadAll)->isEnabled());
    QVERIFY(!m_frame->action(CConfigFrame::kCmdDumpFolder)->isEnabled());
    QVERIFY(!m_frame->action(CConfigFrame::kCmdDumpAll)->isEnabled());
}

void TestConfigFrame::noLinkShowsUnconfiguredState()
{
    // COM1 leads to a device that does not exist: no link can be made.
    m_fx.fake->profile.setString("Comm", "COM1_Device", m_fx.dir.filePath(QStringLiteral("no-such-tty")).toStdString());
    // Without a link the new document uses COM1, whose device was set to a path that does not
    // exist.
    m_frame->prepareNew();
    m_frame->connectToController();
    QCOMPARE(doc().onlineState(), int(rt::kStateNoLink));
    QCOMPARE(m_frame->statePane()->text(), QStringLiteral(" ? Comm "));
    for (int id : {CConfigFrame::kCmdReadFolder, CConfigFrame::kCmdReadAll, CConfigFrame::kCmdDumpFolder,
                   CConfigFrame::kCmdDumpAll, CConfigFrame::kCmdEventLog, CConfigFrame::kCmdAuditLog,
                   CConfigFrame::kCmdTransactionLog, CConfigFrame::kCmdBrowse, CConfigFrame::kCmdGoOffline})
        QVERIFY2(!m_frame->action(id)->isEnabled(), qPrintable(QString::number(id)));
    // These stay enabled so the user can still fix or try the link.
    for (int id : {CConfigFrame::kCmdRetry, CConfigFrame::kCmdOptions, CConfigFrame::kCmdTerminal})
        QVERIFY2(m_frame->action(id)->isEnabled(), qPrintable(QString::number(id)));
}

void TestConfigFrame::goOfflineAndRetry()
{
    startSim();
    connectFrame();
    m_frame->action(CConfigFrame::kCmdGoOffline)->trigger();
    QCOMPARE(doc().onlineState(), int(rt::kStateOffline));
    QCOMPARE(m_frame->statePane()->text(), QStringLiteral(" Offline  "));
    QVERIFY(!m_frame->action(CConfigFrame::kCmdReadFolder)->isEnabled());
    QVERIFY(m_frame->action(CConfigFrame::kCmdRetry)->isEnabled());
    // The simulator is still running, so retry brings the document back online.
    m_frame->action(CConfigFrame::kCmdRetry)->trigger();
    QCOMPARE(m_frame->statePane()->text(), QStringLiteral(" *ONLINE* "));

    // A controller that is gone leaves the document offline.
    m_fx.sim.reset();
    m_frame->action(CConfigFrame::kCmdRetry)->trigger();
    // The simulator is gone, so retry must leave the state at offline or below.
    QCOMPARE(doc().onlineState() <= rt::kStateOffline, true);
    QVERIFY(!m_frame->action(CConfigFrame::kCmdReadAll)->isEnabled());
}

void TestConfigFrame::readFolderAndReadAllFillTheList()
{
    startSim();
    connectFrame();
    // Read Folder reads only the selected folder. Code 501 of folder 9 becomes known; code 611 of
    // folder 10 stays unknown and is never asked for.
    m_frame->treeView()->selectFolder(9);
    CParamListView* list = m_frame->listView();
    QAbstractItemModel* model = list->view()->model();
    // Column 1 is empty until the code has been read.
    QCOMPARE(model->index(0, 1).data().toString(), QString());
    m_frame->action(CConfigFrame::kCmdReadFolder)->trigger();
    QVERIFY(!model->index(0, 1).data().toString().isEmpty());
    QCOMPARE(entry(9, 501).known, 1);
    QCOMPARE(entry(10, 611).known, 0);
    QVERIFY(simLog().contains(QStringLiteral("PV SY 501")));
    QVERIFY(!simLog().contains(QStringLiteral("PV SY 611")));

    // Read All reaches folders beyond the selected one, such as the "PV 12 011" request.
    m_frame->action(CConfigFrame::kCmdReadAll)->trigger();
    QVERIFY(simLog().contains(QStringLiteral("PV 12 011")));
    m_frame->treeView()->selectFolder(25);
    QCOMPARE(list->entryAtRow(0)->known, 1);
    QVERIFY(!model->index(0, 1).data().toString().isEmpty());
    QVERIFY(doc().IsModified());
    QVERIFY(m_fx.fake->progress.closeStateShown);
}

void TestConfigFrame::readAllCancelledInTheProgressWindow()
{
    // The real progress window this time: the frame runs on the desktop platform.
    delete m_frame;
    // The desktop platform brings the real ProgressWindow with a cancel button.
    m_frame = new CConfigFrame(*m_fx.app, m_fx.qt->platform());
    m_frame->show();
    // A latency of 4 slows each reply enough for the watcher to catch the bar under way.
    startSim({"--latency", "4"});
    connectFrame();
    QCOMPARE(doc().onlineState(), int(rt::kStateOnline));

    // Clicks Cancel once the bar has moved past 40 codes; counts the timer's
    // ticks meanwhile, which only run while the window keeps handling events.
    int ticks = 0;
    int positionAtCancel = -1;
    QString captionAtCancel;
    QTimer watcher;
    // Acts once only: positionAtCancel stays at -1 until the first click, then blocks any later
    // one.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        ++ticks;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<ProgressWindow*>(widget);
            if (window == nullptr || !window->isVisible() || positionAtCancel >= 0 || window->bar()->value() < 40)
                continue;
            positionAtCancel = window->bar()->value();
            captionAtCancel = window->windowTitle();
            QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
        }
    });
    watcher.start(5);
    // readAll blocks; the watcher's ticks are the proof that it kept the event loop running.
    m_frame->readAll();
    watcher.stop();

    QVERIFY2(positionAtCancel >= 40, "the progress window never showed the read under way");
    QVERIFY(captionAtCancel.startsWith(QStringLiteral("Reading rackPilot.net... [")));
    QVERIFY(ticks > 10);
    int known = 0;
    for (const CodeEntry& each : doc().entries())
        known += each.known;
    // At least the codes counted at the cancel are known, but not all of them, so the read stopped
    // early.
    QVERIFY(known >= positionAtCancel);
    QVERIFY(known < static_cast<int>(doc().entries().size()));
    QVERIFY(doc().IsModified());
    // Counts read requests whose folder field is CF, SY or two digits; fewer than one per entry
    // shows that reading stopped.
    const int reads = static_cast<int>(simLog().filter(QRegularExpression(QStringLiteral("^PV (CF|SY|\\d\\d) "))).size());
    QVERIFY2(reads < static_cast<int>(doc().entries().size()), qPrintable(QString::number(reads)));
    // The command is over: no progress window stays behind, and the frame takes commands again.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!(qobject_cast<ProgressWindow*>(widget) && widget->isVisible()));
    QVERIFY(m_frame->action(CConfigFrame::kCmdReadAll)->isEnabled());
}

// The dialog's value and level reach the controller through the document's
// edit workflow, whose cases are tested with the document.
void TestConfigFrame::editWhileOnlineSendsPcAndXc()
{
    startSim();
    connectFrame();
    CodeEntry& timeout = entry(5, 131);
    // The answer is queued before the modal edit dialog opens. Level index 1 turns into security
    // level 2, as the XC request and SecurityLevel below show.
    answerEdit(QStringLiteral("42"), 1);
    QVERIFY(m_frame->editEntry(timeout));
    QStringList log = simLog();
    QVERIFY2(log.contains(QStringLiteral("PC SY 131 42")), qPrintable(log.join(QLatin1Char('|'))));
    QVERIFY(log.contains(QStringLiteral("XC SY 131 2")));
    QCOMPARE(doc().SecurityLevel(timeout), 2);
    QCOMPARE(timeout.known, 1);
    QVERIFY(doc().IsModified());

    // The edit goes through without any message to the user.
    QVERIFY(m_fx.fake->prompt.shown.empty());
}

void TestConfigFrame::secondExchangeIsRefusedWhileBusy()
{
    // A latency of 40 keeps the folder read busy long enough for the 30 ms probe to catch it.
    startSim({"--latency", "40"});
    // The link lets the window's events through while it waits, as on the desktop.
    m_fx.fake->pump.onPump = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); };
    connectFrame();
    m_frame->treeView()->selectFolder(1);
    QSignalSpy busy(m_frame, &CConfigFrame::busyChanged);
    bool readAllEnabled = true;
    bool treeEnabled = true;
    bool sawBusy = false;
    QTimer probe;
    probe.setInterval(30);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // The probe acts only on its first tick while the frame is busy.
        if (!m_frame->isBusy() || sawBusy)
            return;
        sawBusy = true;
        readAllEnabled = m_frame->action(CConfigFrame::kCmdReadAll)->isEnabled();
        treeEnabled = m_frame->treeView()->isEnabled();
        // A second command while the first one talks does nothing.
        m_frame->action(CConfigFrame::kCmdReadAll)->trigger();
        m_frame->readAll();
        // Closing is refused while busy; the frame is still visible afterwards.
        m_frame->close();
    });
    probe.start();
    m_frame->action(CConfigFrame::kCmdReadFolder)->trigger();
    probe.stop();
    QVERIFY(sawBusy);
    QVERIFY(!readAllEnabled);
    QVERIFY(!treeEnabled);
    QVERIFY(m_frame->isVisible());
    QVERIFY(!m_frame->isBusy());
    QVERIFY(m_frame->action(CConfigFrame::kCmdReadAll)->isEnabled());
    // busyChanged fires once going busy and once going idle; the refused commands add nothing.
    QCOMPARE(busy.count(), 2);
    // Only the folder was read.
    QVERIFY(!simLog().contains(QStringLiteral("PV SY 501")));
    // "PV CF 104" belongs to folder 1, the folder that was read.
    QVERIFY(simLog().contains(QStringLiteral("PV CF 104")));
}

void TestConfigFrame::saveAndOpenThroughTheFrame()
{
    startSim();
    connectFrame();
    m_frame->treeView()->selectFolder(5);
    m_frame->action(CConfigFrame::kCmdReadFolder)->trigger();
    // A non-default level, so the saved file can be checked for it after loading.
    doc().SetSecurityLevel(entry(5, 131), 3);
    const std::string value = doc().EntryValueText(entry(5, 122));
    const QString path = m_fx.dir.filePath(QStringLiteral("Rack7.ml"));
    // The fake file dialog hands this path to the first save request.
    m_fx.fake->files.answers.push_back(path.toStdString());
    m_frame->action(CConfigFrame::kCmdSave)->trigger();
    QCOMPARE(m_fx.fake->files.saveRequests.size(), std::size_t{1});
    QCOMPARE(m_fx.fake->files.saveRequests[0].defaultExtension, std::string(".ml"));
    QCOMPARE(m_fx.fake->files.saveRequests[0].filter, std::string(CConfigFrame::kFileFilter));
    QVERIFY(QFile::exists(path));
    QVERIFY(!doc().IsModified());
    // The document's title becomes the saved file's name.
    QCOMPARE(doc().title(), std::string("Rack7.ml"));
    QVERIFY(m_frame->windowTitle().startsWith(QStringLiteral("Rack7.ml")));
    // Saving at online state 4 leaves program mode.
    QVERIFY(simLog().contains(QStringLiteral("LO")));

    // Save again goes to the same file without asking.
    m_frame->action(CConfigFrame::kCmdSave)->trigger();
    // Still one request: the second save reuses the document's path.
    QCOMPARE(m_fx.fake->files.saveRequests.size(), std::size_t{1});

    // A separate frame on the stack loads the saved file, so nothing is shared with the first
    // document.
    CConfigFrame other(*m_fx.app, m_fx.fake->platform());
    QVERIFY(other.loadFile(path));
    CrigTenderDoc& loaded = other.document();
    QCOMPARE(loaded.findEntry(5, 122)->known, 1);
    QCOMPARE(loaded.EntryValueText(*loaded.findEntry(5, 122)), value);
    QCOMPARE(loaded.SecurityLevel(*loaded.findEntry(5, 131)), 3);
    // The file keeps the TCP/IP link to loopback.
    QCOMPARE(loaded.connection().commPort(), 0);
    QCOMPARE(loaded.connection().ipAddress(), kLoopback);
    // Loading a file that does not exist fails.
    QVERIFY(!other.loadFile(m_fx.dir.filePath(QStringLiteral("missing.ml"))));
}

void TestConfigFrame::eventLogToFile()
{
    // The simulator holds four events; the saved file must get one line for each.
    startSim({"--events", "4"});
    connectFrame();
    doc().setTitle("Rack7.ml");
    const QString path = m_fx.dir.filePath(QStringLiteral("events.txt"));
    m_fx.fake->files.answers.push_back(path.toStdString());
    m_frame->action(CConfigFrame::kCmdEventLog)->trigger();
    // The suggested name is the title without ".ml" followed by "-EventLog.txt".
    QCOMPARE(m_fx.fake->files.saveRequests.at(0).defaultName, std::string("Rack7-EventLog.txt"));
    QCOMPARE(test::readLines(path).size(), 4);
    QVERIFY(simLog().contains(QStringLiteral("ER 4")));
    QVERIFY(simLog().contains(QStringLiteral("ER 1")));
}

void TestConfigFrame::optionsForThisRackPilot()
{
    startSim();
    m_frame->prepareNew();
    // Only the port is set here, so the loopback address chosen in the dialog reaches the
    // simulator.
    doc().connection().setTcpPort(m_fx.sim->tcpPort());
    test::onModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CCommSetupDialog*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        // Index 0 is the TCP/IP entry; the document's comm port is 0 afterwards.
        dialog->portList()->setCurrentIndex(0);
        dialog->addressEdit()->setAddress(kLoopback);
        dialog->accept();
    });
    m_frame->action(CConfigFrame::kCmdOptions)->trigger();
    QCOMPARE(doc().connection().commPort(), 0);
    QCOMPARE(doc().connection().ipAddress(), kLoopback);
    QCOMPARE(doc().onlineState(), int(rt::kStateOnline));
    QVERIFY(doc().IsModified());
    QCOMPARE(m_frame->statePane()->text(), QStringLiteral(" *ONLINE* "));

    // Cancel changes nothing.
    test::onModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<CCommSetupDialog*>(modal)) {
            // The change is made on a dialog that is then cancelled, so it must be discarded.
            dialog->portList()->setCurrentIndex(5);
            dialog->reject();
        }
    });
    m_frame->communicationsOptions();
    QCOMPARE(doc().connection().commPort(), 0);
}

void TestConfigFrame::printToPdf()
{
    m_frame->prepareNew();
    // Every code is marked known, so each one is printed with its value.
    for (CodeEntry& each : doc().entries())
        each.known = 1;
    const QString path = m_fx.dir.filePath(QStringLiteral("listing.pdf"));
    m_fx.fake->files.answers.push_back(path.toStdString());
    QVERIFY(m_frame->printToPdf());
    QVERIFY(QFile::exists(path));
    QVERIFY(pdfPages(path) > 1);
    // The printed text is the listing's: headings and code lines, in order.
    QProcess toText;
    // The check depends on pdftotext being installed; without it waitForFinished fails.
    toText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY2(toText.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
    const QString text = QString::fromLatin1(toText.readAllStandardOutput());
    const QStringList expectedInOrder = {QStringLiteral("Pulse Outputs Directory"),
                                         QStringLiteral("101 Pulse Output Function"),
                                         QStringLiteral("General Purpose Directory"),
                                         QStringLiteral("101 Date{O}"),
                                         QStringLiteral("Recipe 1 Directory"),
                                         QStringLiteral("Recipe 12 Directory")};
    // Each search starts after the previous match, so the headings must appear in this order.
    qsizetype from = 0;
    for (const QString& expected : expectedInOrder) {
        const qsizetype at = text.indexOf(expected, from);
        QVERIFY2(at >= 0, qPrintable(expected));
        from = at + expected.size();
    }

    // A small page: the painted pages are the listing's pages, one PDF page each.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString small = m_fx.dir.filePath(QStringLiteral("small.pdf"));
    printer.setOutputFileName(small);
    // A 100 × 60 mm page with 5 mm margins forces page breaks.
    printer.setPageSize(QPageSize(QSizeF(100, 60), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    m_frame->treeView()->selectFolder(1);
    // With true, only the selected folder (folder 1) is printed. The returned page count must
    // match the pages in the PDF.
    const int painted = ConfigPrinter::print(doc(), m_fx.fake->profile, m_fx.fake->clock, printer, true);
    // Pulse Outputs alone: the title and heading on the first page, its four codes
    // below; a 60 mm page holds the whole section only when the codes fit.
    QVERIFY(painted >= 1);
    QCOMPARE(pdfPages(small), painted);

    // Every folder on the same small page takes many pages.
    const QString all = m_fx.dir.filePath(QStringLiteral("all.pdf"));
    printer.setOutputFileName(all);
    const int allPages = ConfigPrinter::print(doc(), m_fx.fake->profile, m_fx.fake->clock, printer, false);
    // All folders take more than ten pages beyond the one-folder printout.
    QVERIFY(allPages > painted + 10);
    QCOMPARE(pdfPages(all), allPages);
    // Printing every folder leaves the selected folder unchanged.
    QCOMPARE(doc().selectedFolder(), 1);
}

void TestConfigFrame::printPreviewShowsThePrintout()
{
    m_frame->prepareNew();
    int previewPages = -1;
    QString title;
    // The preview's object name and page count are read, then the dialog is closed so the trigger
    // returns.
    test::onModal([&](QWidget* modal) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            title = preview->objectName();
            if (auto* pages = preview->findChild<QPrintPreviewWidget*>())
                previewPages = pages->pageCount();
        }
        modal->close();
    });
    m_frame->action(CConfigFrame::kCmdPrintPreview)->trigger();
    // The preview dialog is recognised by its object name.
    QCOMPARE(title, QStringLiteral("printPreview"));
    // A new document lists every code with a blank value: many pages.
    QVERIFY2(previewPages > 1, qPrintable(QString::number(previewPages)));
}

void TestConfigFrame::startUpWithTheCommandLinesLink()
{
    startSim();
    // The plain new document below tries COM1: no device stands behind it here.
    m_fx.qt->profile.setString("Comm", "COM1_Device", m_fx.dir.filePath(QStringLiteral("no-such-tty")).toStdString());
    // The command line gives the simulator's address and port as the link.
    const CommandLine commandLine
        = CommandLine::parse({QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:%1").arg(m_fx.sim->tcpPort())});
    QVERIFY(commandLine.ok());
    QVERIFY(m_fx.app->start(commandLine));
    // Starting with a link opens exactly one frame, on that link.
    QCOMPARE(m_fx.app->frames().size(), 1);
    auto* frame = qobject_cast<CConfigFrame*>(m_fx.app->frames().back());
    QVERIFY(frame != nullptr);
    // The frame asks its controller once it is shown.
    QTRY_COMPARE_WITH_TIMEOUT(frame->statePane()->text(), QStringLiteral(" *ONLINE* "), 20000);
    QCOMPARE(frame->document().connection().commPort(), 0);
    // The frame's first exchange includes reading "PV SY 111".
    QVERIFY(simLog().contains(QStringLiteral("PV SY 111")));
    // A second new document starts on COM1 again.
    QVERIFY(m_fx.app->newDefaultDocument());
    auto* second = qobject_cast<CConfigFrame*>(m_fx.app->frames().back());
    QVERIFY(second != nullptr && second != frame);
    QCOMPARE(second->document().connection().commPort(), 1);
    // Waits for the COM1 attempt to end, so exitAll does not close a frame that is still talking.
    QTRY_VERIFY_WITH_TIMEOUT(!second->isBusy() && second->document().onlineState() >= 0, 20000);
    m_fx.app->exitAll();
}

void TestConfigFrame::secondStartHandsItsCommandLineOver()
{
    startSim();
    m_fx.qt->profile.setString("Comm", "COM1_Device", m_fx.dir.filePath(QStringLiteral("no-such-tty")).toStdString());
    // A saved document whose link is the simulator, in a folder of its own.
    QVERIFY(QDir(m_fx.dir.path()).mkpath(QStringLiteral("racks")));
    const QString saved = m_fx.dir.filePath(QStringLiteral("racks/Bay 4.ml"));
    connectFrame();
    // The saved file keeps the simulator's link, so a frame opened from it connects to loopback.
    QVERIFY(doc().SaveFile(saved.toStdString()));

    // The document types are registered so a file handed over can be opened.
    registerStandardDocumentTypes(*m_fx.app);
    const QString name = m_fx.dir.filePath(QStringLiteral("rigtender.sock"));
    SingleInstance instance(name);
    // claim() makes this process the first instance on the socket; later starts hand their command
    // line to it.
    QVERIFY(instance.claim());
    m_fx.app->listenTo(instance);

    // A new document on the second start's link.
    const QString link = QStringLiteral("127.0.0.1:%1").arg(m_fx.sim->tcpPort());
    // The helper exits with 0 once it has handed its command line over; the application then opens
    // a frame on that link.
    QCOMPARE(test::runInstanceHelper({QStringLiteral("start"), name, QStringLiteral("--tcp"), link}, m_fx.dir.path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_fx.app->frames().size(), 1, 20000);
    auto* made = qobject_cast<CConfigFrame*>(m_fx.app->frames().back());
    QVERIFY(made != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(made->statePane()->text(), QStringLiteral(" *ONLINE* "), 20000);
    QCOMPARE(made->document().connection().commPort(), 0);
    QCOMPARE(made->document().connection().ipAddress(), kLoopback);

    // A file named from the second start's own folder.
    QCOMPARE(test::runInstanceHelper({QStringLiteral("start"), name, QStringLiteral("Bay 4.ml")},
                                     m_fx.dir.filePath(QStringLiteral("racks"))),
             0);
    // A second frame opens for the file named by the second start.
    QTRY_COMPARE_WITH_TIMEOUT(m_fx.app->frames().size(), 2, 20000);
    auto* opened = qobject_cast<CConfigFrame*>(m_fx.app->frames().back());
    QVERIFY(opened != nullptr);
    // "Bay 4.ml" was named relative to the helper's own folder "racks", and it resolves to the
    // saved path.
    QCOMPARE(QString::fromStdString(opened->document().path()), saved);
    // The frame opened from the handover becomes the active one.
    QCOMPARE(m_fx.app->activeFrame(), opened);
    // Its link is the file's (the file keeps the address, not the simulator's port).
    QCOMPARE(opened->document().connection().commPort(), 0);
    QCOMPARE(opened->document().connection().ipAddress(), kLoopback);
    QTRY_VERIFY_WITH_TIMEOUT(!opened->isBusy() && opened->document().onlineState() >= 0, 20000);

    // The link served the document made for it only.
    QVERIFY(m_fx.app->newDefaultDocument());
    auto* plain = qobject_cast<CConfigFrame*>(m_fx.app->frames().back());
    QVERIFY(plain != nullptr && plain != made && plain != opened);
    // Only the document made for the handover used its link; a plain new one starts on COM1 again.
    QCOMPARE(plain->document().connection().commPort(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!plain->isBusy() && plain->document().onlineState() >= 0, 20000);
    m_fx.app->exitAll();
}

QTEST_MAIN(TestConfigFrame)
#include "tst_configframe.moc"
#include "support/Loopback.h"
