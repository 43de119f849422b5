// The terminal engine against the real controller simulator, over loopback TCP
// and its pseudo-terminal: typed lines, rejections, link failures and the
// report capture after "PT".
#include <gtest/gtest.h>

#include <filesystem>


#include "terminal/TerminalCommands.h"
#include "TerminalBench.h"
#include "support/Loopback.h"

namespace rt {
namespace {

using test::TerminalBench;
using test::Transport;

// Transcript lines give the command a 40-column field: "EQ" plus pad(38) fills it, and one blank
// then separates the reply.
std::string pad(std::size_t n) { return std::string(n, ' '); }

// Presses the keys one at a time, as a user types, then Enter.
void typeKeys(TerminalBench& bench, const std::string& keys)
{
    // Each key goes through entryChanged as the whole new entry, the old text plus one character,
    // the way an edit control reports it. Enter arrives the same way, as an appended carriage
    // return.
    for (char c : keys)
        bench.engine.entryChanged(bench.engine.entryText() + c);
    bench.engine.entryChanged(bench.engine.entryText() + "\r");
}

// "EQ" typed by hand fails: the status text is printed and shown in a box.
// Inside a macro the failure is only printed, and the macro goes on.
void expectFailureShown(TerminalBench& bench, const std::string& status)
{
    // Typed by hand, so this failure opens the one box that the later count expects.
    typeKeys(bench, "EQ");
    // Address 01 is the bench default; the status text stands in the reply column.
    const std::string failedLine = "01EQ" + pad(38) + " " + status + "\r\n";
    EXPECT_EQ(bench.window.lines.back(), failedLine);
    EXPECT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{status});
    // The macro repeats the failing EQ and then echoes, showing that the macro continues past the
    // failure.
    bench.type("PLAY " + bench.folder.write("m.mac", "EQ\nECHO next\n"));
    bench.settle();
    // Still one box: the macro's failure added none.
    EXPECT_EQ(bench.fake.prompt.shown.size(), 1u);
    ASSERT_GE(bench.window.lines.size(), 2u);
    EXPECT_EQ(bench.window.lines[bench.window.lines.size() - 2], failedLine);
    // ECHO output fills the command column and leaves the reply empty.
    EXPECT_EQ(bench.window.lines.back(), "next" + pad(38) + " \r\n");
}

// Each TEST_P below runs once for every transport in the instantiation, named by transportName.
class TerminalSim : public ::testing::TestWithParam<Transport> {};

INSTANTIATE_TEST_SUITE_P(Links, TerminalSim,
                         ::testing::Values(Transport::Tcp, Transport::PtyTerminal, Transport::PtyMinicomputer),
                         [](const auto& info) { return std::string(test::transportName(info.param)); });

TEST_P(TerminalSim, TypedLinesCarryTheConfiguredAddress)
{
    // The third argument sets the address, so every line starts "07". Rejection codes appear in
    // decimal with at least two digits, so 4 shows as NO04 and 0x8000 as NO32768.
    TerminalBench bench(GetParam(), {"--reject", "RS=4", "--reject", "RA=5", "--reject", "AR=0x8000", "--flag", "PC=1"}, 7);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    ASSERT_TRUE(bench.linkOpen);
    // Typed lower case, it is sent and shown upper case.
    typeKeys(bench, "eq");
    typeKeys(bench, "pv sy 111");
    typeKeys(bench, "rs");
    typeKeys(bench, "ra");
    typeKeys(bench, "ar");
    bench.engine.menuCommand(18229); // "MR\r ": the blank after the carriage return is dropped
    // The status-bitmap command needs no Enter and shows up as the second EQ line.
    bench.engine.menuCommand(kStatusBitmapCommand); // F4: sent at once
    EXPECT_EQ(bench.engine.transcript(), "07EQ" + pad(38) + " 000800\r\n"
                                         "07PV SY 111" + pad(31) + " PV SY 111 0\r\n"
                                         "07RS" + pad(38) + " NO04 - Flow Active\r\n"
                                         "07RA" + pad(38) + " NO05 - No Transaction Ever Done\r\n"
                                         "07AR" + pad(38) + " NO32768 - Empty Configuration\r\n"
                                         "07MR" + pad(38) + " NO00 - Invalid Command\r\n"
                                         "07EQ" + pad(38) + " 000800\r\n");
    // A rejection never opens a box.
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
    // The simulator's record holds the bare commands, each once and in typed order.
    EXPECT_EQ(bench.simCommands(), (std::vector<std::string>{"EQ", "PV SY 111", "RS", "RA", "AR", "MR", "EQ"}));
}

TEST_P(TerminalSim, PrintedReportIsCapturedToReportFile)
{
    TerminalBench bench(GetParam());
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // Lower-case pt typed by hand is upper-cased and so starts the capture; compare the macro case
    // further down.
    typeKeys(bench, "pt");
    const std::string path = bench.folder.file("REPORT.TXT");
    // The captured file is handed to the shell exactly once, by its full path in the bench folder.
    ASSERT_EQ(bench.fake.shell.opened, std::vector<std::string>{path});
    const std::string report = test::fileText(path);
    ASSERT_FALSE(report.empty());
    // Lines in the file end with bare newlines, and the report ends with a form feed.
    EXPECT_EQ(report.find('\r'), std::string::npos);
    EXPECT_EQ(report.back(), '\f');
    EXPECT_NE(report.find("END OF REPORT\n\f"), std::string::npos);
    // The report stays out of the window: only the PT exchange line is there.
    EXPECT_EQ(bench.window.lines, std::vector<std::string>{"01PT" + pad(38) + " PT\r\n"});
    const auto& messages = bench.window.messages;
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], "Capturing report to file REPORT.TXT... ");
    EXPECT_EQ(messages.back(), "Report captured. ");
    // The capture took the whole report: the next exchange is clean.
    typeKeys(bench, "EQ");
    // A reply of 000000 to the next EQ shows that no report bytes were left unread on the link.
    EXPECT_EQ(bench.window.lines.back(), "01EQ" + pad(38) + " 000000\r\n");
    // After the capture, the link's read timeout must be at the value expected for its transport.
    EXPECT_EQ(bench.connection.protocol()->link().readTimeoutMs(),
              GetParam() == Transport::Tcp ? 3000 : 2142);
}

TEST_P(TerminalSim, ReportGoesToTheLogWhileLogging)
{
    TerminalBench bench(GetParam());
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::string log = bench.folder.file("term.log");
    // With a log open, the report is written into it instead of a capture file.
    bench.type("LOG " + log);
    typeKeys(bench, "PT 2");
    // REPORT.TXT is neither opened by the shell nor given any text.
    EXPECT_TRUE(bench.fake.shell.opened.empty());
    EXPECT_EQ(test::fileText(bench.folder.file("REPORT.TXT")), "");
    // The exchange reads the report before its transcript line is written.
    const std::string text = test::fileText(log);
    const std::string line = "01PT 2" + pad(36) + " PT 2\r\n";
    ASSERT_GT(text.size(), line.size());
    EXPECT_EQ(text.substr(text.size() - line.size()), line);
    // Skips the log's first line, the "Log started" header.
    const std::size_t start = text.find("\r\n") + 2;
    // What lies between the header and the final PT line is the report, checked to start with its
    // title.
    const std::string report = text.substr(start, text.size() - line.size() - start);
    EXPECT_EQ(report.rfind("TRANSACTION REPORT\n", 0), 0u) << report;
    EXPECT_EQ(report.find('\r'), std::string::npos);
    EXPECT_EQ(report.back(), '\f');
    EXPECT_NE(report.find("END OF REPORT\n\f"), std::string::npos);
}

TEST(TerminalSimTcp, LowerCasePtFromAMacroIsNotCaptured)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // Macro lines are sent as written, so lower-case pt is neither upper-cased nor captured, and
    // the controller rejects it.
    const std::string macro = bench.folder.write("pt.mac", "pt\n");
    bench.type("PLAY " + macro);
    bench.settle();
    EXPECT_EQ(bench.window.lines.back(), "01pt" + pad(38) + " NO00 - Invalid Command\r\n");
    EXPECT_FALSE(std::filesystem::exists(bench.folder.file("REPORT.TXT")));
}

TEST(TerminalSimTcp, ControllerTextIsNeverAFormat)
{
    // The canned RS reply holds printf conversion specifications; they must reach both the window
    // and the log verbatim.
    TerminalBench bench(Transport::Tcp, {"--answer", "RS=50% %s %n %d"});
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::string log = bench.folder.file("pct.log");
    bench.type("LOG " + log);
    typeKeys(bench, "RS");
    const std::string line = "01RS" + pad(38) + " 50% %s %n %d\r\n";
    EXPECT_EQ(bench.window.lines.back(), line);
    const std::string text = test::fileText(log);
    EXPECT_EQ(text.substr(text.size() - line.size()), line);
}

TEST(TerminalSimTcp, EnterOnShortLinesSendsNothing)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // Enter on an empty entry does nothing.
    typeKeys(bench, "");
    EXPECT_EQ(bench.engine.entryText(), "");
    // A one-key line is upper-cased and kept with the caret after it; its Enter sends nothing.
    typeKeys(bench, "x");
    EXPECT_EQ(bench.engine.entryText(), "X");
    EXPECT_EQ(bench.window.caret, 1u);
    // Clearing the entry leaves the transcript empty: nothing was exchanged.
    bench.engine.entryChanged("");
    EXPECT_EQ(bench.engine.transcript(), "");
    // The next line is answered, so the controller has seen all that came before it.
    typeKeys(bench, "eq");
    // Only this exchange appears and the simulator saw only EQ, so nothing from before was sent.
    EXPECT_EQ(bench.window.lines, std::vector<std::string>{"01EQ" + pad(38) + " 000000\r\n"});
    EXPECT_EQ(bench.simCommands(), std::vector<std::string>{"EQ"});
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

// Line keywords belong to macro files: typed by hand they are host commands.
TEST(TerminalSimTcp, LineKeywordsTypedByHandAreHostCommands)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::vector<std::string> typed{"SHELL touch x", "GOTO START", "IF AU", "LET A=1", "ENDIF", "LEVEL 3", "goto start"};
    std::vector<std::string> expected;
    for (const std::string& line : typed) {
        bench.type(line);
        // Each line is padded to the 40-column field: "SHELL touch x" has 13 characters and gets
        // 27 blanks.
        expected.push_back("01" + line + pad(40 - line.size()) + " NO00 - Invalid Command\r\n");
    }
    EXPECT_EQ(bench.window.lines, expected);
    EXPECT_EQ(bench.simCommands(), typed);
    // No shell command ran and no log opened, so none of the keywords acted locally.
    EXPECT_TRUE(bench.fake.shell.commands.empty());
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
    EXPECT_FALSE(bench.shared.log().IsOpen());
}

TEST(TerminalSimTcp, LogWithAndWithoutAName)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // With no log open and no name given, LOG shows an error box and opens nothing.
    bench.type("LOG");
    EXPECT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{"Error: Must specify log file name"});
    EXPECT_FALSE(bench.shared.log().IsOpen());
    const std::string log = bench.folder.file("wire.log");
    bench.type("LOG " + log);
    EXPECT_EQ(bench.window.messages.back(), "Logging... type LOG with no arguments to close log file");
    typeKeys(bench, "EQ");
    // A name while a log is open only closes it.
    const std::string other = bench.folder.file("other.log");
    // The name is ignored and other.log is never created.
    bench.type("LOG " + other);
    EXPECT_EQ(bench.window.messages.back(), "Ready");
    EXPECT_FALSE(bench.shared.log().IsOpen());
    EXPECT_FALSE(std::filesystem::exists(other));
    // Sent after the close, so it is missing from the log.
    bench.type("PV SY 111");
    const std::string text = test::fileText(log);
    EXPECT_EQ(text.rfind("Log started ", 0), 0u);
    // After the header, the log holds only the EQ exchange made while it was open.
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), "01EQ" + pad(38) + " 000000\r\n");
    // The keywords reach no controller.
    EXPECT_EQ(bench.simCommands(), (std::vector<std::string>{"EQ", "PV SY 111"}));
    // The single box is the missing-name error from the first LOG.
    EXPECT_EQ(bench.fake.prompt.shown.size(), 1u);
}

TEST(TerminalSimTcp, LongRepliesTrimTheTranscriptToItsLast20000)
{
    // Ties the numbers below to the engine's trim limit and to the size it keeps.
    static_assert(kTranscriptLimit == 20256 && kTranscriptKeep == 20000);
    // A 400-character reply: "R", 398 dots and "%".
    const std::string reply = "R" + std::string(398, '.') + "%";
    TerminalBench bench(Transport::Tcp, {"--answer", "RS=" + reply});
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // 445 characters a line: the 46th line passes the limit, and every line after it.
    EXPECT_EQ(test::enterUntilTrimmed(bench, [&](int) { typeKeys(bench, "RS"); }, 3, 48), 3);
    // The window keeps all 48 lines while the transcript is trimmed.
    EXPECT_EQ(bench.window.lines.size(), 48u);
    EXPECT_EQ(bench.window.lines.back(), "01RS" + pad(38) + " " + reply + "\r\n");
    EXPECT_EQ(bench.simCommands(), std::vector<std::string>(bench.window.lines.size(), "RS"));
}

TEST(TerminalSimTcp, ReceiveFailureShowsTheStatusText)
{
    TerminalBench bench(Transport::Tcp, {"--drop-after", "1"});
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // A short read timeout, so the failing exchange ends quickly.
    bench.connection.protocol()->link().setReadTimeoutMs(300);
    typeKeys(bench, "EQ");
    expectFailureShown(bench, "Timeout waiting for response");
}

TEST(TerminalSimTcp, SendFailureShowsTheStatusText)
{
    // No simulator is started for this bench.
    TerminalBench bench;
    bench.connection.setLinkSettings(0, test::kLoopback);
    // Nothing listens on this loopback port, so opening the link fails.
    bench.connection.setTcpPort(test::unusedLoopbackPort());
    // The protocol is built regardless; the failure comes when the helper's EQ is sent.
    bench.connection.BuildProtocol();
    ASSERT_NE(bench.connection.protocol(), nullptr);
    expectFailureShown(bench, "Cannot open Communications Port");
}

} // namespace
} // namespace rt

namespace rt {
namespace {

TEST(TerminalSimTcp, TimeStampsPrefixTranscriptAndLogOnlyWhenAsked)
{
    // Keeps TZ, if set, so it can be restored or unset afterwards; UTC makes the stamp independent
    // of the host's zone.
    const char* tz = std::getenv("TZ");
    const std::optional<std::string> savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    {
        // An inner scope, so the bench is gone before TZ is restored.
        test::TerminalBench bench(test::Transport::Tcp);
        ASSERT_TRUE(bench.started) << bench.sim.error();
        // Stamps are off by default.
        EXPECT_FALSE(bench.engine.timeStamps());
        const std::string log = bench.folder.file("stamped.log");
        bench.type("LOG " + log);
        bench.type("EQ");
        // Only the exchange made while stamps are on gets the "[HH:MM:SS] " prefix, in both the
        // transcript and the log.
        bench.engine.setTimeStamps(true);
        bench.fake.clock.wallTime += 3661; // 17:01:01
        bench.type("EQ");
        bench.engine.setTimeStamps(false);
        bench.type("EQ");
        bench.type("LOG");
        const std::string plain = "01EQ" + std::string(38, ' ') + " 000000\r\n";
        EXPECT_EQ(bench.engine.transcript(), plain + "[17:01:01] " + plain + plain);
        const std::string text = test::fileText(log);
        EXPECT_EQ(text.substr(text.find("\r\n") + 2), plain + "[17:01:01] " + plain + plain);
    }
    // Puts back the saved TZ, or removes it if none was set, and reloads the zone.
    if (savedTz)
        ::setenv("TZ", savedTz->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace rt
