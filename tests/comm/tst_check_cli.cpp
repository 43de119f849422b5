// rigtender-cli check against the real simulator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliRunner.h"
#include "support/SimProcess.h"
#include "support/Loopback.h"

namespace rt {
namespace {

using test::CliRun;
using test::SimProcess;

// The "check" command with these options.
CliRun check(std::vector<std::string> options)
{
    // The subcommand is prepended here so each test lists only its options; the vector is taken by
    // value, so the caller's list is left as it was.
    options.insert(options.begin(), "check");
    return test::runCli(options);
}

TEST(CheckCommand, TcpReachesProgramModeAtRevision009)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.error();
    // The simulator chooses its TCP port when it starts, so the address is built from tcpPort()
    // only after start() has succeeded.
    const CliRun run = check({"--tcp", rt::test::loopbackAddress(sim.tcpPort())});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "online-state: 4\nrevision: 0.09\n");
    EXPECT_EQ(run.err, "");
}

TEST(CheckCommand, SerialPseudoTerminalWithMinicomputerFraming)
{
    SimProcess sim;
    // The simulator and the CLI must agree on framing and address; in these tests "--protocol 1"
    // is paired with the simulator's minicomputer framing, and both ends use address 7.
    ASSERT_TRUE(sim.start({"--protocol", "minicomputer", "--address", "7"}, test::kSimPty)) << sim.error();
    const CliRun run = check({"--serial", sim.ptyPath(), "--protocol", "1", "--address", "7", "--settings",
                             "9600,N,8,1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "online-state: 4\nrevision: 0.09\n");
}

TEST(CheckCommand, ReadOnlyOlderControllerAndSkippedTest)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--read-only", "--signature", "14427BCD"}, test::kSimPty)) << sim.error();
    CliRun run = check({"--serial", sim.ptyPath(), "--protocol", "0"});
    EXPECT_EQ(run.exitCode, 0);
    // Signature 14427BCD makes the simulator report revision 0.07. The check still exits 0, but
    // with read-only access the state is 2 instead of 4, and the older-revision notice goes to
    // stderr.
    EXPECT_EQ(run.out, "online-state: 2\nrevision: 0.07\n");
    EXPECT_EQ(run.err, "The rackPilot.net online is an older revision (Rev 0.07). \n"
                       "Not all Rev 0.09 program codes may be supported.\n");
}

TEST(CheckCommand, FailuresAndUsage)
{
    // A device that cannot be opened still prints both result lines, with state 0 and an unknown
    // revision, and exits 1. Exit code 2 is reserved for refusals.
    CliRun run = check({"--serial", "/nonexistent/rigtender-tty"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "online-state: 0\nrevision: unknown\n");

    // Refused before any link is opened, with the setup dialog's text.
    run = check({"--serial", "/dev/null", "--address", "100"});
    // Exit 2 with an empty stdout means the command line was refused before any result was
    // printed.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "rigtender-cli: Communications Error: The rackPilot address 100 cannot be used on a serial "
                       "line.\nSerial unit addresses run from 0 to 99.\n");

    // Each entry is a command line that must be refused: no link, two links, a bare host name,
    // ports 0 and 99999, an address with TCP, protocol 2, address 256, unparsable settings, a
    // stray word and an unknown option.
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {},
             {"--tcp", "127.0.0.1", "--serial", "/dev/null"},
             {"--tcp", "localhost"},
             {"--tcp", "127.0.0.1:0"},
             {"--tcp", "127.0.0.1:99999"},
             {"--tcp", "127.0.0.1", "--address", "3"},
             {"--serial", "/dev/null", "--protocol", "2"},
             {"--serial", "/dev/null", "--address", "256"},
             {"--serial", "/dev/null", "--settings", "fast"},
             {"--serial", "/dev/null", "extra"},
             {"--bogus"},
         }) {
        run = check(words);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(words);
        EXPECT_EQ(run.out, "");
        // rfind with start position 0 can only match at the beginning, so this checks the program
        // prefix of stderr without fixing the rest of the message.
        EXPECT_EQ(run.err.rfind("rigtender-cli: ", 0), 0u) << run.err;
    }
}

} // namespace
} // namespace rt
