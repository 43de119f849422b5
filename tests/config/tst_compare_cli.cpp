// rigtender-cli diff, check-rules and dump --changed-only, on files and against
// the real simulator.
#include <gtest/gtest.h>

#include "support/CliRunner.h"
#include "tst_transfer_bench.h"

namespace rt {
namespace {

using test::CliRun;
using test::countOf;
using test::countStarting;
using test::runCli;
using test::TransferBench;

#ifdef RT_CLI_PATH
// Runs the CLI binary as a separate process. This fixture exists only when the build provides its
// path.
class CompareCli : public ::testing::Test {
protected:
    // Each call gives a path that does not exist yet inside the fixture's temporary folder.
    std::string file(const std::string& name) { return m_folder.freshFile(name); }
    // A new file with the values given as (mnemonic, code, value) words.
    std::string fileWith(const std::string& name, const std::vector<std::vector<std::string>>& values)
    {
        const std::string path = file(name);
        // Every file starts from `new` with a TCP link to the loopback address, so the files
        // differ only in the codes set below.
        EXPECT_EQ(runCli({"new", path, "--tcp", "127.0.0.1"}).exitCode, 0);
        for (const auto& value : values) {
            std::vector<std::string> words{"set", path};
            // Each inner vector is appended after `set <path>` word for word, so extra words such
            // as `--level 2` pass through unchanged.
            words.insert(words.end(), value.begin(), value.end());
            EXPECT_EQ(runCli(words).exitCode, 0) << ::testing::PrintToString(words);
        }
        return path;
    }

private:
    test::TempFolder m_folder{"comparecli"};
};

TEST_F(CompareCli, DiffOfTwoFilesPrintsTheDifferingCodesInChainOrder)
{
    const std::string a = fileWith("a.ml", {{"SY", "502", "77.5", "--level", "2"}, {"CF", "103", "4"}});
    const std::string b = fileWith("b.ml", {{"SY", "502", "77.5", "--level", "3"}, {"CF", "103", "2"}, {"SY", "112", "ABC"}});

    const CliRun different = runCli({"diff", a, b});
    // Exit code 1 means the compared sides differ.
    EXPECT_EQ(different.exitCode, 1) << different.err;
    EXPECT_EQ(different.out, "Pulse Outputs\tCF 103\t103 Pulse Output Units\t4 MASS\t2 GST\n"
                             "General Purpose\tSY 112\t112 Flow Rate Descriptor\t\tABC\n"
                             "Pressure\tSY 502\t502 Maintenance Pressure\t0077.5 [level 2]\t0077.5 [level 3]\n");
    // Swapping the arguments swaps the value columns. Only the first 52 characters are checked,
    // which ends just after the start of the second value.
    EXPECT_EQ(runCli({"diff", b, a}).out.substr(0, 52), "Pulse Outputs\tCF 103\t103 Pulse Output Units\t2 GST\t4 ");

    const CliRun same = runCli({"diff", a, a});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");

    // A missing file, a missing second side, or both a second file and a controller are usage
    // trouble, which gives exit code 2.
    EXPECT_EQ(runCli({"diff", a, file("missing.ml")}).exitCode, 2);
    EXPECT_EQ(runCli({"diff", a}).exitCode, 2);
    EXPECT_EQ(runCli({"diff", a, b, "--tcp", "127.0.0.1"}).exitCode, 2);
}

TEST_F(CompareCli, DiffAgainstTheControllerAndDumpOfChangedCodesOnly)
{
    TransferBench bench({}, "value SY 502 123.4\nlevel SY 502 3\nvalue CF 103 2\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    // The simulator listens on a port chosen at start-up, so the address has to carry it.
    const std::string address = "127.0.0.1:" + std::to_string(bench.sim.tcpPort());
    const std::string read = file("read.ml");
    ASSERT_EQ(runCli({"read", "--tcp", address, "--all", "-o", read}).exitCode, 0);

    // A file freshly read from the controller compares equal to the controller.
    const CliRun equal = runCli({"diff", read, "--tcp", address});
    EXPECT_EQ(equal.exitCode, 0) << equal.err;
    EXPECT_EQ(equal.out, "");

    ASSERT_EQ(runCli({"set", read, "SY", "502", "100.0", "--level", "2"}).exitCode, 0);
    // CF 104 was never seeded in the simulator, so the controller side shows 0000.
    ASSERT_EQ(runCli({"set", read, "CF", "104", "1500"}).exitCode, 0);
    const CliRun differs = runCli({"diff", read, "--tcp", address});
    EXPECT_EQ(differs.exitCode, 1) << differs.err;
    EXPECT_EQ(differs.out, "Pulse Outputs\tCF 104\t104 Pulse Out 1 Max Frequency\t1500\t0000\n"
                           "Pressure\tSY 502\t502 Maintenance Pressure\t0100.0 [level 2]\t0123.4 [level 3]\n");

    const std::size_t before = bench.wire().size();
    const CliRun dump = runCli({"dump", read, "--tcp", address, "--all", "--changed-only"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto wire = bench.wire();
    // Keeps only the lines sent by the dump, by skipping everything logged before it.
    const std::vector<std::string> sent(wire.begin() + static_cast<std::ptrdiff_t>(before), wire.end());
    // The controller is read first, then only the two changed codes are written.
    EXPECT_GE(countStarting(sent, "PV CF "), 18);
    // Subtracting the connection check's own PC leaves exactly two writes, one per changed code.
    EXPECT_EQ(countStarting(sent, "PC ") - countOf(sent, "PC SY 111 0"), 2);
    EXPECT_EQ(countOf(sent, "PC SY 502 0100.0"), 1);
    EXPECT_EQ(countOf(sent, "XC SY 502 2"), 1);
    EXPECT_EQ(countOf(sent, "PC CF 104 1500"), 1);
    EXPECT_EQ(sent.back(), "LO");
    // After the dump the file and the controller compare equal again.
    EXPECT_EQ(runCli({"diff", read, "--tcp", address}).exitCode, 0);
}

TEST_F(CompareCli, DiffWithAControllerThatDoesNotAnswerIsTrouble)
{
    // With this option the simulator stops answering.
    TransferBench bench({"--drop-after", "0"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    const std::string a = fileWith("a.ml", {});
    const CliRun result = runCli({"diff", a, "--tcp", "127.0.0.1:" + std::to_string(bench.sim.tcpPort())});
    // An unanswered controller is trouble, exit code 2, rather than a difference. Nothing goes to
    // stdout, and the error text goes to stderr.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("rackPilot.net not responding"), std::string::npos) << result.err;
}

TEST_F(CompareCli, CheckRulesPrintsFindingsAndFailsOnErrors)
{
    const std::string clean = fileWith("clean.ml", {{"SY", "701", "1"}, {"SY", "721", "127.0.0.1"}});
    const CliRun passed = runCli({"check-rules", clean});
    EXPECT_EQ(passed.exitCode, 0) << passed.err;
    EXPECT_EQ(passed.out, "");

    // SY 713 is set to 4, the printer port that makes the print-time rule apply. That is why SY
    // 737 is reported here.
    const std::string broken = fileWith("broken.ml", {{"SY", "701", "1"}, {"SY", "721", "127.0.0.0"}, {"SY", "737", "13:00P"}, {"SY", "713", "4"}});
    const CliRun failed = runCli({"check-rules", broken});
    EXPECT_EQ(failed.exitCode, 1);
    // The IP address is shown in its stored integer form, not in dotted form.
    EXPECT_EQ(failed.out, "error\tCommunications\tSY 721\t721 IP Address\t2130706432\t"
                          "Last octet of address must not be zero.\n"
                          "error\tCommunications\tSY 737\t737 Summary Report Print Time\t13:00P\t"
                          "Entry is out of specified range.\n");
    // A missing argument gives exit code 2, but a missing file gives exit code 1. This differs
    // from `diff`, which returns 2 for a missing file.
    EXPECT_EQ(runCli({"check-rules"}).exitCode, 2);
    EXPECT_EQ(runCli({"check-rules", file("missing.ml")}).exitCode, 1);
}
#endif

} // namespace
} // namespace rt
