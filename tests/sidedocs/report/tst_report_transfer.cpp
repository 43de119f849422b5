// "&Read Report from rackPilot.net" and "&Dump Report to rackPilot.net" over the shared
// flow, against a real FTP server on loopback, with every text the user sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../transfer/TransferTestSupport.h"
#include "sidedocs/common/SideDocTransfer.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportImage.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

// The same code is used as the server's password and as the access code the fake prompt hands
// back, so the login succeeds.
constexpr const char* kAccess = "31337";

class ReportTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Report files are read and written under CONFIG on the server, so this folder must exist
        // before the server starts.
        fs::create_directory(root.path() / "CONFIG");
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kAccess});
        ASSERT_TRUE(server->isRunning());
        transfer.starter().jobDefaults().port = server->port();
        // A retry delay of 1 keeps any retries short during the test.
        transfer.starter().jobDefaults().retryDelay = 1;
        transfer.starter().setTemporaryFolder(temp.path().string());
        transfer.setPrivateBase(temp.path().string());
        // Both callbacks store their result in finished, which waitForFinish polls. The read
        // reports whether the conversion worked, and the send reports whether the upload worked.
        transfer.onReadFinished = [this](bool converted) { finished = converted; };
        transfer.onSendFinished = [this](bool succeeded) { finished = succeeded; };
        fake.prompt.accessCodes.push_back(kAccess);
    }

    // The chooser records each offered choice text and then returns the given index. Returning
    // std::nullopt is how a test cancels the choice of report type.
    SideDocTransfer::TargetChooser answer(std::optional<std::size_t> index)
    {
        return [this, index](std::span<const SideDocTarget> targets) {
            for (const SideDocTarget& target : targets)
                choices.emplace_back(target.choiceText);
            return index;
        };
    }

    static std::optional<ControllerLink> loopback() { return ControllerLink{true, rt::test::kLoopback}; }

    // Runs the poster's queued work until one of the finish callbacks has stored a result. It
    // returns false if that never happens.
    bool waitForFinish() { return pumpUntil(poster, [this] { return finished.has_value(); }); }

    void addLine(int line, const std::string& text)
    {
        // makeItem is used so that the item has the document's own item class and defaults.
        auto item = report.makeItem();
        item->line = line;
        item->text = text;
        report.insertItem(std::move(item));
    }

    TempFolder root;
    TempFolder temp;
    std::unique_ptr<FtpTestServer> server;
    FakePlatform fake;
    LockedPoster poster;
    Platform platform{fake.prompt, fake.progress, fake.files, fake.profile, fake.shell,
                      fake.status, fake.clock,    fake.pump,  poster};
    CReport report;
    SideDocTransfer transfer{platform, report};
    Strings choices;
    std::optional<bool> finished;
};

TEST_F(ReportTransferTest, DumpAsksTheReportTypeAndSendsTheImageAsTheProveReport)
{
    addLine(0, "Meter proving");
    addLine(2, "Old factor");
    // Index 1 chooses the prove report, so only PROVERPT.CFG may appear on the server.
    ASSERT_TRUE(transfer.send(loopback, answer(1)));
    ASSERT_TRUE(waitForFinish());
    EXPECT_TRUE(*finished);
    EXPECT_EQ(choices, (Strings{"Transaction Report - printed at the end of a transaction (or a reprint is requested)",
                                "Prove Report (used only when proving - includes old/new meter factors)"}));
    FakeProgress scratch;
    // The image is built again from the unchanged report with a separate progress object, so the
    // uploaded bytes can be compared with it byte for byte.
    const ImageResult image = ReportImage::write(report, scratch);
    EXPECT_EQ(fileText((root.path() / "CONFIG" / "PROVERPT.CFG").string()),
              std::string(image.bytes.begin(), image.bytes.end()));
    EXPECT_FALSE(fs::exists(root.path() / "CONFIG" / "TRANSRPT.CFG"));
    EXPECT_EQ(fake.prompt.texts(), (Strings{"Report transfer to rackPilot.net complete."}));
    EXPECT_EQ(fake.progress.createdCaptions, (Strings{"Downloading Report..."}));
    EXPECT_EQ(fake.progress.texts, (Strings{"Processing...", "Downloading image to rackPilot.net..."}));
    EXPECT_EQ(fake.progress.model.high(), static_cast<int>(image.bytes.size()) - 4);
    EXPECT_EQ(fake.status.texts.back(), "report file transfer status: Finished");
    EXPECT_TRUE(fs::is_empty(temp.path())) << "the sent image is gone";
    // The form-feed item added while the image is built is removed afterwards, so the user's items
    // count is still 2.
    EXPECT_EQ(report.items().size(), 2u) << "the form-feed item is not left in the document";
}

TEST_F(ReportTransferTest, DumpWithoutItemsSaysSoAndAsksNothing)
{
    // With no items the send stops before asking for a report type, so the chooser records
    // nothing.
    EXPECT_FALSE(transfer.send(loopback, answer(0)));
    EXPECT_EQ(fake.prompt.texts(), (Strings{"No Entries Defined. Nothing to download."}));
    EXPECT_TRUE(choices.empty());
}

TEST_F(ReportTransferTest, AnItemWithoutRegisterStopsTheDumpBeforeTheUpload)
{
    addLine(0, "Net");
    addLine(1, "Gross");
    report.items()[1]->type = kItemDataValue;
    EXPECT_FALSE(transfer.send(loopback, answer(0)));
    EXPECT_EQ(fake.prompt.texts(),
              (Strings{"The item at Line 2, Col 1 has no data register: choose one before sending."}));
    EXPECT_FALSE(fake.progress.open);
    EXPECT_TRUE(fs::is_empty(temp.path())) << "no image is left behind";
    // Nothing is uploaded: no progress is open, no image file is left, and no connection reaches
    // the server.
    EXPECT_EQ(server->connections(), 0);
}

TEST_F(ReportTransferTest, ReadFillsTheNewReportFromTheTransactionReport)
{
    CReport source;
    source.width = 132;
    auto item = source.makeItem();
    item->text = "Bill of lading";
    source.insertItem(std::move(item));
    FakeProgress scratch;
    const ImageResult image = ReportImage::write(source, scratch);
    // The image is placed as the transaction report on the server, which is what index 0 chooses
    // for the read.
    std::ofstream(root.path() / "CONFIG" / "TRANSRPT.CFG", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.bytes.data()), static_cast<std::streamsize>(image.bytes.size()));
    ASSERT_TRUE(transfer.read(loopback, answer(0)));
    ASSERT_TRUE(waitForFinish());
    EXPECT_TRUE(*finished);
    ASSERT_EQ(report.items().size(), 1u);
    EXPECT_EQ(report.items()[0]->text, "Bill of lading");
    EXPECT_EQ(report.width, 132);
    EXPECT_EQ(report.endWithFormFeed, 1);
    // The read creates its progress caption twice, once for the FTP connection and once for
    // processing the report.
    EXPECT_EQ(fake.progress.createdCaptions, (Strings{"Reading Report...", "Reading Report..."}));
    EXPECT_EQ(fake.progress.texts, (Strings{"Opening FTP Connection to rackPilot ...", "Processing report ..."}));
    EXPECT_TRUE(fake.prompt.shown.empty());
    EXPECT_EQ(fake.status.texts.front(), "report file transfer status: Initializing");
    EXPECT_TRUE(fs::is_empty(temp.path())) << "the temporary file is deleted after the conversion";
}

TEST_F(ReportTransferTest, AReadThatFailsShowsErrorRetrievingReport)
{
    // Index 1 asks for PROVERPT.CFG, which the server does not have, so the read fails and shows
    // the server's error under its own caption.
    ASSERT_TRUE(transfer.read(loopback, answer(1)));
    ASSERT_TRUE(waitForFinish());
    EXPECT_FALSE(*finished);
    ASSERT_EQ(fake.prompt.shown.size(), 1u);
    EXPECT_EQ(fake.prompt.shown[0].text, "Unable to open remote file PROVERPT.CFG");
    EXPECT_EQ(fake.prompt.shown[0].caption, "Error Retrieving Report");
}

TEST_F(ReportTransferTest, ADamagedReportIsRefusedWithItsCrcMessage)
{
    // 120 arbitrary bytes fail the CRC check, so the conversion is refused and the report stays
    // empty.
    std::ofstream(root.path() / "CONFIG" / "TRANSRPT.CFG", std::ios::binary) << std::string(120, 'x');
    ASSERT_TRUE(transfer.read(loopback, answer(0)));
    ASSERT_TRUE(waitForFinish());
    EXPECT_FALSE(*finished);
    EXPECT_EQ(fake.prompt.texts(), (Strings{"CRC of returned report does not match expected value."}));
    EXPECT_TRUE(report.items().empty());
}

TEST_F(ReportTransferTest, CancellingTheReportTypeStopsBeforeTheLinkCheck)
{
    addLine(0, "x");
    // The read asks for the report type first, and the cancelled choice ends it before the link
    // check could show a message.
    EXPECT_FALSE(transfer.read([] { return std::optional<ControllerLink>(); }, answer(std::nullopt)));
    EXPECT_TRUE(fake.prompt.shown.empty()) << "the read asks the report type first";
    // The send checks the link before asking anything, so only its link message is shown, and the
    // two choices come from the read alone.
    EXPECT_FALSE(transfer.send([] { return std::optional<ControllerLink>(); }, answer(0)));
    EXPECT_EQ(fake.prompt.texts(), (Strings{"Either an Ethernet or a SLIP connection is required for this function"}));
    EXPECT_EQ(choices.size(), 2u) << "only the read asked";
}

} // namespace
