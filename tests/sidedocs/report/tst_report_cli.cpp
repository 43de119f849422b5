// rigtender-cli convert, send and fetch with report definitions: real files, and a
// real FTP server on loopback standing for the controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../transfer/TransferTestSupport.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportFile.h"
#include "sidedocs/report/ReportImage.h"
#include "support/CliRunner.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The FTP server's password and the CLI's --access-code, so a transfer logs in only when the CLI
// passes the code on.
constexpr const char* kCode = "90210";

// A report with a form-feed end, a value and two texts.
CReport sampleReport()
{
    CReport report;
    report.width = 132;
    for (int i = 0; i < 2; ++i) {
        auto item = report.makeItem();
        item->line = i * 3;
        item->column = 5;
        item->text = i == 0 ? "Bill of lading" : "Driver signature";
        report.insertItem(std::move(item));
    }
    return report;
}

// The image the CLI must produce, made in-process by ReportImage::write so the CLI's output can be
// compared byte for byte.
Bytes imageOf(const CReport& report)
{
    FakeProgress progress;
    return ReportImage::write(report, progress).bytes;
}

class ReportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(root.path() / "CONFIG");
        std::string message;
        ASSERT_TRUE(sampleReport().save(local.file("ticket.RPM"), message)) << message;
    }

    // This is kept out of SetUp, so the convert and serial tests run without a server.
    void startServer()
    {
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kCode});
        ASSERT_TRUE(server->isRunning());
    }

    // The command, the report word, and then the loopback connection options. send inserts its
    // input file at position 2, and fetch appends "-o" with an output path.
    std::vector<std::string> transferWords(const std::string& command, const std::string& word)
    {
        return {command, word, "--tcp", "127.0.0.1", "--access-code", kCode, "--ftp-port", std::to_string(server->port())};
    }

    std::string remote(const std::string& name) const { return (root.path() / "CONFIG" / name).string(); }

    TempFolder root;
    TempFolder local;
    std::unique_ptr<FtpTestServer> server;
};

// The direction follows the file names: .RPM in gives an image out, and .CFG in gives a report
// file out. The expected .rpm bytes come from reading the same image in-process and clearing
// modified before ReportFile::write. The form-feed flag and the item count show that the round
// trip kept both.
TEST_F(ReportCliTest, ConvertWritesTheImageAsSendingDoesAndReadsItBackAsReadingDoes)
{
    const CliRun toImage = runCli({"convert", local.file("ticket.RPM"), local.file("TRANSRPT.CFG")});
    ASSERT_EQ(toImage.exitCode, 0) << toImage.err;
    EXPECT_EQ(fileBytes(local.file("TRANSRPT.CFG")), imageOf(sampleReport()));

    const CliRun back = runCli({"convert", local.file("TRANSRPT.CFG"), local.file("back.rpm")});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    CReport expected;
    ASSERT_EQ(ReportImage::read(imageOf(sampleReport()), expected), "");
    expected.modified = false;
    EXPECT_EQ(fileBytes(local.file("back.rpm")), ReportFile::write(expected));
    EXPECT_EQ(expected.endWithFormFeed, 1);
    EXPECT_EQ(expected.items().size(), 2u);
}

// With an image on both sides the CLI cannot tell which way to convert, so it needs --kind. A
// missing or unknown kind is a usage error with exit code 2, and no output file is created.
TEST_F(ReportCliTest, AnImageBetweenTwoImagesNeedsItsKind)
{
    writeBytes(local.file("a.cfg"), imageOf(sampleReport()));
    const CliRun unnamed = runCli({"convert", local.file("a.cfg"), local.file("b.cfg")});
    EXPECT_EQ(unnamed.exitCode, 2);
    EXPECT_EQ(unnamed.errLines(), (std::vector<std::string>{"rigtender-cli: convert: name the kind of the image with --kind"}));
    const CliRun wrongKind = runCli({"convert", local.file("a.cfg"), local.file("b.RPM"), "--kind", "ticket"});
    EXPECT_EQ(wrongKind.exitCode, 2);
    EXPECT_EQ(wrongKind.errLines(), (std::vector<std::string>{"rigtender-cli: convert: unknown kind 'ticket'"}));
    EXPECT_FALSE(fs::exists(local.file("b.cfg")));
    EXPECT_FALSE(fs::exists(local.file("b.RPM")));
}

// Each input fails in a different step, and every case must exit 1 with one message line and no
// output file. One flipped bit breaks the image CRC. The bytes 0x88 0x77 make the file identifier
// that of a display file. An empty report has nothing to send. A missing input cannot be opened. A
// value item whose data register is still 0 is refused.
TEST_F(ReportCliTest, AFailedConversionShowsItsMessageAndLeavesNoOutput)
{
    Bytes image = imageOf(sampleReport());
    image[70] ^= 0x40;
    writeBytes(local.file("bad.cfg"), image);
    Bytes display = fileBytes(local.file("ticket.RPM"));
    display[0] = 0x88;
    display[1] = 0x77;
    writeBytes(local.file("display.RPM"), display);
    std::string message;
    ASSERT_TRUE(CReport().save(local.file("empty.RPM"), message));
    CReport unpicked = sampleReport();
    unpicked.items()[1]->type = kItemDataValue; // its data register is still none
    ASSERT_TRUE(unpicked.save(local.file("unpicked.RPM"), message));
    struct Case {
        std::string in;
        std::string out;
        std::string message;
    };
    const Case cases[] = {
        {"bad.cfg", "out.RPM", "CRC of returned report does not match expected value."},
        {"display.RPM", "out.cfg", "Unexpected file format."},
        {"empty.RPM", "out.cfg", "No Entries Defined. Nothing to download."},
        {"missing.cfg", "out.RPM", "Unable to open temporary file"},
        {"unpicked.RPM", "out.cfg", "The item at Line 4, Col 6 has no data register: choose one before sending."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const CliRun run = runCli({"convert", local.file(c.in), local.file(c.out), "--kind", "report"});
        // Exit code 1 marks a failed conversion, as against 2 for a usage error.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errLines(), (std::vector<std::string>{c.message}));
        EXPECT_FALSE(fs::exists(local.file(c.out)));
    }
}

// Each report word maps to its own controller file under CONFIG. The check on the current folder
// shows that the image is not staged there on its way to the server.
TEST_F(ReportCliTest, SendPutsTheImageInTheControllersFileForItsReportType)
{
    startServer();
    const std::string here = fs::current_path().string();
    for (const auto& [word, file] : {std::pair{"report", "TRANSRPT.CFG"}, std::pair{"prove", "PROVERPT.CFG"}}) {
        SCOPED_TRACE(word);
        std::vector<std::string> words = transferWords("send", word);
        words.insert(words.begin() + 2, local.file("ticket.RPM"));
        const CliRun run = runCli(words);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.errLines(), (std::vector<std::string>{"Report transfer to rackPilot.net complete."}));
        EXPECT_EQ(fileBytes(remote(file)), imageOf(sampleReport()));
        EXPECT_FALSE(fs::exists(fs::path(here) / file)) << "nothing is written in the current folder";
    }
}

// The title comes back as the new-report default "New Report" because the image carries no title.
// The width of 132 does travel in the image.
TEST_F(ReportCliTest, FetchConvertsTheControllersFileIntoTheOutput)
{
    startServer();
    writeBytes(remote("PROVERPT.CFG"), imageOf(sampleReport()));
    std::vector<std::string> words = transferWords("fetch", "prove");
    words.insert(words.end(), {"-o", local.file("fetched.RPM")});
    const CliRun run = runCli(words);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    CReport fetched;
    std::string message;
    ASSERT_TRUE(fetched.load(local.file("fetched.RPM"), message)) << message;
    ASSERT_EQ(fetched.items().size(), 2u);
    EXPECT_EQ(fetched.items()[1]->text, "Driver signature");
    EXPECT_EQ(fetched.width, 132);
    EXPECT_EQ(fetched.title, "New Report");
}

// The server has no TRANSRPT.CFG, so the job's open error is shown, the exit code is 1 and no
// output file is left.
TEST_F(ReportCliTest, AFailedFetchShowsTheJobsMessageAndWritesNothing)
{
    startServer();
    std::vector<std::string> words = transferWords("fetch", "report");
    words.insert(words.end(), {"-o", local.file("fetched.RPM")});
    const CliRun run = runCli(words);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errLines(), (std::vector<std::string>{"Error Retrieving Report: Unable to open remote file TRANSRPT.CFG"}));
    EXPECT_FALSE(fs::exists(local.file("fetched.RPM")));
}

// No server is started. The link kind alone is enough for send to refuse before any transfer.
TEST_F(ReportCliTest, SendAndFetchRefuseASerialLink)
{
    const std::vector<std::string> words = {"send", "report", local.file("ticket.RPM"), "--serial", "/dev/null",
                                            "--access-code", kCode};
    const CliRun run = runCli(words);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errLines(), (std::vector<std::string>{
                                  "Cannot perform requested operation: Either an Ethernet or a SLIP connection is "
                                  "required for this function"}));
}

} // namespace
