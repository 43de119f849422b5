// A macro that loops on EQ in the real terminal window against the controller
// simulator: the window keeps handling events between the macro's lines, and
// Esc in the busy window stops the loop.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "AppFixture.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "terminal/TerminalEngine.h"
#include "ui/config/CConfigFrame.h"
#include "ui/terminal/CEmulatorFrame.h"
#include "ui/terminal/CEmulatorView.h"
#include "ui/platform/ProgressWindow.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/terminal/TerminalUi.h"

using namespace rt::ui;

namespace {

constexpr int kWaitMs = 30000;
// Enough rounds to tell a loop that shares the event loop from one that does not.
constexpr int kLoopLines = 25;
constexpr int kTickMs = 5;
// Ticks that saw the transcript grow while the macro ran.
constexpr int kGrowingTicks = 5;

const QString kEqLine = QStringLiteral("01EQ") + QString(38, QLatin1Char(' ')) + QStringLiteral(" 000000");

} // namespace

class TestEmulatorMacro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eqLoopKeepsTheWindowAliveAndStopsWithEsc();

private:
    QStringList simLog() const;
    QStringList transcriptLines() const;
    QPlainTextEdit* entry() const { return m_terminal->view()->entryBox(); }
    void typeLine(const QString& keys);

    test::AppFixture m_fx;
    QString m_oldCurrent;
    CConfigFrame* m_config = nullptr;
    CEmulatorFrame* m_terminal = nullptr;
};

void TestEmulatorMacro::initTestCase()
{
    m_fx.isolate();
    // PLAY finds a macro by its bare name in the current folder.
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_fx.dir.path());
    m_fx.start();
    QVERIFY2(m_fx.startSim(), m_fx.simError().c_str());
    m_config = new CConfigFrame(*m_fx.app, m_fx.fake->platform());
    m_fx.app->addFrame(m_config);
    m_config->prepareNew(m_fx.simLink());
    m_config->connectToController();
    QCOMPARE(m_config->document().onlineState(), int(rt::kStateOnline));
    m_config->action(CConfigFrame::kCmdTerminal)->trigger();
    m_terminal = TerminalUi::of(*m_fx.app).frameFor(*m_config);
    QVERIFY(m_terminal != nullptr);
    m_terminal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_terminal));
}

void TestEmulatorMacro::cleanupTestCase()
{
    m_fx.stop();
    QDir::setCurrent(m_oldCurrent);
}

QStringList TestEmulatorMacro::simLog() const
{
    return m_fx.simLog();
}

QStringList TestEmulatorMacro::transcriptLines() const
{
    return m_terminal->view()->transcriptBox()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestEmulatorMacro::typeLine(const QString& keys)
{
    entry()->setFocus();
    QTest::keyClicks(entry(), keys);
    QTest::keyClick(entry(), Qt::Key_Return);
}

void TestEmulatorMacro::eqLoopKeepsTheWindowAliveAndStopsWithEsc()
{
    {
        QFile macro(m_fx.dir.filePath(QStringLiteral("LOOP.MAC")));
        QVERIFY(macro.open(QIODevice::WriteOnly));
        macro.write("START:\nEQ\nGOTO START\n");
    }
    const rt::MacroInterpreter& macros = m_terminal->view()->engine()->macros();
    QtProgress& busy = TerminalUi::of(*m_fx.app).busyWindow();

    // A timer of the window's own event loop counts its ticks that find the
    // macro running with more lines than the tick before.
    qsizetype lastLines = 0;
    int ticks = 0;
    int growing = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        const qsizetype lines = transcriptLines().size();
        ++ticks;
        growing += macros.runningMacro() != nullptr && lines > lastLines ? 1 : 0;
        lastLines = lines;
    });
    ticker.start(kTickMs);

    // The connection check has talked to the controller already.
    const qsizetype before = simLog().size();
    typeLine(QStringLiteral("PLAY LOOP"));
    QTRY_VERIFY_WITH_TIMEOUT(transcriptLines().size() >= kLoopLines && growing >= kGrowingTicks, kWaitMs);
    QVERIFY2(macros.runningMacro() != nullptr, qPrintable(QStringLiteral("%1 ticks").arg(ticks)));
    QVERIFY(busy.window() != nullptr);
    QCOMPARE(busy.window()->windowTitle(), QStringLiteral("Executing macro...."));
    QCOMPARE(m_terminal->statusBar()->currentMessage(), QStringLiteral("Running macro..."));

    QTest::keyClick(busy.window(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(busy.window() == nullptr, kWaitMs);
    ticker.stop();
    QCOMPARE(m_terminal->statusBar()->currentMessage(), QStringLiteral("Macro aborted by user"));
    QVERIFY(macros.runningMacro() == nullptr);
    QCOMPARE(TerminalUi::of(*m_fx.app).shared().macroDepth(), 0);

    // What was sent: the label line once, then EQ after EQ, and nothing after Esc.
    const QStringList sent = simLog().mid(before);
    QVERIFY(sent.size() >= kLoopLines - 1);
    QCOMPARE(sent.first(), QStringLiteral("START:"));
    QCOMPARE(sent.count(QStringLiteral("EQ")), sent.size() - 1);
    const QStringList shown = transcriptLines();
    QCOMPARE(shown.first(), QStringLiteral("PLAY LOOP") + QString(34, QLatin1Char(' ')));
    QCOMPARE(shown.at(1), QStringLiteral("01START:") + QString(34, QLatin1Char(' ')) + QStringLiteral(" NO00 - Invalid Command"));
    QCOMPARE(shown.last(), kEqLine);
    QCOMPARE(shown.size(), sent.size() + 1);
    QTest::qWait(300);
    QCOMPARE(simLog().size(), before + sent.size());
    QCOMPARE(transcriptLines().size(), shown.size());
    QVERIFY(m_fx.fake->prompt.shown.empty());

    // The terminal takes typed lines again.
    typeLine(QStringLiteral("EQ"));
    QTRY_COMPARE_WITH_TIMEOUT(simLog().size(), before + sent.size() + 1, kWaitMs);
    QTRY_COMPARE(transcriptLines().last(), kEqLine);
}

QTEST_MAIN(TestEmulatorMacro)
#include "tst_emulator_macro.moc"
#include "support/Loopback.h"
