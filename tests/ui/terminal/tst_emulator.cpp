// The terminal emulator's window against the controller simulator on loopback:
// typed lines and their transcript lines, the Commands menu and F4, recall of
// entered lines, the frame's title and its one-per-document rule, macros with
// DELAY in the busy window and their cancel, saving the transcript, and the Edit
// commands on whichever box has the focus.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "AppFixture.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "terminal/TerminalCommands.h"
#include "terminal/TerminalEngine.h"
#include "ui/config/CConfigFrame.h"
#include "ui/terminal/CEmulatorFrame.h"
#include "ui/terminal/CEmulatorView.h"
#include "ui/platform/ProgressWindow.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/HelpBrowser.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/terminal/TerminalUi.h"
#include "ui/terminal/TerminalUiHistory.h"

using namespace rt::ui;

namespace {

// Upper bound in milliseconds for waits on a simulator exchange; the QTRY macros return as soon as
// their condition holds, so the bound is reached only when a reply never comes.
constexpr int kWaitMs = 20000;

// Blanks for the transcript's fixed sent-line column: a sent line is padded to 42 characters
// before a blank and the reply, so "01PV SY 111" (11 characters) takes pad(31) and "01GD" (4)
// takes pad(38).
QString pad(int n) { return QString(n, QLatin1Char(' ')); }

// A missing or unreadable file yields an empty array, so the comparison with the expected log
// fails rather than the helper.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every slot starts from init's fresh application, running simulator, connected configuration
// frame and open terminal, and cleanup stops the application after it.
class TestEmulator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedLineShowsItsAnswer();
    void commandsMenuFollowsTheCommandTable();
    void menuTemplateWaitsOrSends();
    void f4SendsStatusBitmap();
    void upAndDownRecallEnteredLines();
    void titleArmListAndOneFramePerDocument();
    void terminalClosesWithItsDocument();
    void macroWithDelayShowsAndClosesBusyWindow();
    void cancelInBusyWindowAbortsMacro();
    void saveLogAsWritesTheTranscript();
    void editCommandsActOnTheFocusedBox();
    void typedLineWaitsWhileTheDocumentIsBusy();
    void documentCommandsWaitForATerminalExchange();
    void toolsMenuActsOnTheDocument();
    void longTranscriptKeepsItsEnd();
    void closingTheTerminalEndsItsMacro();
    void historyKeepsRepeatsOnceAndIsBounded();
    void timeStampsOptionPrefixesLinesAndIsRemembered();

private:
    void startSim(const std::vector<std::string>& extra = {});
    CConfigFrame* newConfigFrame();
    CEmulatorFrame* openTerminal(CConfigFrame* config);
    // Types into the entry box and presses Enter, as the user does.
    void typeLine(const QString& keys);
    QString transcript() const { return m_terminal->view()->transcriptBox()->toPlainText(); }
    QStringList simLog() const { return m_fx.simLog(); }
    QPlainTextEdit* entry() const { return m_terminal->view()->entryBox(); }
    QString entryText() const { return entry()->toPlainText(); }
    void writeFile(const QString& name, const QByteArray& text);

    // The fixture holds the application, the fake platform with its prompt, file dialogs and
    // profile, the temporary folder and the simulator; the two frame pointers are borrowed from
    // the application.
    test::AppFixture m_fx;
    QString m_oldCurrent;
    CConfigFrame* m_config = nullptr;
    CEmulatorFrame* m_terminal = nullptr;
};

// Runs once before all slots: after the fixture is isolated, its folder becomes the current
// folder, and the previous path is kept in m_oldCurrent.
void TestEmulator::initTestCase()
{
    m_fx.isolate();
    // Macros are found and REPORT.TXT is written in the current folder.
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_fx.dir.path());
}

// The simulator must be up before the configuration frame connects to its link, and the terminal
// is opened from that connected frame, so each test begins with the document online.
void TestEmulator::init()
{
    m_fx.start();
    startSim();
    m_config = newConfigFrame();
    m_terminal = openTerminal(m_config);
}

void TestEmulator::cleanup()
{
    // The application closes its frames, the configuration frame's terminal with it.
    m_fx.stop();
    // The frames are gone once the application stops, so the pointers are cleared and no stale
    // pointer survives into the next slot.
    m_config = nullptr;
    m_terminal = nullptr;
}

// QVERIFY2 reports the simulator's own error text; on failure it returns from this helper, not
// from the calling test.
void TestEmulator::startSim(const std::vector<std::string>& extra)
{
    QVERIFY2(m_fx.startSim(extra), m_fx.simError().c_str());
}

// The frame is added to the application before it is prepared and connected, so it is among the
// application's frames; prepareNew gets the simulator's link and connectToController opens the
// exchange with it.
CConfigFrame* TestEmulator::newConfigFrame()
{
    auto* config = new CConfigFrame(*m_fx.app, m_fx.fake->platform());
    m_fx.app->addFrame(config);
    config->prepareNew(m_fx.simLink());
    config->connectToController();
    return config;
}

// The Terminal command is triggered and the resulting frame is looked up through TerminalUi; a
// null frame is returned as is, and the activation wait's result is dropped because tests that
// need focus wait for it themselves.
CEmulatorFrame* TestEmulator::openTerminal(CConfigFrame* config)
{
    config->action(CConfigFrame::kCmdTerminal)->trigger();
    CEmulatorFrame* frame = TerminalUi::of(*m_fx.app).frameFor(*config);
    if (frame != nullptr) {
        frame->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(frame));
    }
    return frame;
}

// Focus goes to the entry box first, so focus-driven state, such as which box the Edit commands
// act on, matches a user typing.
void TestEmulator::typeLine(const QString& keys)
{
    entry()->setFocus();
    QTest::keyClicks(entry(), keys);
    QTest::keyClick(entry(), Qt::Key_Return);
}

// The file lands in the fixture folder, which initTestCase made the current folder, where macros
// are found.
void TestEmulator::writeFile(const QString& name, const QByteArray& text)
{
    QFile file(m_fx.dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The transcript entry is "01" plus the line, padded to 42 columns, then a blank and the
// simulator's reply "PV SY 111 0"; after it the entry box is empty and the status bar shows
// "Ready".
void TestEmulator::typedLineShowsItsAnswer()
{
    QCOMPARE(m_config->document().onlineState(), int(rt::kStateOnline));
    QVERIFY(m_terminal != nullptr);
    // Mnemonics are upper-cased as typed; the line goes on Enter.
    entry()->setFocus();
    QTest::keyClicks(entry(), QStringLiteral("pv"));
    QTRY_COMPARE(entryText(), QStringLiteral("PV"));
    QTest::keyClicks(entry(), QStringLiteral(" sy 111"));
    QTest::keyClick(entry(), Qt::Key_Return);
    const QString line = QStringLiteral("01PV SY 111") + pad(31) + QStringLiteral(" PV SY 111 0\n");
    QTRY_COMPARE_WITH_TIMEOUT(transcript(), line, kWaitMs);
    QCOMPARE(entryText(), QString());
    QCOMPARE(simLog().last(), QStringLiteral("PV SY 111"));
    QCOMPARE(m_terminal->statusBar()->currentMessage(), QStringLiteral("Ready"));

    // Enter on a one-character line sends nothing and keeps the character.
    const qsizetype sent = simLog().size();
    typeLine(QStringLiteral("g"));
    QTRY_COMPARE(entryText(), QStringLiteral("G"));
    QTest::qWait(100);
    QCOMPARE(simLog().size(), sent);
    QCOMPARE(transcript(), line);
    QCOMPARE(m_fx.fake->prompt.shown.size(), std::size_t(0));
}

// The Commands menu has eight submenus whose 79 items together are exactly the terminal command
// table.
void TestEmulator::commandsMenuFollowsTheCommandTable()
{
    QMenu* commands = m_terminal->findChild<QMenu*>(QStringLiteral("commandsMenu"));
    QVERIFY(commands != nullptr);
    const QStringList titles{QStringLiteral("&Status"),       QStringLiteral("System &Data"),
                             QStringLiteral("&Transaction Data"), QStringLiteral("&Historical Data"),
                             QStringLiteral("&User Data"),    QStringLiteral("&Keypad/Display"),
                             QStringLiteral("&Control"),      QStringLiteral("Card &Reader")};
    QStringList shown;
    int items = 0;
    for (QAction* submenu : commands->actions()) {
        QVERIFY(submenu->menu() != nullptr);
        shown << submenu->text();
        items += static_cast<int>(submenu->menu()->actions().size());
    }
    QCOMPARE(shown, titles);
    QCOMPARE(items, static_cast<int>(rt::TerminalMenu().size()));
    QCOMPARE(items, 79);
    // Every item carries its label and its help text for the status bar.
    for (const rt::TerminalCommand& command : rt::TerminalMenu()) {
        QAction* item = m_terminal->action(command.id);
        QVERIFY(item != nullptr);
        QCOMPARE(item->statusTip(), QString::fromLatin1(command.helpText));
        // An item's text is the command label up to its first tab.
        QCOMPARE(item->text(), QString::fromLatin1(command.label).section(QLatin1Char('\t'), 0, 0));
    }
    // F4 is bound to the status bitmap command, which f4SendsStatusBitmap presses.
    QCOMPARE(m_terminal->action(rt::kStatusBitmapCommand)->shortcut(), QKeySequence(Qt::Key_F4));

    // The menu bar: the document's own and the application's commands are there too.
    QStringList bar;
    for (QAction* menu : m_terminal->menuBar()->actions())
        bar << menu->text();
    QCOMPARE(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Commands"),
                               QStringLiteral("&View"), QStringLiteral("&Tools"), QStringLiteral("&Options"),
                               QStringLiteral("&Window"), QStringLiteral("&Help")}));
}

// Command 18202 is the template "PV ", ending in a blank, so it is only placed in the entry box
// with the caret at position 3 and help context 8202; nothing is sent until the user completes it
// and presses Enter.
void TestEmulator::menuTemplateWaitsOrSends()
{
    const qsizetype sent = simLog().size();
    // A template ending in a blank waits for its arguments, caret at its end.
    m_terminal->action(18202)->trigger();
    QTRY_COMPARE(entryText(), QStringLiteral("PV "));
    QCOMPARE(entry()->textCursor().position(), 3);
    QCOMPARE(m_terminal->view()->helpContext(), 8202);
    QTest::qWait(100);
    QCOMPARE(simLog().size(), sent);
    // Help follows the command in the entry box, in the help browser.
    m_terminal->action(CEmulatorFrame::kCmdHelpTopics)->trigger();
    HelpBrowser* help = m_fx.app->help().browser();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->topic(), 8202);
    // The help page contains the command's own template string.
    QVERIFY(help->toPlainText().contains(QString::fromLatin1(rt::TerminalStringOf(18202)->c_str())));
    QVERIFY(m_fx.fake->prompt.texts().empty());
    // The user completes it and presses Enter.
    QTest::keyClicks(entry(), QStringLiteral("SY 111"));
    QTest::keyClick(entry(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(simLog().size(), sent + 1, kWaitMs);
    QCOMPARE(simLog().last(), QStringLiteral("PV SY 111"));

    // "MR\r ": sent at once, without the blank behind the carriage return.
    m_terminal->action(18229)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(simLog().size(), sent + 2, kWaitMs);
    QCOMPARE(simLog().last(), QStringLiteral("MR"));
    // The simulator answers MR with "NO00 - Invalid Command", and the entry box is empty because
    // the line was sent.
    QTRY_VERIFY(transcript().endsWith(QStringLiteral("01MR") + pad(38) + QStringLiteral(" NO00 - Invalid Command\n")));
    QCOMPARE(entryText(), QString());
}

// F4 sends EQ: one transcript line, "01EQ" padded to 42 columns and a blank, whose last word is
// the reply the engine kept.
void TestEmulator::f4SendsStatusBitmap()
{
    QVERIFY(QTest::qWaitForWindowActive(m_terminal));
    entry()->setFocus();
    QTest::keyClick(entry(), Qt::Key_F4);
    QTRY_VERIFY_WITH_TIMEOUT(transcript().startsWith(QStringLiteral("01EQ") + pad(38) + QLatin1Char(' ')), kWaitMs);
    QCOMPARE(simLog().last(), QStringLiteral("EQ"));
    QCOMPARE(transcript().count(QLatin1Char('\n')), 1);
    // The reply is the controller's flag word.
    QCOMPARE(transcript().trimmed().section(QLatin1Char(' '), -1), QString::fromStdString(m_terminal->view()->engine()->response()));
    QVERIFY(!m_terminal->view()->engine()->response().empty());
}

// Three lines go out: GD typed, SR from the menu and PV SY 111 typed; "x" is a one-character line,
// so it is not sent and the history holds three.
void TestEmulator::upAndDownRecallEnteredLines()
{
    typeLine(QStringLiteral("GD"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 1, kWaitMs);
    m_terminal->action(18105)->trigger(); // "SR\r": a menu line that was sent counts as entered
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 2, kWaitMs);
    typeLine(QStringLiteral("PV SY 111"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 3, kWaitMs);
    // Lines that were not sent are not kept.
    typeLine(QStringLiteral("x"));
    QTRY_COMPARE(entryText(), QStringLiteral("X"));
    QCOMPARE(m_terminal->view()->history().size(), std::size_t(3));

    // What is being typed comes back after the newest line.
    struct Step {
        Qt::Key key;
        const char* shown;
    };
    // Up walks from newest to oldest and stays on "GD" at the oldest; Down walks back, then
    // returns the unsent typed "X", where it stays.
    const Step steps[] = {
        {Qt::Key_Up, "PV SY 111"}, {Qt::Key_Up, "SR"},   {Qt::Key_Up, "GD"},          {Qt::Key_Up, "GD"},
        {Qt::Key_Down, "SR"},      {Qt::Key_Down, "PV SY 111"}, {Qt::Key_Down, "X"}, {Qt::Key_Down, "X"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(entry(), step.key);
        QTRY_COMPARE(entryText(), QString::fromLatin1(step.shown));
    }
    // A recalled line is sent again by Enter.
    QTest::keyClick(entry(), Qt::Key_Up);
    QTest::keyClick(entry(), Qt::Key_Up);
    QTRY_COMPARE(entryText(), QStringLiteral("SR"));
    QTest::keyClick(entry(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 4, kWaitMs);
    QCOMPARE(simLog().last(), QStringLiteral("SR"));
    QCOMPARE(entryText(), QString());
}

// The title is "Terminal Emulator - " plus the document title; the arm list holds one disabled
// "Arm 1"; the transcript is read-only and fixed-pitch, with both scroll bars always shown.
void TestEmulator::titleArmListAndOneFramePerDocument()
{
    const QString title = QString::fromStdString(m_config->document().title());
    QVERIFY(!title.isEmpty());
    QCOMPARE(m_terminal->windowTitle(), QStringLiteral("Terminal Emulator - ") + title);
    QListWidget* arms = m_terminal->view()->armList();
    QCOMPARE(arms->count(), 1);
    QCOMPARE(arms->item(0)->text(), QStringLiteral("Arm 1"));
    QVERIFY(!arms->isEnabled());
    QCOMPARE(m_terminal->view()->helpContext(), rt::kTerminalHelpContext);
    // With no command in the entry, help is the terminal's page with its command list.
    m_terminal->action(CEmulatorFrame::kCmdHelpTopics)->trigger();
    QVERIFY(m_fx.app->help().browser() != nullptr);
    QCOMPARE(m_fx.app->help().browser()->topic(), rt::kTerminalHelpContext);
    QVERIFY(m_fx.app->help().browser()->toPlainText().startsWith(QStringLiteral("Terminal Emulator\n")));
    QVERIFY(m_terminal->view()->transcriptBox()->isReadOnly());
    QCOMPARE(m_terminal->view()->transcriptBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(m_terminal->view()->transcriptBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(QFontInfo(m_terminal->view()->transcriptBox()->font()).fixedPitch());
    // The status bar shows the document's state and link.
    QCOMPARE(m_terminal->statePane()->text(), QStringLiteral(" *ONLINE* "));
    QCOMPARE(m_terminal->linkPane()->text(), m_config->linkPane()->text());

    // Counts the application's frames that are terminals.
    auto terminals = [this] {
        int count = 0;
        for (CDocFrame* frame : m_fx.app->frames())
            count += qobject_cast<CEmulatorFrame*>(frame) != nullptr ? 1 : 0;
        return count;
    };
    // Opening it again activates the one there is.
    m_config->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m_config));
    // Triggering Terminal again adds no frame; the existing terminal becomes the active window.
    m_config->action(CConfigFrame::kCmdTerminal)->trigger();
    QCOMPARE(terminals(), 1);
    QCOMPARE(TerminalUi::of(*m_fx.app).frameFor(*m_config), m_terminal);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m_terminal));

    // Another document has a terminal of its own, titled after it.
    CConfigFrame* second = newConfigFrame();
    CEmulatorFrame* other = openTerminal(second);
    QVERIFY(other != nullptr && other != m_terminal);
    QCOMPARE(terminals(), 2);
    QCOMPARE(other->windowTitle(), QStringLiteral("Terminal Emulator - ") + QString::fromStdString(second->document().title()));
    QVERIFY(other->windowTitle() != m_terminal->windowTitle());
}

void TestEmulator::terminalClosesWithItsDocument()
{
    typeLine(QStringLiteral("EQ"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 1, kWaitMs);
    // The QPointer becomes null when the frame is deleted, which is how the closes are detected.
    QPointer<CEmulatorFrame> terminal(m_terminal);
    // Closing the terminal closes nothing of the document; EXIT closes it.
    typeLine(QStringLiteral("EXIT"));
    QTRY_VERIFY(terminal.isNull());
    QVERIFY(m_config->isVisible());
    QCOMPARE(TerminalUi::of(*m_fx.app).frameFor(*m_config), static_cast<CEmulatorFrame*>(nullptr));

    // The configuration frame takes its terminal with it.
    m_terminal = openTerminal(m_config);
    terminal = m_terminal;
    QVERIFY(!terminal.isNull());
    // Right after the configuration frame is deleted, the terminal is either gone or holds no
    // engine; once events run, it is deleted too.
    delete m_config;
    m_config = nullptr;
    QVERIFY(terminal.isNull() || terminal->view()->engine() == nullptr);
    QTRY_VERIFY(terminal.isNull());
    m_terminal = nullptr;
}

// In TWO.MAC, ECHO prints "start" and DELAY 1 opens the busy window titled "Executing macro...."
// showing "Delaying 1 secs"; GD is sent after the delay. Each macro line appears in the transcript
// padded to 42 columns like a sent line, and the macro depth returns to 0.
void TestEmulator::macroWithDelayShowsAndClosesBusyWindow()
{
    writeFile(QStringLiteral("TWO.MAC"), "ECHO start\nDELAY 1\nGD\n");
    QtProgress& busy = TerminalUi::of(*m_fx.app).busyWindow();
    typeLine(QStringLiteral("PLAY TWO"));
    QTRY_VERIFY(busy.window() != nullptr);
    QCOMPARE(busy.window()->windowTitle(), QStringLiteral("Executing macro...."));
    QTRY_COMPARE_WITH_TIMEOUT(busy.window() != nullptr ? busy.window()->textLabel()->text() : QString(),
                              QStringLiteral("Delaying 1 secs"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(busy.window() == nullptr, kWaitMs);
    QCOMPARE(m_terminal->statusBar()->currentMessage(), QStringLiteral("Macro complete"));
    QCOMPARE(transcript(), QStringLiteral("PLAY TWO") + pad(34) + QStringLiteral(" \n") + QStringLiteral("start") + pad(37) +
                               QStringLiteral(" \n") + QStringLiteral("DELAY 1") + pad(35) +
                               QStringLiteral(" Delaying 1 secs\n") + QStringLiteral("01GD") + pad(38) + QLatin1Char(' ') +
                               QString::fromStdString(m_terminal->view()->engine()->response()) + QLatin1Char('\n'));
    QCOMPARE(simLog().last(), QStringLiteral("GD"));
    QCOMPARE(TerminalUi::of(*m_fx.app).shared().macroDepth(), 0);
}

// LOOP.MAC has no end of its own, so only Cancel in the busy window stops it; afterwards nothing
// is sent, the GOTO line never reaches the transcript, and a typed GD goes through normally.
void TestEmulator::cancelInBusyWindowAbortsMacro()
{
    writeFile(QStringLiteral("LOOP.MAC"), "START:\nDELAY 30\nGOTO START\n");
    QtProgress& busy = TerminalUi::of(*m_fx.app).busyWindow();
    typeLine(QStringLiteral("PLAY LOOP"));
    QTRY_COMPARE_WITH_TIMEOUT(busy.window() != nullptr ? busy.window()->textLabel()->text() : QString(),
                              QStringLiteral("Delaying 30 secs"), kWaitMs);
    const qsizetype sent = simLog().size();
    QTest::mouseClick(busy.window()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(busy.window() == nullptr, kWaitMs);
    QCOMPARE(m_terminal->statusBar()->currentMessage(), QStringLiteral("Macro aborted by user"));
    QVERIFY(m_terminal->view()->engine()->macros().runningMacro() == nullptr);
    // Nothing of the macro runs afterwards, and the terminal takes lines again.
    QTest::qWait(200);
    QCOMPARE(simLog().size(), sent);
    QVERIFY(!transcript().contains(QStringLiteral("GOTO")));
    typeLine(QStringLiteral("GD"));
    QTRY_COMPARE_WITH_TIMEOUT(simLog().size(), sent + 1, kWaitMs);
    QVERIFY(transcript().endsWith(QStringLiteral("01GD") + pad(38) + QLatin1Char(' ') +
                                  QString::fromStdString(m_terminal->view()->engine()->response()) + QLatin1Char('\n')));
}

// The fake file dialog returns queued answers in order; the second save finds the queue empty and
// is treated as cancelled.
void TestEmulator::saveLogAsWritesTheTranscript()
{
    typeLine(QStringLiteral("PV SY 111"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 1, kWaitMs);
    typeLine(QStringLiteral("ECHO 100% done"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 2, kWaitMs);
    const QString path = m_fx.dir.filePath(QStringLiteral("session.log"));
    m_fx.fake->files.answers.push_back(path.toStdString());
    m_terminal->action(CEmulatorFrame::kCmdSaveLogAs)->trigger();
    // The file has CR LF line ends while the box shows bare LF; "100% done" (9 characters) takes
    // pad(33) to reach 42 columns.
    QCOMPARE(readBytes(path), (QStringLiteral("01PV SY 111") + pad(31) + QStringLiteral(" PV SY 111 0\r\n") +
                               QStringLiteral("100% done") + pad(33) + QStringLiteral(" \r\n")).toLatin1());
    QCOMPARE(m_fx.fake->files.saveRequests.size(), std::size_t(1));
    const rt::FileDialogRequest& request = m_fx.fake->files.saveRequests.front();
    QCOMPARE(QString::fromStdString(request.title), QStringLiteral("Save Log As"));
    QCOMPARE(QString::fromStdString(request.defaultExtension), QStringLiteral(".log"));
    QVERIFY(QString::fromStdString(request.defaultName).endsWith(QStringLiteral(".log")));

    // A cancelled dialog writes nothing; a folder that does not exist is reported.
    QVERIFY(!m_terminal->view()->saveLogAs());
    const QString missing = m_fx.dir.filePath(QStringLiteral("no/such/folder/x.log"));
    m_fx.fake->files.answers.push_back(missing.toStdString());
    QVERIFY(!m_terminal->view()->saveLogAs());
    QVERIFY(!QFile::exists(missing));
    // Only the missing folder produces a message box; the cancelled save shows none.
    QCOMPARE(m_fx.fake->prompt.shown.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(m_fx.fake->prompt.shown.front().text)
                .startsWith(QStringLiteral("Unable to save the log to ") + missing + QLatin1Char('.')));
}

// Edit commands follow the focused box: in the read-only transcript only Copy is enabled, and only
// with a selection; in the entry box Paste, Cut and Undo work, and pasted "gd" becomes "GD".
void TestEmulator::editCommandsActOnTheFocusedBox()
{
    typeLine(QStringLiteral("PV SY 111"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 1, kWaitMs);
    QVERIFY(QTest::qWaitForWindowActive(m_terminal));
    QAction* copy = m_terminal->action(CEmulatorFrame::kCmdCopy);
    QAction* cut = m_terminal->action(CEmulatorFrame::kCmdCut);
    QAction* paste = m_terminal->action(CEmulatorFrame::kCmdPaste);
    QAction* undo = m_terminal->action(CEmulatorFrame::kCmdUndo);

    // The transcript: copy a selection, never cut, paste or undo.
    QPlainTextEdit* box = m_terminal->view()->transcriptBox();
    box->setFocus();
    QTRY_COMPARE(m_terminal->focusedBox(), box);
    QVERIFY(!copy->isEnabled());
    box->selectAll();
    // The clipboard gets text so that a disabled Paste is due to the read-only box, not an empty
    // clipboard.
    QApplication::clipboard()->setText(QStringLiteral("gd"));
    QVERIFY(copy->isEnabled());
    QVERIFY(!cut->isEnabled());
    QVERIFY(!paste->isEnabled());
    QVERIFY(!undo->isEnabled());
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), transcript());

    // The entry box: paste there, upper-cased as typed, and undo it.
    QApplication::clipboard()->setText(QStringLiteral("gd"));
    entry()->setFocus();
    QTRY_COMPARE(m_terminal->focusedBox(), entry());
    QVERIFY(paste->isEnabled());
    QVERIFY(!copy->isEnabled());
    paste->trigger();
    QTRY_COMPARE(entryText(), QStringLiteral("GD"));
    QVERIFY(undo->isEnabled());
    entry()->selectAll();
    QVERIFY(cut->isEnabled());
    cut->trigger();
    QTRY_COMPARE(entryText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("GD"));
    undo->trigger();
    QTRY_COMPARE(entryText(), QStringLiteral("GD"));
    // The transcript kept what it had.
    QCOMPARE(transcript(), QStringLiteral("01PV SY 111") + pad(31) + QStringLiteral(" PV SY 111 0\n"));
}

// The handler types GD while the configuration frame reports busy and runs the event loop 20
// times; the transcript stays empty, and the line goes out once the frame is no longer busy. The
// check after retryCommunications relies on the handler having run during that call.
void TestEmulator::typedLineWaitsWhileTheDocumentIsBusy()
{
    // While the configuration frame talks to the controller, the terminal's line waits for it.
    bool sentDuringBusy = false;
    connect(m_config, &CConfigFrame::busyChanged, this, [this, &sentDuringBusy](bool busy) {
        if (!busy)
            return;
        typeLine(QStringLiteral("GD"));
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        sentDuringBusy = !transcript().isEmpty();
    });
    m_config->retryCommunications();
    QVERIFY(!sentDuringBusy);
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 1, kWaitMs);
    QCOMPARE(simLog().last(), QStringLiteral("GD"));
}

// One GD exchange gives exactly two link notices, true then false; Read All is disabled while the
// link is busy and enabled again after.
void TestEmulator::documentCommandsWaitForATerminalExchange()
{
    // The link's notice, not a poll, tells the configuration frame when the terminal talks and when it is done.
    QList<bool> notices;
    QList<bool> readAllEnabled;
    connect(m_fx.app.get(), &RigTenderApp::linkBusyChanged, this, [&](bool busy) {
        notices << busy;
        readAllEnabled << m_config->action(CConfigFrame::kCmdReadAll)->isEnabled();
    });
    QVERIFY(m_config->action(CConfigFrame::kCmdReadAll)->isEnabled());
    typeLine(QStringLiteral("GD"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript().count(QLatin1Char('\n')), 1, kWaitMs);
    QCOMPARE(notices, (QList<bool>{true, false}));
    QCOMPARE(readAllEnabled, (QList<bool>{false, true}));
    QVERIFY(!m_fx.app->exchanges().busy());
    // While the terminal holds the link, the frame refuses to start an exchange of its own.
    m_fx.app->exchanges().begin();
    m_config->readAll();
    m_fx.app->exchanges().end();
    QVERIFY(!simLog().contains(QStringLiteral("PV CF 101")));
}

// The terminal's Tools commands act on the configuration frame's document: Go Offline changes both
// frames' state panes and disables itself, and Retry reconnects over a new link.
void TestEmulator::toolsMenuActsOnTheDocument()
{
    QCOMPARE(m_terminal->statePane()->text(), QStringLiteral(" *ONLINE* "));
    m_terminal->action(CConfigFrame::kCmdGoOffline)->trigger();
    QCOMPARE(m_config->document().onlineState(), int(rt::kStateOffline));
    // Both state texts are 10 characters: " Offline  " has two trailing blanks to match " *ONLINE*
    // ".
    QCOMPARE(m_terminal->statePane()->text(), QStringLiteral(" Offline  "));
    QCOMPARE(m_config->statePane()->text(), QStringLiteral(" Offline  "));
    QVERIFY(!m_terminal->action(CConfigFrame::kCmdGoOffline)->isEnabled());
    m_terminal->action(CConfigFrame::kCmdRetry)->trigger();
    QCOMPARE(m_config->document().onlineState(), int(rt::kStateOnline));
    QCOMPARE(m_terminal->statePane()->text(), QStringLiteral(" *ONLINE* "));
    QVERIFY(m_terminal->action(CConfigFrame::kCmdGoOffline)->isEnabled());
    // The terminal still talks through the document's new link.
    typeLine(QStringLiteral("PV SY 111"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript(), QStringLiteral("01PV SY 111") + pad(31) + QStringLiteral(" PV SY 111 0\n"),
                              kWaitMs);
}

// Each echo line is "L", three digits, a blank and 45 x, 50 characters, wider than the 42-column
// field, so only a trailing blank follows it. With 420 lines the transcript overflows, the kept
// size must fall between 20000 and 20256 bytes, and the oldest lines, starting with L000, are
// dropped.
void TestEmulator::longTranscriptKeepsItsEnd()
{
    QByteArray macro;
    constexpr int kLines = 420;
    for (int i = 0; i < kLines; ++i)
        macro += QStringLiteral("ECHO L%1 %2\n").arg(i, 3, 10, QLatin1Char('0')).arg(QString(45, QLatin1Char('x'))).toLatin1();
    writeFile(QStringLiteral("LONG.MAC"), macro);
    typeLine(QStringLiteral("PLAY LONG"));
    QTRY_COMPARE_WITH_TIMEOUT(m_terminal->statusBar()->currentMessage(), QStringLiteral("Macro complete"), kWaitMs);
    const std::string& kept = m_terminal->view()->engine()->transcript();
    QVERIFY(kept.size() <= 20256);
    QVERIFY(kept.size() >= 20000);
    // The box shows exactly what the engine kept, line ends without carriage returns.
    QString expected = QString::fromLatin1(kept.data(), static_cast<qsizetype>(kept.size()));
    expected.remove(QLatin1Char('\r'));
    QCOMPARE(transcript(), expected);
    QVERIFY(transcript().endsWith(QStringLiteral("L419 ") + QString(45, QLatin1Char('x')) + QStringLiteral(" \n")));
    QVERIFY(!transcript().contains(QStringLiteral("L000 ")));
}

// Closing the terminal during DELAY 30 ends the macro: the busy window goes, the macro depth is 0,
// GD is never sent, and a new terminal on the same document starts with an empty transcript.
void TestEmulator::closingTheTerminalEndsItsMacro()
{
    writeFile(QStringLiteral("SLOW.MAC"), "ECHO one\nDELAY 30\nGD\n");
    QtProgress& busy = TerminalUi::of(*m_fx.app).busyWindow();
    typeLine(QStringLiteral("PLAY SLOW"));
    QTRY_COMPARE_WITH_TIMEOUT(busy.window() != nullptr ? busy.window()->textLabel()->text() : QString(),
                              QStringLiteral("Delaying 30 secs"), kWaitMs);
    const qsizetype sent = simLog().size();
    QPointer<CEmulatorFrame> terminal(m_terminal);
    QVERIFY(m_terminal->close());
    QTRY_VERIFY(terminal.isNull());
    m_terminal = nullptr;
    QVERIFY(busy.window() == nullptr);
    QVERIFY(!TerminalUi::of(*m_fx.app).shared().hasBusyWindow());
    QCOMPARE(TerminalUi::of(*m_fx.app).shared().macroDepth(), 0);
    QTest::qWait(200);
    QCOMPARE(simLog().size(), sent);
    // A new terminal on the document starts afresh.
    m_terminal = openTerminal(m_config);
    QVERIFY(m_terminal != nullptr);
    QCOMPARE(transcript(), QString());
}

// Traced: "EQ" twice keeps one, the empty line is ignored, then "GD" and "EQ" give EQ GD EQ, so
// only a repeat of the newest line is dropped. earlier("PV") walks newest first and keeps "PV" as
// the typed line, which later returns after the newest.
void TestEmulator::historyKeepsRepeatsOnceAndIsBounded()
{
    TerminalUiHistory history;
    QVERIFY(!history.earlier("typed"));
    QVERIFY(!history.later());
    history.add("EQ");
    history.add("EQ");
    history.add("");
    history.add("GD");
    history.add("EQ");
    QCOMPARE(history.size(), std::size_t(3));
    const char* const back[] = {"EQ", "GD", "EQ"};
    for (const char* line : back)
        QCOMPARE(history.earlier("PV"), std::optional<std::string>(line));
    QVERIFY(!history.earlier("PV"));
    QCOMPARE(history.later(), std::optional<std::string>("GD"));
    QCOMPARE(history.later(), std::optional<std::string>("EQ"));
    QCOMPARE(history.later(), std::optional<std::string>("PV"));
    QVERIFY(!history.later());
    // Adding a line ends browsing; the oldest lines go first.
    for (std::size_t i = 0; i < TerminalUiHistory::kMaxLines + 5; ++i)
        history.add("L" + std::to_string(i));
    // After kMaxLines + 5 adds, the newest is L(kMaxLines + 4) and L0 to L4 are gone, leaving L5
    // as the oldest.
    QCOMPARE(history.size(), TerminalUiHistory::kMaxLines);
    QCOMPARE(history.earlier(""), std::optional<std::string>("L" + std::to_string(TerminalUiHistory::kMaxLines + 4)));
    std::optional<std::string> oldest;
    // earlier("") is called until it returns nothing; the last line it returned is the oldest.
    while (const std::optional<std::string> line = history.earlier(""))
        oldest = line;
    QCOMPARE(oldest, std::optional<std::string>("L5"));
}

// Time Stamps is a checkable Options item stored as Terminal/TimeStamps in the profile; while it
// is on, each transcript line begins with "[HH:MM:SS] ".
void TestEmulator::timeStampsOptionPrefixesLinesAndIsRemembered()
{
    QAction* stamps = m_terminal->action(CEmulatorFrame::kCmdTimeStamps);
    QVERIFY(stamps != nullptr);
    QVERIFY(stamps->isCheckable());
    QVERIFY(!stamps->isChecked());
    const auto inOptions = [this, stamps] {
        for (QAction* menu : m_terminal->menuBar()->actions()) {
            if (menu->menu() != nullptr && menu->text() == QStringLiteral("&Options"))
                return menu->menu()->actions().contains(stamps);
        }
        return false;
    };
    QVERIFY(inOptions());

    stamps->trigger();
    QCOMPARE(m_fx.fake->profile.getInt("Terminal", "TimeStamps", 0), 1);
    typeLine(QStringLiteral("pv sy 111"));
    const QString line = QStringLiteral("01PV SY 111") + pad(31) + QStringLiteral(" PV SY 111 0\n");
    // The desktop's own clock: the stamp is the local time of the line.
    QTRY_VERIFY_WITH_TIMEOUT(transcript().endsWith(line), kWaitMs);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\[[0-2]\\d:[0-5]\\d:[0-5]\\d\\] 01PV SY 111 {31} PV SY 111 0\\n$"))
                 .match(transcript())
                 .hasMatch(),
             qPrintable(transcript()));

    // A terminal opened later starts with the option as it was left.
    m_fx.app.reset();
    // Pending deleteLater deletions are run here, so the old application's frames are gone before
    // the new application is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fx.app = std::make_unique<RigTenderApp>(*m_fx.qt);
    m_config = newConfigFrame();
    m_terminal = openTerminal(m_config);
    // The new terminal reads the stored option as checked; unchecking it writes 0, and the next
    // line comes without a stamp.
    QVERIFY(m_terminal->action(CEmulatorFrame::kCmdTimeStamps)->isChecked());
    m_terminal->action(CEmulatorFrame::kCmdTimeStamps)->trigger();
    typeLine(QStringLiteral("pv sy 111"));
    QTRY_COMPARE_WITH_TIMEOUT(transcript(), line, kWaitMs);
    QCOMPARE(m_fx.fake->profile.getInt("Terminal", "TimeStamps", 1), 0);
}

// QTEST_MAIN runs each private slot between init and cleanup.
QTEST_MAIN(TestEmulator)
#include "tst_emulator.moc"
#include "support/Loopback.h"
