// rigtender-cli term against the real simulator over loopback TCP and its
// pseudo-terminal: macros, typed lines from standard input, the answers to the
// terminal's question, the time limit, the exit codes and the log file.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "support/CliRunner.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"

namespace rt {
namespace {

using test::CliRun;
using test::SimProcess;
using Lines = std::vector<std::string>;

#ifdef RT_CLI_PATH

// Runs the rigtender-cli "term" command as a child process, feeding it arguments and standard
// input, against a simulator process. Each test then checks the exit code, standard error and the
// lines on standard output. The expected depth-0 lines are built here with the same column widths
// the terminal uses, so hostLine and keywordLine must follow any change to those widths; deeper
// lines are spelt out by hand. The TermCli fixture starts one TCP simulator per test and prefixes
// every call with "term --tcp" and its port. TermCliLinks starts its own simulators for the serial
// and unreachable cases. The whole suite is compiled only when RT_CLI_PATH is defined.
std::string pad(std::size_t n) { return std::string(n, ' '); }

// A host command's transcript line at depth 0: address, command in 40 columns, reply.
std::string hostLine(const std::string& address, const std::string& command, const std::string& reply)
{
    // For "EQ" at "01": "01EQ", then 38 blanks, then " 000800". The address takes no share of the
    // 40 columns.
    return address + command + pad(40 - command.size()) + " " + reply;
}

// A keyword's transcript line at depth 0: the text in 42 columns (never cut), then
// a blank and the response.
std::string keywordLine(const std::string& text, const std::string& response = {})
{
    // "first" (5 characters) gets 37 blanks. Text of 42 or more characters gets none, so a long
    // PLAY path runs straight into the blank before the response.
    return text + pad(text.size() < 42 ? 42 - text.size() : 0) + " " + response;
}

class TermCli : public ::testing::Test {
protected:
    // The options make the simulator give the replies the tests expect, such as EQ with 000800 and
    // RS refused with NO04. Because the ASSERT sits in SetUp, the test stops before any CLI run if
    // the simulator cannot start, and error() says why.
    void SetUp() override { ASSERT_TRUE(m_sim.start({"--flag", "PC=1", "--reject", "RS=4"})) << m_sim.error(); }

    std::string tcp() const { return "127.0.0.1:" + std::to_string(m_sim.tcpPort()); }
    // "term --tcp ..." with the further words.
    CliRun term(const Lines& words, const std::string& input = {}) const
    {
        // The connection words come first, then the test's options and macro path. TermCliLinks
        // calls runCli directly when it needs a different link.
        Lines all{"term", "--tcp", tcp()};
        all.insert(all.end(), words.begin(), words.end());
        return test::runCli(all, input);
    }

    // Macros and logs are written here, so the PLAY lines in the expected output hold these full
    // paths.
    test::TempFolder folder{"termcli"};

private:
    SimProcess m_sim;
};

TEST_F(TermCli, MacroRunsAsPlayDoesWithNestedIndentation)
{
    // inner.mac is played from inside outer.mac, so its lines print at depth 1: two leading blanks
    // and a command field two characters narrower.
    const std::string inner = folder.write("inner.mac", "EQ\nECHO inside\n");
    const std::string outer =
        folder.write("outer.mac", "ECHO first\nEQ\npv sy 111\nPV SY 111\nRS\nPLAY " + inner + "\nECHO last\n");
    const CliRun run = term({outer});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // At depth 1 the address field shrinks from 40 to 38, so "EQ" gets 36 blanks. "inside" sits in
    // a 40-wide keyword field and gets 34.
    EXPECT_EQ(run.outLines(), (Lines{
                                  keywordLine("PLAY " + outer),
                                  keywordLine("first"),
                                  hostLine("01", "EQ", "000800"),
                                  // a macro line keeps its case: the controller refuses it
                                  hostLine("01", "pv sy 111", "NO00 - Invalid Command"),
                                  hostLine("01", "PV SY 111", "PV SY 111 0"),
                                  hostLine("01", "RS", "NO04 - Flow Active"),
                                  keywordLine("PLAY " + inner),
                                  "  01EQ" + pad(36) + " 000800",
                                  "  inside" + pad(34) + " ",
                                  keywordLine("last"),
                              }));
}

TEST_F(TermCli, StandardInputLinesAreTypedUntilExit)
{
    // "x" and the empty line are too short to send and print nothing. The CR before the LF is
    // dropped. EXIT stops the reading, so the final EQ never goes out.
    const CliRun run = term({}, "eq\nx\n\npv sy 111\r\necho typed\nrs\nEXIT\nEQ\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The seven upper-cased keys of "echo typed" are "ECHO TY". The rest, "ped", keeps its case,
    // so ECHO prints "TYped".
    EXPECT_EQ(run.outLines(), (Lines{
                                  hostLine("01", "EQ", "000800"),
                                  hostLine("01", "PV SY 111", "PV SY 111 0"),
                                  // the first seven keys are upper-cased as they are typed
                                  keywordLine("TYped"),
                                  hostLine("01", "RS", "NO04 - Flow Active"),
                              }));
}

// The report after "PT" goes to REPORT.TXT in the current folder and is named on
// standard error: standard output keeps the transcript alone.
TEST_F(TermCli, ReportCaptureKeepsStandardOutputForTheTranscript)
{
    // The third argument runs the CLI in the test folder, which is where "./REPORT.TXT" is
    // expected.
    const CliRun run = test::runCli({"term", "--tcp", tcp()}, "PT\nEQ\n", folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.outLines(), (Lines{hostLine("01", "PT", "PT"), hostLine("01", "EQ", "000800")}));
    EXPECT_EQ(run.err, "open: ./REPORT.TXT\n");
    const std::string report = test::fileText(folder.file("REPORT.TXT"));
    // rfind at 0 checks that the report begins with its header. No '\r' means its lines end in a
    // bare LF, unlike the CRLF log. A form feed follows the closing line.
    EXPECT_EQ(report.rfind("TRANSACTION REPORT\n", 0), 0u) << report;
    EXPECT_EQ(report.find('\r'), std::string::npos);
    EXPECT_NE(report.find("END OF REPORT\n\f"), std::string::npos);
}

TEST_F(TermCli, LogFileHoldsTheTranscriptUnlessYesClosesItBeforeTheMacro)
{
    const std::string macro = folder.write("m.mac", "ECHO 100% sure\nEQ\n");
    const std::string question = "Terminal Emulator: Logging is enabled. Close logfile before running macro?\n"
                                 "(If the macro contains log commands, select Yes will allow the macro to "
                                 "function as intended)\n";
    // Only the shape of the header's date and time is checked, because the clock is real here.
    // Like every logged line, the header ends in CRLF.
    const std::regex started("Log started [A-Z][a-z]+day, [A-Z][a-z]+ [0-9]{2}, [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n");
    const Lines printed{keywordLine("PLAY " + macro), keywordLine("100% sure"), hostLine("01", "EQ", "000800")};

    // "--no" and no answer must behave alike: the question still goes to standard error, and the
    // log stays open while the macro runs.
    for (const char* answer : {"--no", ""}) {
        const std::string log = folder.freshFile("term.log");
        Lines words{"--log", log, macro};
        if (*answer)
            words.push_back(answer);
        const CliRun run = term(words);
        EXPECT_EQ(run.exitCode, 0) << answer;
        EXPECT_EQ(run.err, question);
        EXPECT_EQ(run.outLines(), printed);
        const std::string text = test::fileText(log);
        std::smatch head;
        // match_continuous anchors the header at the very start of the file. head.length() is then
        // where the transcript begins.
        ASSERT_TRUE(std::regex_search(text, head, started, std::regex_constants::match_continuous)) << text;
        EXPECT_EQ(text.substr(head.length()), printed[0] + "\r\n" + printed[1] + "\r\n" + printed[2] + "\r\n");
    }

    const std::string log = folder.freshFile("term.log");
    // --yes closes the log before the macro runs. The file then holds the header alone, while
    // standard output is unchanged.
    const CliRun run = term({"--log", log, "--yes", macro});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, question);
    EXPECT_EQ(run.outLines(), printed);
    const std::string text = test::fileText(log);
    std::smatch head;
    ASSERT_TRUE(std::regex_search(text, head, started, std::regex_constants::match_continuous)) << text;
    EXPECT_EQ(head.length(), static_cast<long>(text.size()));

    // Typed lines go to the log too, and LOG typed by hand closes it.
    const std::string typedLog = folder.freshFile("typed.log");
    // Only the first EQ reaches the log. LOG with no name closes it, so the second EQ is printed
    // but not written.
    EXPECT_EQ(term({"--log", typedLog}, "EQ\nLOG\nEQ\n").exitCode, 0);
    const std::string typed = test::fileText(typedLog);
    ASSERT_TRUE(std::regex_search(typed, head, started, std::regex_constants::match_continuous)) << typed;
    EXPECT_EQ(typed.substr(head.length()), printed[2] + "\r\n");
}

TEST_F(TermCli, MaxSecondsEndsALoopingMacroOrADelayAsACancel)
{
    using Clock = std::chrono::steady_clock;
    // "START:" goes to the controller like any other line and is refused. GOTO START jumps back,
    // so this macro never ends by itself.
    const std::string loop = folder.write("loop.mac", "START:\nEQ\nGOTO START\n");
    const std::string delay = folder.write("delay.mac", "DELAY 600\nECHO never\n");
    const struct {
        std::string macro;
        Lines first;
    } cases[] = {
        {loop, {keywordLine("PLAY " + loop), hostLine("01", "START:", "NO00 - Invalid Command"),
                hostLine("01", "EQ", "000800")}},
        {delay, {keywordLine("PLAY " + delay), keywordLine("DELAY 600", "Delaying 600 secs")}},
    };
    for (const auto& c : cases) {
        const auto begun = Clock::now();
        // With a one-second limit both macros end as a user cancel with exit code 1. --verbose
        // puts the status messages on standard error.
        const CliRun run = term({"--max-seconds", "1", "--verbose", c.macro});
        // This bound is loose: it only shows that the 600-second delay was not waited out.
        EXPECT_LT(Clock::now() - begun, std::chrono::seconds(60)) << c.macro;
        EXPECT_EQ(run.exitCode, 1) << c.macro;
        const Lines lines = run.outLines();
        ASSERT_GE(lines.size(), c.first.size());
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(c.first.size())), c.first);
        // How many extra EQ lines the loop prints depends on timing. The delay case must print
        // nothing beyond its first lines.
        for (std::size_t i = c.first.size(); i < lines.size(); ++i)
            EXPECT_EQ(lines[i], hostLine("01", "EQ", "000800")) << i;
        ASSERT_FALSE(run.errLines().empty());
        EXPECT_EQ(run.errLines().back(), "Macro aborted by user");
    }
    // Without a limit a short delay runs to its end.
    const std::string shortDelay = folder.write("short.mac", "DELAY 1\nECHO after\n");
    const auto begun = Clock::now();
    const CliRun run = term({"--verbose", shortDelay});
    EXPECT_GE(Clock::now() - begun, std::chrono::seconds(1));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.outLines(), (Lines{keywordLine("PLAY " + shortDelay), keywordLine("DELAY 1", "Delaying 1 secs"),
                                     keywordLine("after")}));
    EXPECT_EQ(run.errLines().back(), "Macro complete");
}

TEST_F(TermCli, MacroErrorsExitWithOne)
{
    const std::string missing = folder.file("nosuch.mac");
    CliRun run = term({missing});
    EXPECT_EQ(run.exitCode, 1);
    // The PLAY line is printed before the file is opened, so it appears even when the file is
    // missing.
    EXPECT_EQ(run.err, "Error executing " + missing + "... File not found\n");
    EXPECT_EQ(run.outLines(), Lines{keywordLine("PLAY " + missing)});

    // GOTO to an unknown label ends the macro there; a nested failure counts too.
    const std::string lost = folder.write("lost.mac", "EQ\nGOTO NOWHERE\nECHO never\n");
    const std::string outer = folder.write("outer.mac", "PLAY " + lost + "\nECHO after\n");
    // The inner macro stops at the unknown label, so "ECHO never" is skipped, but the outer macro
    // still prints "after". The nested failure still gives exit code 1.
    run = term({outer});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.outLines(), (Lines{keywordLine("PLAY " + outer), keywordLine("PLAY " + lost),
                                     "  01EQ" + pad(36) + " 000800", keywordLine("after")}));

    // A macro played from a typed line counts as well.
    run = term({}, "PLAY " + lost + "\nEQ\n");
    // The typed EQ after the failed PLAY still runs, yet the exit code reports the earlier
    // failure.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.outLines().back(), hostLine("01", "EQ", "000800"));
}

TEST(TermCliLinks, SerialUnitAddressAndMissingLinks)
{
    SimProcess sim;
    // The simulator serves the minicomputer protocol at unit 7 on a pseudo-terminal. The CLI's
    // "--protocol 1 --address 7" match it, so the reply line starts with "07".
    ASSERT_TRUE(sim.start({"--protocol", "minicomputer", "--address", "7", "--flag", "PC=1"}, test::kSimPty))
        << sim.error();
    CliRun run = test::runCli({"term", "--serial", sim.ptyPath(), "--protocol", "1", "--address", "7"}, "EQ\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.outLines(), Lines{hostLine("07", "EQ", "000800")});

    // Without a link there is no protocol object: keywords still work.
    run = test::runCli({"term"}, "EQ\nECHO  alone\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "Communications Not Yet configured.\n"
                       "                       Close Terminal Emulator and select "
                       "'Options|Options for this Document...'\n");
    // With no link, EQ prints address 00 and an empty reply. "ECHO  alone" gives "Alone": the
    // seven upper-cased keys are "ECHO  A", and the blanks after the keyword are skipped.
    EXPECT_EQ(run.outLines(), (Lines{hostLine("00", "EQ", ""), keywordLine("Alone")}));

    // A controller that cannot be reached ends the command before anything runs.
    SimProcess gone;
    ASSERT_TRUE(gone.start()) << gone.error();
    const std::string port = std::to_string(gone.tcpPort());
    // A simulator that was started and then stopped leaves a port with nothing listening.
    // Connecting to it fails before anything is printed.
    gone.stop();
    run = test::runCli({"term", "--tcp", "127.0.0.1:" + port}, "EQ\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Cannot open Communications Port\n");
}

TEST(TermCliLinks, UsageErrors)
{
    // The folder does not exist, so the log cannot be created. This is a runtime failure with exit
    // code 1, unlike the usage errors below, which give exit code 2.
    const std::string log = test::tempPath("no-such-folder/term.log");
    const CliRun cannotLog = test::runCli({"term", "--log", log}, "EQ\n");
    EXPECT_EQ(cannotLog.exitCode, 1);
    EXPECT_EQ(cannotLog.err, "rigtender-cli: cannot create the log file " + log + "\n");
    EXPECT_EQ(cannotLog.out, "");

    // Each word list is invalid by itself: two macros, both answers, a zero or non-numeric limit,
    // a TCP address without a port, --log without a path, or an unknown option.
    for (const Lines& words : {Lines{"a.mac", "b.mac"}, Lines{"--yes", "--no"}, Lines{"--max-seconds", "0"},
                               Lines{"--max-seconds", "soon"}, Lines{"--tcp", "localhost"}, Lines{"--log"},
                               Lines{"--bogus"}}) {
        Lines all{"term"};
        all.insert(all.end(), words.begin(), words.end());
        const CliRun run = test::runCli(all);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(words);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("rigtender-cli: ", 0), 0u) << run.err;
    }
}

#endif

} // namespace
} // namespace rt
