// rigtender-cli convert, send and fetch with display definitions: real files, and a
// real FTP server on loopback standing for the controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../transfer/TransferTestSupport.h"
#include "DisplayTestData.h"
#include "sidedocs/report/ReportFile.h"
#include "support/CliRunner.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Lines = std::vector<std::string>;

namespace {

// The server's password and the --access-code argument, so a send or fetch logs in only with this
// code.
constexpr const char* kCode = "2468";

class DisplayCliTest : public ::testing::Test {
protected:
    // Every test starts with screen.DPM saved from sampleDisplay in the local folder.
    void SetUp() override
    {
        fs::create_directory(root.path() / "CONFIG");
        std::string message;
        ASSERT_TRUE(sampleDisplay().save(local.file("screen.DPM"), message)) << message;
    }

    // Only the transfer tests start a server; the convert tests run without one.
    void startServer()
    {
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kCode});
        ASSERT_TRUE(server->isRunning());
    }

    // Callers insert the document path after "display" for send, or append "-o" and a path for
    // fetch.
    std::vector<std::string> transferWords(const std::string& command)
    {
        return {command, "display", "--tcp", "127.0.0.1", "--access-code", kCode, "--ftp-port",
                std::to_string(server->port())};
    }

    // Where the controller's display image lands under the server root.
    std::string remote() const { return (root.path() / "CONFIG" / "USERDISP.CFG").string(); }

    TempFolder root;
    TempFolder local;
    std::unique_ptr<FtpTestServer> server;
};

// convert goes from a .DPM file to an image, or from an image back to a document. The expected
// file comes from reading the same image, not from sampleDisplay, because an image read back has
// its form-feed flag cleared.
TEST_F(DisplayCliTest, ConvertMakesTheDisplayImageAndTakesItBackWithItsKind)
{
    const CliRun toImage = runCli({"convert", local.file("screen.DPM"), local.file("USERDISP.CFG")});
    ASSERT_EQ(toImage.exitCode, 0) << toImage.err;
    EXPECT_EQ(fileBytes(local.file("USERDISP.CFG")), displayImageOf(sampleDisplay()));

    const CliRun back = runCli({"convert", local.file("USERDISP.CFG"), local.file("back.dpm")});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    CDisplay expected;
    ASSERT_EQ(ReportImage::read(displayImageOf(sampleDisplay()), expected), "");
    EXPECT_EQ(fileBytes(local.file("back.dpm")), ReportFile::write(expected));

    // Without the document's extension on either side, --kind names the image.
    const CliRun named = runCli({"convert", local.file("USERDISP.CFG"), local.file("screen.out"), "--kind", "display"});
    // --kind lets convert read an image even though neither file name has the .DPM extension.
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(fileBytes(local.file("screen.out")), ReportFile::write(expected));
}

// Each failure exits with 1, prints only the display's message and writes no output file. Flipping
// a bit at byte 70 breaks the CRC. An empty display has nothing to send. A report file under a
// .DPM name is refused by its format.
TEST_F(DisplayCliTest, AFailedConversionShowsTheDisplaysMessageAndLeavesNoOutput)
{
    Bytes image = displayImageOf(sampleDisplay());
    image[70] ^= 0x40;
    writeBytes(local.file("bad.cfg"), image);
    std::string message;
    ASSERT_TRUE(CDisplay().save(local.file("empty.DPM"), message));
    ASSERT_TRUE(CReport().save(local.file("ticket.RPM"), message));
    // The file carries a report's identifier under a display's extension.
    writeBytes(local.file("report.DPM"), fileBytes(local.file("ticket.RPM")));
    struct Case {
        std::string in;
        std::string out;
        std::string message;
    };
    const Case cases[] = {
        {"bad.cfg", "out.DPM", "CRC of returned database does not match expected value."},
        {"missing.cfg", "out.DPM", "Unable to open temporary database file"},
        {"empty.DPM", "out.cfg", "No Entries Defined. Nothing to download."},
        {"report.DPM", "out.cfg", "Unexpected file format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const CliRun run = runCli({"convert", local.file(c.in), local.file(c.out), "--kind", "display"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errLines(), (Lines{c.message}));
        EXPECT_FALSE(fs::exists(local.file(c.out)));
    }
}

// send uploads the image of screen.DPM as USERDISP.CFG. fetch brings it back into a .DPM file that
// loads with the second item's reverse video and font.
TEST_F(DisplayCliTest, SendAndFetchMoveUserdispThroughTheControllersServer)
{
    startServer();
    std::vector<std::string> send = transferWords("send");
    send.insert(send.begin() + 2, local.file("screen.DPM"));
    const CliRun sent = runCli(send);
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    EXPECT_EQ(sent.errLines(), (Lines{"Display transfer to rackPilot.net complete."}));
    EXPECT_EQ(fileBytes(remote()), displayImageOf(sampleDisplay()));

    std::vector<std::string> fetch = transferWords("fetch");
    fetch.insert(fetch.end(), {"-o", local.file("fetched.DPM")});
    const CliRun fetched = runCli(fetch);
    ASSERT_EQ(fetched.exitCode, 0) << fetched.err;
    CDisplay back;
    std::string message;
    ASSERT_TRUE(back.load(local.file("fetched.DPM"), message)) << message;
    ASSERT_EQ(back.items().size(), 2u);
    // Item 1 is LOADING, added with reverse video (48) and font 2.
    EXPECT_EQ(displayItemAt(back, 1).attribute, 48);
    EXPECT_EQ(displayItemAt(back, 1).font, 2);
}

// The server has no USERDISP.CFG. The job's message is prefixed with the display's own words, and
// no output file is written.
TEST_F(DisplayCliTest, AFailedFetchNamesTheDisplayAndWritesNothing)
{
    startServer();
    std::vector<std::string> words = transferWords("fetch");
    words.insert(words.end(), {"-o", local.file("fetched.DPM")});
    const CliRun run = runCli(words);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errLines(), (Lines{"Error retrieving display: Unable to open remote file USERDISP.CFG"}));
    EXPECT_FALSE(fs::exists(local.file("fetched.DPM")));
}

} // namespace
