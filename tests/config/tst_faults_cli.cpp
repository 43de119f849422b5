// rigtender-cli against controllers that fail: one that stops answering in the
// middle of Read All, a dump or a log walk, one that closes the connection, one
// that sends noise; and saves that cannot complete (full disk, read-only folder).
// Every case checks the message, the exit code, the time taken (generously,
// against hangs) and that no previous file changed.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "MisbehavingController.h"
#include "support/CliRunner.h"
#include "support/SimProcess.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"

namespace rt {
namespace {

using test::CliRun;
using test::fileLines;
using test::fileText;
using test::MisbehavingController;
using test::runCliWithin;
using test::SimProcess;
using test::SmallDisk;
using Words = std::vector<std::string>;

#ifdef RT_CLI_PATH
// Three time-outs of 3 s and the start take well under this on a loaded machine;
// a walk that asked about every remaining code would take many minutes.
constexpr long kLimitMs = 90000;
constexpr const char* kPrevious = "the previous file\n";

class FaultsCli : public ::testing::Test {
protected:
    std::string address(int port) const { return "127.0.0.1:" + std::to_string(port); }

    // A file holding kPrevious, to check that a failure leaves it alone.
    std::string previousFile(const std::string& name) { return m_folder.write(name, kPrevious); }

    // The simulator with a command log.
    bool startSim(SimProcess& sim, Words options, unsigned listeners = test::kSimTcp)
    {
        options.insert(options.end(), {"--log", m_wire});
        return sim.start(options, listeners);
    }

    Words wire() const { return fileLines(m_wire); }

    std::string file(const std::string& name) { return m_folder.freshFile(name); }

    // A document read from a sound simulator, with a value for every code.
    std::string readDocument(const std::string& name)
    {
        SimProcess sim;
        EXPECT_TRUE(sim.start()) << sim.error();
        const std::string path = file(name);
        const CliRun read = runCliWithin({"read", "--tcp", address(sim.tcpPort()), "--all", "-o", path}, kLimitMs);
        EXPECT_EQ(read.exitCode, 0) << read.err;
        return path;
    }

private:
    test::TempFolder m_folder{"faultscli"};
    std::string m_wire = m_folder.freshFile("wire.log");
};

std::string lineBeforeLast(const CliRun& run)
{
    const auto lines = run.errLines();
    return lines.size() < 2 ? std::string() : lines[lines.size() - 2];
}

std::string notWritten(const std::string& path)
{
    return "rigtender-cli: the read was not complete; " + path + " was not written (--keep-partial keeps what was read)";
}

TEST_F(FaultsCli, ControllerStoppingMidReadAllEndsTheReadWithNotResponding)
{
    SimProcess sim;
    ASSERT_TRUE(startSim(sim, {"--drop-after", "40"})) << sim.error();
    const std::string out = previousFile("all.ml");
    const CliRun run = runCliWithin(
        {"read", "--tcp", address(sim.tcpPort()), "--all", "-o", out, "--on-error", "ignore"}, kLimitMs);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_LT(run.elapsedMs, kLimitMs);
    EXPECT_EQ(lineBeforeLast(run), "rackPilot.net not responding");
    EXPECT_EQ(run.errLines().back(), notWritten(out));
    EXPECT_EQ(wire().size(), 43u) << "three requests after the last answer, then nothing";
    EXPECT_EQ(fileText(out), kPrevious);
}

TEST_F(FaultsCli, ControllerClosingMidReadAllEndsTheReadAtOnce)
{
    MisbehavingController controller(MisbehavingController::Kind::CloseAtRequest, 30);
    ASSERT_NE(controller.port(), 0);
    const std::string out = previousFile("closed.ml");
    const CliRun run = runCliWithin(
        {"read", "--tcp", address(controller.port()), "--all", "-o", out, "--on-error", "ignore"}, kLimitMs);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // No time-out is waited for: the closed connection says it all.
    EXPECT_LT(run.elapsedMs, 2500);
    EXPECT_EQ(run.errLines(), (Words{"rackPilot.net not responding", notWritten(out)}));
    EXPECT_EQ(controller.requests(), 30);
    EXPECT_EQ(fileText(out), kPrevious);
}

// A serial line that hangs up in the middle (the controller's end of the
// pseudo-terminal goes away, as with an adapter pulled out) ends the read at
// once, instead of failing each remaining code in turn.
TEST_F(FaultsCli, SerialLineHangingUpMidReadAllEndsTheReadAtOnce)
{
    SimProcess sim;
    ASSERT_TRUE(startSim(sim, {"--protocol", "minicomputer", "--address", "7"}, test::kSimPty)) << sim.error();
    const std::string out = previousFile("hungup.ml");
    std::thread hangUp([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
        while (wire().size() < 40 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sim.stop(SIGKILL);
    });
    const CliRun run = runCliWithin(
        {"read", "--serial", sim.ptyPath(), "--protocol", "1", "--address", "7", "--all", "-o", out, "--on-error",
         "ignore"},
        kLimitMs);
    hangUp.join();
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_LT(run.elapsedMs, kLimitMs);
    EXPECT_EQ(run.errLines(), (Words{"rackPilot.net not responding", notWritten(out)}));
    EXPECT_EQ(fileText(out), kPrevious);
}

// Noise that parses as accepted answers is never taken for values.
TEST_F(FaultsCli, NoiseInsteadOfAnswersIsNeverSaved)
{
    const struct {
        Words options;
        const char* summary; // a pattern
    } cases[] = {{{}, "Protocol error in response"},
                 {{"--on-error", "ignore"}, "([0-9]+) of \\1 program codes could not be read"}};
    for (const auto& c : cases) {
        MisbehavingController controller(MisbehavingController::Kind::Noise);
        ASSERT_NE(controller.port(), 0);
        const std::string out = previousFile("noise.ml");
        Words words{"read", "--tcp", address(controller.port()), "--all", "-o", out};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const CliRun run = runCliWithin(words, kLimitMs);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_LT(run.elapsedMs, kLimitMs);
        EXPECT_TRUE(std::regex_match(lineBeforeLast(run), std::regex(c.summary))) << lineBeforeLast(run);
        EXPECT_EQ(run.errLines().back(), notWritten(out));
        EXPECT_EQ(fileText(out), kPrevious);
    }
}

TEST_F(FaultsCli, ControllerStoppingMidDumpEndsTheDumpWithNotResponding)
{
    const std::string document = readDocument("dump.ml");
    const std::string before = fileText(document);
    SimProcess sim;
    ASSERT_TRUE(startSim(sim, {"--drop-after", "30"})) << sim.error();
    const CliRun run = runCliWithin(
        {"dump", document, "--tcp", address(sim.tcpPort()), "--all", "--on-error", "ignore"}, kLimitMs);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_LT(run.elapsedMs, kLimitMs);
    EXPECT_EQ(run.errLines().back(), "rackPilot.net not responding");
    EXPECT_EQ(wire().size(), 33u);
    EXPECT_EQ(fileText(document), before);
}

TEST_F(FaultsCli, ControllerStoppingMidLogWalkEndsItWithNotResponding)
{
    SimProcess sim;
    ASSERT_TRUE(startSim(sim, {"--transactions", "6", "--drop-after", "9"})) << sim.error();
    const std::string out = file("TransLog.txt");
    const CliRun run = runCliWithin({"log", "transaction", "--tcp", address(sim.tcpPort()), "-o", out}, kLimitMs);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_LT(run.elapsedMs, kLimitMs);
    EXPECT_EQ(run.errLines().back(), "rackPilot.net not responding");
    EXPECT_EQ(wire().size(), 12u);
}

TEST_F(FaultsCli, SetRefusesTextThatIsNotWhollyANumber)
{
    const std::string document = file("numbers.ml");
    ASSERT_EQ(runCliWithin({"new", document}, kLimitMs).exitCode, 0);
    ASSERT_EQ(runCliWithin({"set", document, "SY", "207", "650"}, kLimitMs).exitCode, 0);
    const std::string before = fileText(document);
    for (const char* value : {"abc", "12abc", "", "6 5"}) {
        const CliRun run = runCliWithin({"set", document, "SY", "207", value}, kLimitMs);
        EXPECT_EQ(run.exitCode, 1) << value;
        EXPECT_EQ(run.err, "Please enter a number between 0 and 99999.\n") << value;
        EXPECT_EQ(fileText(document), before) << value;
    }
    EXPECT_EQ(runCliWithin({"get", document, "SY", "207"}, kLimitMs).out, "00650\n");
}

TEST_F(FaultsCli, SetThroughASymbolicLinkChangesTheTargetAndKeepsTheLink)
{
    const std::string target = file("target.ml");
    const std::string link = file("link.ml");
    ASSERT_EQ(runCliWithin({"new", target}, kLimitMs).exitCode, 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    const CliRun run = runCliWithin({"set", link, "SY", "207", "700"}, kLimitMs);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    EXPECT_EQ(runCliWithin({"get", target, "SY", "207"}, kLimitMs).out, "00700\n");
}

TEST_F(FaultsCli, NewRefusesToReplaceAFileWithoutForce)
{
    const std::string existing = previousFile("existing.ml");
    const CliRun refused = runCliWithin({"new", existing}, kLimitMs);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "rigtender-cli: " + existing + " exists; give --force to replace it\n");
    EXPECT_EQ(fileText(existing), kPrevious);
    EXPECT_EQ(runCliWithin({"new", existing, "--force"}, kLimitMs).exitCode, 0);
    EXPECT_EQ(fileText(existing).size(), 114u);
}

// A save that cannot complete says why and keeps the previous file.
TEST_F(FaultsCli, SavesThatCannotCompleteKeepThePreviousFile)
{
    const struct {
        const char* name;
        bool readOnly;
        const char* reason;
    } cases[] = {{"full disk", false, "No space left on device"}, {"read-only folder", true, "Read-only file system"}};
    for (const auto& c : cases) {
        SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << "a small disk needs root";
        const std::string document = disk.file("doc.ml");
        ASSERT_EQ(runCliWithin({"new", document}, kLimitMs).exitCode, 0);
        const std::string before = fileText(document);
        ASSERT_TRUE(c.readOnly ? disk.makeReadOnly() : disk.fill()) << c.name;
        const CliRun run = runCliWithin({"set", document, "SY", "207", "650"}, kLimitMs);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.err, "Unable to save " + document + ": " + document + ": " + c.reason + "\n") << c.name;
        EXPECT_EQ(fileText(document), before) << c.name;
    }
}
#endif

} // namespace
} // namespace rt
