// rigtender-cli new, read, get, set and dump against the real simulator.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/MlFile.h"
#include "support/CliRunner.h"
#include "tst_transfer_bench.h"
#include "util/AtomicFile.h"

namespace rt {
namespace {

using test::CliRun;
using test::countOf;
using test::countStarting;
using test::fileText;
using test::writeText;
using test::runCli;
using test::TransferBench;

#ifdef RT_CLI_PATH
// Fixture for the command-line tests. Each test draws its document paths from its own temporary
// folder. The tests below expect no file to exist yet at a path they are given, since the refused
// new and the kept partial read both check for that.
class DocumentCli : public ::testing::Test {
protected:
    std::string file(const std::string& name) { return m_folder.freshFile(name); }

private:
    test::TempFolder m_folder{"documentcli"};
};

TEST_F(DocumentCli, NewWritesTheLinkItNamesWithoutContactingAnything)
{
    // Three documents are made with new: one with no link options, one naming a TCP host, and one
    // naming a serial port and unit address. No simulator is started, so new must write them
    // without contacting anything.
    const std::string plain = file("plain.ml");
    const std::string tcp = file("tcp.ml");
    const std::string com = file("com.ml");
    EXPECT_EQ(runCli({"new", plain}).exitCode, 0);
    EXPECT_EQ(runCli({"new", tcp, "--tcp", "127.1.2.3"}).exitCode, 0);
    EXPECT_EQ(runCli({"new", com, "--com", "4", "--address", "17"}).exitCode, 0);
    const struct {
        std::string path;
        std::uint32_t port;
        std::uint32_t address;
    } cases[] = {{plain, 1, 1}, {tcp, 0, 0x7F010203u}, {com, 4, 17}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(c.path, bytes));
        // Every new document is 114 bytes. The port is read back as a little-endian 16-bit value
        // from bytes 94 and 95, and the address as a little-endian 32-bit value from bytes 98 to
        // 101.
        ASSERT_EQ(bytes.size(), 114u);
        EXPECT_EQ(bytes[94] | bytes[95] << 8, static_cast<int>(c.port));
        EXPECT_EQ(bytes[98] | bytes[99] << 8 | bytes[100] << 16 | static_cast<std::uint32_t>(bytes[101]) << 24,
                  c.address);
    }
    using Words = std::vector<std::string>;
    // Each of these is a usage error with exit code 2: a port after the TCP host, serial port 100,
    // TCP together with a serial port, a unit address with TCP, and new with nothing after it.
    for (const Words& bad : {Words{"--tcp", "127.1.2.3:99"}, Words{"--com", "100"}, Words{"--tcp", "127.0.0.4", "--com", "2"},
                             Words{"--tcp", "127.0.0.4", "--address", "3"}, Words{}}) {
        Words words{"new"};
        // The empty case gets no file name either, so that case runs new with no arguments at all.
        if (!bad.empty())
            words.push_back(file("bad.ml"));
        words.insert(words.end(), bad.begin(), bad.end());
        EXPECT_EQ(runCli(words).exitCode, 2) << ::testing::PrintToString(bad);
    }
    // As the communications setup dialog refuses it, and nothing is written.
    const std::string refused = file("refused.ml");
    // Address 150 on a serial line is refused before anything is written. 99, the top of the range
    // the message names, is accepted on the same path.
    const CliRun far = runCli({"new", refused, "--com", "1", "--address", "150"});
    EXPECT_EQ(far.exitCode, 2);
    EXPECT_EQ(far.err, "rigtender-cli: Communications Error: The rackPilot address 150 cannot be used on a serial "
                       "line.\nSerial unit addresses run from 0 to 99.\n");
    EXPECT_FALSE(std::filesystem::exists(refused));
    EXPECT_EQ(runCli({"new", refused, "--com", "1", "--address", "99"}).exitCode, 0);
}

TEST_F(DocumentCli, ReadGetSetAndDumpAgainstTheSimulator)
{
    // The simulator starts with the values and the SY 502 level given in these lines, and the
    // reads and gets below expect exactly them.
    TransferBench bench({}, "value SY 502 123.4\nlevel SY 502 3\nvalue CF 103 2\nvalue 04 002 BIODIESEL\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    const std::string address = rt::test::loopbackAddress(bench.sim.tcpPort());
    const std::string all = file("all.ml");

    // Reads every folder into all.ml over TCP on the simulator's loopback port.
    const CliRun read = runCli({"read", "--tcp", address, "--all", "-o", all});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // The count of PV requests on the wire must equal the number of entries in the bench's
    // document plus one.
    EXPECT_EQ(countStarting(bench.wire(), "PV "), bench.document->entryCount() + 1);

    // get prints values in the form the document holds them. Numbers keep their fixed width and
    // decimals, so 123.4 prints as 0123.4. List codes print as number and option name, and text
    // prints unchanged. An unknown code number is a usage error.
    EXPECT_EQ(runCli({"get", all, "SY", "502"}).out, "0123.4\n");
    EXPECT_EQ(runCli({"get", all, "CF", "103"}).out, "2 GST\n");
    EXPECT_EQ(runCli({"get", all, "04", "002"}).out, "BIODIESEL\n");
    EXPECT_EQ(runCli({"get", all, "SY", "999"}).exitCode, 2);

    // Refused sets end with exit code 1 and the edit dialogs' own messages: CF 103 takes 0 to 4,
    // SY 112 takes at most three characters, and SY 101 is read-only.
    const CliRun refused = runCli({"set", all, "CF", "103", "5"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "Please enter a number between 0 and 4.\n");
    const CliRun tooLong = runCli({"set", all, "SY", "112", "ABCD"});
    EXPECT_EQ(tooLong.err, "Please enter no more than 3 characters.\n");
    const CliRun readOnly = runCli({"set", all, "SY", "101", "01/01/25"});
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_EQ(readOnly.err,
              "You can only read this program code.\nUse the SD command in Terminal Emulator to set time/date.\n");
    // Giving --level for a code with no level place is a usage error (exit 2), not a refused value
    // (exit 1).
    EXPECT_EQ(runCli({"set", all, "SY", "164", "2", "--level", "2"}).exitCode, 2) << "164 has no level";
    ASSERT_EQ(runCli({"set", all, "SY", "502", "88.5", "--level", "2"}).exitCode, 0);
    ASSERT_EQ(runCli({"set", all, "SY", "721", "127.0.0.5"}).exitCode, 0);
    EXPECT_EQ(runCli({"get", all, "SY", "502"}).out, "0088.5\n");
    EXPECT_EQ(runCli({"get", all, "SY", "721"}).out, "2130706437\n");

    // Wire length before the dump, so that only the dump's own commands are counted below.
    const std::size_t before = bench.wire().size();
    const CliRun dump = runCli({"dump", all, "--tcp", address, "--folder", "9"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto wire = bench.wire();
    const std::vector<std::string> sent(wire.begin() + static_cast<std::ptrdiff_t>(before), wire.end());
    // The dump sends each value with PC and each level with XC, so the edited SY 502 appears once
    // with 0088.5 and once with level 2.
    EXPECT_EQ(countOf(sent, "PC SY 502 0088.5"), 1);
    EXPECT_EQ(countOf(sent, "XC SY 502 2"), 1);
    // Folder 9 yields eighteen PC commands starting with SY 5 and none for SY 721, so the changed
    // IP address is not sent. The dump's last command is LO.
    EXPECT_EQ(countStarting(sent, "PC SY 5"), 18);
    EXPECT_EQ(countStarting(sent, "PC SY 721"), 0) << "only the folder asked for";
    EXPECT_EQ(sent.back(), "LO");
    // After the dump, the simulator's state holds the level that the dump sent.
    EXPECT_EQ(countOf(bench.stateLines(), "level SY 502 2"), 1);
}

// read --into starts from an existing document and writes the merged result to -o, so codes that
// were not read keep the base file's values.
TEST_F(DocumentCli, ReadIntoACopyKeepsTheFilesOtherValues)
{
    TransferBench bench({}, "value SY 502 5\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    const std::string base = file("base.ml");
    const std::string out = file("out.ml");
    ASSERT_EQ(runCli({"new", base, "--tcp", "127.0.0.1"}).exitCode, 0);
    // CF 104 is set only in the base file, so the 1500 read back from out.ml must come from there.
    ASSERT_EQ(runCli({"set", base, "CF", "104", "1500"}).exitCode, 0);

    // The file names TCP port 7734; the port given here reaches the connection for this run.
    const CliRun read = runCli({"read", "--tcp", rt::test::loopbackAddress(bench.sim.tcpPort()), "--folder", "9",
                                "--into", base, "-o", out});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(runCli({"get", out, "CF", "104"}).out, "1500\n");
    // SY 502 takes the simulator's 5, printed in its fixed form. The base file still has no value
    // for it, which prints as an empty line.
    EXPECT_EQ(runCli({"get", out, "SY", "502"}).out, "0005.0\n");
    EXPECT_EQ(runCli({"get", base, "SY", "502"}).out, "\n") << "the input file is left alone";
}

TEST_F(DocumentCli, OnErrorAnswersTheAbortRetryIgnoreQuestion)
{
    // The controller stops answering before the level of CF 201 (abort, the
    // default) or of CF 203 (ignore: the last code of the folder is counted).
    const struct {
        std::vector<std::string> options;
        const char* answered;
        const char* lastCommand;
        const char* lastText;
    } cases[] = {{{}, "3", "XV CF 201", "Timeout waiting for response"},
                 {{"--on-error", "abort"}, "3", "XV CF 201", "Timeout waiting for response"},
                 {{"--on-error", "ignore"}, "7", "XV CF 203", "1 of 3 program codes could not be read"}};
    // For each case the simulator stops answering after the given number of replies. The read must
    // fail with exit code 1, leave the listed command last on the wire, and keep the output file's
    // previous contents.
    for (const auto& c : cases) {
        TransferBench bench({"--drop-after", c.answered});
        ASSERT_TRUE(bench.started()) << bench.sim.error();
        const std::string out = file("dropped.ml");
        ASSERT_TRUE(writeText(out, "the previous document\n"));
        std::vector<std::string> words{"read", "--tcp", rt::test::loopbackAddress(bench.sim.tcpPort()),
                                       "--folder", "2", "-o", out};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const CliRun result = runCli(words);
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_EQ(bench.wire().back(), c.lastCommand);
        // The line before last holds the reason, and only its ending is compared.
        const std::string shown = result.errLines().at(result.errLines().size() - 2);
        EXPECT_EQ(shown.substr(shown.size() - std::string(c.lastText).size()), c.lastText) << shown;
        EXPECT_EQ(result.errLines().back(), "rigtender-cli: the read was not complete; " + out
                                                + " was not written (--keep-partial keeps what was read)");
        EXPECT_EQ(fileText(out), "the previous document\n") << "an incomplete read replaces no file";
    }
}

TEST_F(DocumentCli, KeepPartialSavesTheIncompleteReadBeside)
{
    TransferBench bench({"--drop-after", "5"}, "value CF 201 7\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    const std::string out = file("kept.ml");
    // The partial name replaces the trailing three characters ".ml" with ".partial.ml", so kept.ml
    // becomes kept.partial.ml. Any file already at that name is removed first, so the checks see
    // only this run's output.
    const std::string partial = out.substr(0, out.size() - 3) + ".partial.ml";
    std::remove(partial.c_str());
    const CliRun result = runCli({"read", "--tcp", rt::test::loopbackAddress(bench.sim.tcpPort()), "--folder", "2",
                                  "-o", out, "--keep-partial"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errLines().back(), "rigtender-cli: the read was not complete; " + partial + " holds what was read");
    EXPECT_NE(::access(out.c_str(), F_OK), 0) << "the name given holds complete reads only";
    // CF 201 was answered before the drop, so the partial file holds the simulator's 7 with its
    // option name.
    EXPECT_EQ(runCli({"get", partial, "CF", "201"}).out, "7 Transaction Reset\n");
    std::remove(partial.c_str());
}

TEST_F(DocumentCli, DumpNeedsProgramModeAccess)
{
    // The simulator is started with --read-only. The dump must then stop with exit code 1 before
    // any PC command for the edited code is sent.
    TransferBench bench({"--read-only"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    const std::string doc = file("ro.ml");
    ASSERT_EQ(runCli({"new", doc}).exitCode, 0);
    ASSERT_EQ(runCli({"set", doc, "SY", "502", "5"}).exitCode, 0);
    const CliRun dump = runCli({"dump", doc, "--tcp", rt::test::loopbackAddress(bench.sim.tcpPort()), "--all"});
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_NE(dump.err.find("without program-mode access"), std::string::npos) << dump.err;
    EXPECT_EQ(countStarting(bench.wire(), "PC SY 502"), 0);
}

TEST_F(DocumentCli, AFileThatIsNotADocumentIsRefused)
{
    const std::string junk = file("junk.ml");
    // 200 bytes of 'j' are not a document, so get refuses the file with exit code 1 and the
    // file-format message.
    ASSERT_TRUE(test::writeText(junk, std::string(200, 'j')));
    const CliRun result = runCli({"get", junk, "SY", "502"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Unexpected file format.\n");
}
#endif

} // namespace
} // namespace rt
