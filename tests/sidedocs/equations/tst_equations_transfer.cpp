// Equation sets through the shared side-document flows: rigtender-cli convert,
// send and fetch as programs on real files, a real FTP server on loopback standing
// for the controller, and the dump's progress and messages through the fakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../transfer/TransferTestSupport.h"
#include "EquationSets.h"
#include "catalog/TextSlots.h"
#include "sidedocs/equations/EquationImageWriter.h"
#include "support/CliRunner.h"
#include "util/Crc32.h"

namespace fs = std::filesystem;

namespace rt::equations {
namespace {

using namespace rt::test;
using test::buildSet;
using Bytes = std::vector<std::uint8_t>;

// Access code given on the command line and required by the FTP server as its password.
constexpr const char* kCode = "90210";

CEquationDoc sampleSet()
{
    // A comment line, a temporary, a disabled user line (the trailing true) and a digital output,
    // so conversions can show what survives the round trip.
    return buildSet({{kComment, 1, "bay 3 interlocks"},
                     {kTempBool, 1, "USERBOOL1 AND NOT USERBOOL2"},
                     {kUserBool, 7, "5 IF TEMPBOOL1", true},
                     {kDigOut1 + 2, 1, "USERFLOAT1 > 2.5"}},
                    "Bay 3", false);
}

Bytes imageOf(const CEquationDoc& doc)
{
    // The writer's bytes are the expected content for every conversion and transfer below.
    return EquationImageWriter::write(doc).bytes;
}

class EquationsTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        catalog::prepareTextSlots();
        // The server serves root, so CONFIG/EQUATION.CFG under it is the controller's equation
        // file that send writes and fetch reads.
        fs::create_directory(root.path() / "CONFIG");
        std::string message;
        ASSERT_TRUE(sampleSet().save(local.file("bay3.EQM"), message)) << message;
    }

    void startServer()
    {
        // The server accepts only kCode as its password, the same code that transferWords passes.
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kCode});
        ASSERT_TRUE(server->isRunning());
    }

    std::vector<std::string> transferWords(const std::string& command)
    {
        // Callers insert the local file after "equations" for send, or append -o and a path for
        // fetch.
        return {command, "equations", "--tcp", "127.0.0.1", "--access-code", kCode, "--ftp-port",
                std::to_string(server->port())};
    }

    std::string remote() const { return (root.path() / "CONFIG" / "EQUATION.CFG").string(); }

    TempFolder root;
    TempFolder local;
    std::unique_ptr<FtpTestServer> server;
};

TEST_F(EquationsTransferTest, ConvertBothWays)
{
    const CliRun toImage = runCli({"convert", local.file("bay3.EQM"), local.file("EQUATION.CFG")});
    ASSERT_EQ(toImage.exitCode, 0) << toImage.err;
    EXPECT_EQ(fileBytes(local.file("EQUATION.CFG")), imageOf(sampleSet()));

    // --kind equations names what the image file being read back holds.
    const CliRun back =
        runCli({"convert", local.file("EQUATION.CFG"), local.file("back.eqm"), "--kind", "equations"});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    CEquationDoc read;
    std::string message;
    ASSERT_TRUE(read.load(local.file("back.eqm"), message)) << message;
    ASSERT_EQ(read.size(), 3u); // the comment stays behind
    EXPECT_EQ(read.line(0).text, "TEMPBOOL1 = USERBOOL1 AND NOT USERBOOL2");
    EXPECT_EQ(read.line(1).text, "USERBOOL7 = 5 IF TEMPBOOL1");
    EXPECT_TRUE(read.line(1).disabled);
    EXPECT_EQ(read.line(2).text, "DIGOUT3 = USERFLOAT1 > 2.5");
}

TEST_F(EquationsTransferTest, FailedConversionsShowTheirMessageAndLeaveNoOutput)
{
    Bytes image = imageOf(sampleSet());
    // Flipping one bit inside the image makes the stored CRC disagree with the content.
    image[40] ^= 0x40;
    writeBytes(local.file("bad.cfg"), image);
    std::string message;
    ASSERT_TRUE(buildSet({{kComment, 1, "only a note"}}).save(local.file("notes.EQM"), message));
    ASSERT_TRUE(CEquationDoc().save(local.file("empty.EQM"), message));
    struct Case {
        std::string in;
        std::string out;
        std::string message;
    };
    const Case cases[] = {
        {"bad.cfg", "out.EQM", "CRC of returned equation set does not match expected value."},
        {"notes.EQM", "out.cfg", "All lines contain comments. Nothing to download."},
        {"empty.EQM", "out.cfg", "No Entries Defined. Nothing to download."},
    };
    // Each failure exits with 1, prints only its message on stderr and creates no output file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const CliRun run = runCli({"convert", local.file(c.in), local.file(c.out), "--kind", "equations"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errLines(), (std::vector<std::string>{c.message}));
        EXPECT_FALSE(fs::exists(local.file(c.out)));
    }
}

TEST_F(EquationsTransferTest, AnUnknownRegisterIsToldAndReadAsKeyZero)
{
    Bytes image = imageOf(buildSet({{kUserBool, 1, "USERBOOL2 AND TRUE"}}));
    image[30 + 10 + 1] = 0x3F; // a group no table has
    // The old four-byte CRC is dropped and the CRC of the changed bytes is appended high byte
    // first, so the image passes the CRC check and only the register lookup fails.
    image.resize(image.size() - 4);
    const std::uint32_t crc = Crc32::of(image);
    for (int shift = 24; shift >= 0; shift -= 8)
        image.push_back(static_cast<std::uint8_t>(crc >> shift));
    writeBytes(local.file("unknown.cfg"), image);
    const CliRun run = runCli({"convert", local.file("unknown.cfg"), local.file("unknown.EQM"), "--kind", "equations"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.errLines(), (std::vector<std::string>{"Register referenced by equation line not found"}));
    CEquationDoc read;
    std::string message;
    ASSERT_TRUE(read.load(local.file("unknown.EQM"), message)) << message;
    EXPECT_EQ(read.line(0).text, "USERBOOL1 = ??? AND 1");
}

TEST_F(EquationsTransferTest, SendPutsTheImageInTheControllersFile)
{
    startServer();
    std::vector<std::string> words = transferWords("send");
    // The local EQM file goes right after "send equations".
    words.insert(words.begin() + 2, local.file("bay3.EQM"));
    const CliRun run = runCli(words);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The completion message goes to stderr, and the server's file then holds exactly the image.
    EXPECT_EQ(run.errLines(), (std::vector<std::string>{"Equation set transfer to rackPilot.net complete."}));
    EXPECT_EQ(fileBytes(remote()), imageOf(sampleSet()));
}

TEST_F(EquationsTransferTest, ASetOfCommentsOnlyIsNotSent)
{
    startServer();
    std::string message;
    ASSERT_TRUE(buildSet({{kComment, 1, "a"}, {kComment, 1, "b"}}).save(local.file("notes.EQM"), message));
    std::vector<std::string> words = transferWords("send");
    words.insert(words.begin() + 2, local.file("notes.EQM"));
    const CliRun run = runCli(words);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errLines(), (std::vector<std::string>{"All lines contain comments. Nothing to download."}));
    // A refused set leaves the controller's file uncreated.
    EXPECT_FALSE(fs::exists(remote()));
}

TEST_F(EquationsTransferTest, FetchConvertsTheControllersFile)
{
    startServer();
    // Places the image where the controller keeps it before fetching.
    writeBytes(remote(), imageOf(sampleSet()));
    std::vector<std::string> words = transferWords("fetch");
    words.insert(words.end(), {"-o", local.file("fetched.EQM")});
    const CliRun run = runCli(words);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    CEquationDoc fetched;
    std::string message;
    ASSERT_TRUE(fetched.load(local.file("fetched.EQM"), message)) << message;
    ASSERT_EQ(fetched.size(), 3u);
    EXPECT_EQ(fetched.line(2).text, "DIGOUT3 = USERFLOAT1 > 2.5");
}

TEST_F(EquationsTransferTest, AFailedFetchShowsTheJobsMessageAndWritesNothing)
{
    startServer();
    std::vector<std::string> words = transferWords("fetch");
    words.insert(words.end(), {"-o", local.file("fetched.EQM")});
    // No EQUATION.CFG is on the server, so the fetch fails with the job's message and no local
    // file is written.
    const CliRun run = runCli(words);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errLines(),
              (std::vector<std::string>{"Error retrieving equation set: Unable to open remote file EQUATION.CFG"}));
    EXPECT_FALSE(fs::exists(local.file("fetched.EQM")));
}

TEST_F(EquationsTransferTest, MakingTheImageStepsOncePerByteAndStopsOnCancel)
{
    CEquationDoc doc = sampleSet();
    FakeProgress progress;
    // With a progress that never cancels, the image matches the writer's, and the position ends at
    // the byte count, one step per byte.
    const ImageResult made = doc.makeImage(equationsKind().targets.front(), progress);
    ASSERT_EQ(made.status, ImageResult::Status::Made);
    EXPECT_EQ(made.bytes, imageOf(sampleSet()));
    EXPECT_EQ(progress.model.position(), static_cast<int>(made.bytes.size()));
    FakeProgress cancelling;
    // Cancelling at the third check stops the build there, after exactly three checks.
    cancelling.cancelAtCheck = 3;
    EXPECT_EQ(doc.makeImage(equationsKind().targets.front(), cancelling).status, ImageResult::Status::Cancelled);
    EXPECT_EQ(cancelling.checks, 3);
}

} // namespace
} // namespace rt::equations
