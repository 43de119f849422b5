// "&Read Display from rackPilot.net" and "&Dump Display to rackPilot.net" over the
// shared flow, against a real FTP server on loopback, with every text the user sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../transfer/TransferTestSupport.h"
#include "DisplayTestData.h"
#include "sidedocs/common/SideDocTransfer.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

constexpr const char* kAccess = "4711";

class DisplayTransferTest : public ::testing::Test {
protected:
    // Runs before each test. The CONFIG folder must exist under the server root, because the flow
    // reads and writes CONFIG/USERDISP.CFG there.
    void SetUp() override
    {
        fs::create_directory(root.path() / "CONFIG");
        // The FTP server is started with kAccess as its password. That matches the code later
        // handed to the fake prompt, so the login succeeds.
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kAccess});
        ASSERT_TRUE(server->isRunning());
        aimAtServer(transfer);
        transfer.onSendFinished = [this](bool succeeded) { finished = succeeded; };
        // Queues one answer for the access-code prompt. Each transfer that reaches the prompt
        // takes one, which is why the read-back test queues a second.
        fake.prompt.accessCodes.push_back(kAccess);
    }

    // Used both for the fixture's own transfer and for every flow made by readInto. It points the
    // flow at the loopback server's port and puts temporary and private files into `temp`, which
    // tests later check is empty.
    void aimAtServer(SideDocTransfer& flow)
    {
        flow.starter().jobDefaults().port = server->port();
        flow.starter().jobDefaults().retryDelay = 1;
        flow.starter().setTemporaryFolder(temp.path().string());
        flow.setPrivateBase(temp.path().string());
        // The read result lands in the same `finished` field as the send result set in SetUp, so
        // waitForFinish serves both.
        flow.onReadFinished = [this](bool converted) { finished = converted; };
    }

    // A read into a new, empty display, as "Read Display" makes one.
    std::unique_ptr<SideDocTransfer> readInto(CDisplay& target)
    {
        // Each read gets its own SideDocTransfer bound to the caller's target display, and it
        // talks to the same server as the fixture's transfer.
        auto reading = std::make_unique<SideDocTransfer>(platform, target);
        aimAtServer(*reading);
        return reading;
    }

    // A display has one file on the controller: nothing is ever chosen.
    SideDocTransfer::TargetChooser noChoice()
    {
        // Counts each call in choicesAsked and declines by returning nullopt. The tests assert the
        // count stays 0, proving a display transfer never offers a choice.
        return [this](std::span<const SideDocTarget>) -> std::optional<std::size_t> {
            ++choicesAsked;
            return std::nullopt;
        };
    }

    // The link provider handed to send and read. It yields a loopback ControllerLink, which passes
    // the link check that the serial-link test fails.
    static std::optional<ControllerLink> loopback() { return ControllerLink{true, rt::test::kLoopback}; }

    // Pumps posted work until either callback has set `finished`, and returns pumpUntil's result.
    // The tests assert it is true before reading `finished`.
    bool waitForFinish() { return pumpUntil(poster, [this] { return finished.has_value(); }); }

    // The file on the server side that a dump writes and a read fetches. Its name is the one in
    // the "Unable to open remote file" message.
    fs::path remoteFile() const { return root.path() / "CONFIG" / "USERDISP.CFG"; }

    TempFolder root;
    TempFolder temp;
    std::unique_ptr<FtpTestServer> server;
    FakePlatform fake;
    LockedPoster poster;
    Platform platform{fake.prompt, fake.progress, fake.files, fake.profile, fake.shell,
                      fake.status, fake.clock,    fake.pump,  poster};
    CDisplay display = sampleDisplay();
    SideDocTransfer transfer{platform, display};
    int choicesAsked = 0;
    std::optional<bool> finished;
};

// Sends the sample display, then checks the file on the server byte for byte against
// displayImageOf, along with every prompt, progress and status text in order. No TargetChooser
// call is expected, and the temporary folder must be empty afterwards.
TEST_F(DisplayTransferTest, DumpSendsUserdispWithItsTextsAndNoFormFeed)
{
    ASSERT_TRUE(transfer.send(loopback, noChoice()));
    ASSERT_TRUE(waitForFinish());
    EXPECT_TRUE(*finished);
    EXPECT_EQ(choicesAsked, 0) << "no report type is asked";
    const Bytes image = displayImageOf(display);
    EXPECT_EQ(fileText(remoteFile().string()), std::string(image.begin(), image.end()));
    EXPECT_EQ(fake.prompt.texts(), (Strings{"Display transfer to rackPilot.net complete."}));
    EXPECT_EQ(fake.progress.createdCaptions, (Strings{"Downloading Display..."}));
    EXPECT_EQ(fake.progress.texts, (Strings{"Processing...", "Downloading image to rackPilot.net..."}));
    EXPECT_EQ(fake.status.texts.back(), "display file transfer status: Finished");
    EXPECT_TRUE(fs::is_empty(temp.path())) << "the sent image is gone";
}

// Sends the sample display first, so the read has a USERDISP.CFG to fetch. It then reads it back
// into a new, empty CDisplay and checks item 1's attribute, font and text.
TEST_F(DisplayTransferTest, AReverseVideoItemComesBackFromTheControllerAsItWent)
{
    ASSERT_TRUE(transfer.send(loopback, noChoice()));
    ASSERT_TRUE(waitForFinish());
    ASSERT_TRUE(*finished);
    // Both finish callbacks write the same `finished` field, so it must be cleared before the
    // read, or waitForFinish would return at once on the send's result.
    finished.reset();
    CDisplay target;
    const std::unique_ptr<SideDocTransfer> reading = readInto(target);
    // SetUp queued one access code, and the send used it. The read asks again, so a second code is
    // queued.
    fake.prompt.accessCodes.push_back(kAccess);
    ASSERT_TRUE(reading->read(loopback, noChoice()));
    ASSERT_TRUE(waitForFinish());
    ASSERT_TRUE(*finished);
    ASSERT_EQ(target.items().size(), 2u);
    EXPECT_EQ(displayItemAt(target, 1).attribute, 48);
    EXPECT_EQ(displayItemAt(target, 1).font, 2);
    EXPECT_EQ(displayItemAt(target, 1).text, "LOADING");
    EXPECT_EQ(displayItemAt(target, 0).attribute, 3);
    // fake is shared by both flows, so the captions pile up: the send's caption comes first, then
    // the read's.
    EXPECT_EQ(fake.progress.createdCaptions,
              (Strings{"Downloading Display...", "Reading Display...", "Reading Display..."}));
    EXPECT_EQ(fake.status.texts.back(), "display file transfer status: Finished");
}

// Nothing was sent, so CONFIG holds no USERDISP.CFG. The read fails, reports false, and shows
// exactly one message box.
TEST_F(DisplayTransferTest, AReadThatFailsShowsErrorRetrievingDisplay)
{
    CDisplay target;
    const std::unique_ptr<SideDocTransfer> reading = readInto(target);
    ASSERT_TRUE(reading->read(loopback, noChoice()));
    ASSERT_TRUE(waitForFinish());
    EXPECT_FALSE(*finished);
    ASSERT_EQ(fake.prompt.shown.size(), 1u);
    EXPECT_EQ(fake.prompt.shown[0].text, "Unable to open remote file USERDISP.CFG");
    EXPECT_EQ(fake.prompt.shown[0].caption, "Error retrieving display");
    EXPECT_EQ(fake.progress.texts.front(), "Opening FTP Connection to rackPilot ...");
}

// A 160-byte file of 'x' stands in the remote file's place. The download succeeds, but the content
// fails the CRC check. The target must stay empty and the temporary copy must be deleted.
TEST_F(DisplayTransferTest, ADamagedDisplayIsRefusedWithItsCrcMessage)
{
    std::ofstream(remoteFile(), std::ios::binary) << std::string(160, 'x');
    CDisplay target;
    const std::unique_ptr<SideDocTransfer> reading = readInto(target);
    ASSERT_TRUE(reading->read(loopback, noChoice()));
    ASSERT_TRUE(waitForFinish());
    EXPECT_FALSE(*finished);
    EXPECT_EQ(fake.prompt.texts(), (Strings{"CRC of returned database does not match expected value."}));
    EXPECT_EQ(fake.progress.texts, (Strings{"Opening FTP Connection to rackPilot ...", "Processing display ..."}));
    EXPECT_TRUE(target.items().empty());
    EXPECT_TRUE(fs::is_empty(temp.path())) << "the temporary file is deleted";
}

// Both link providers return an empty optional, so send and read each refuse at once with the same
// message. The one access code queued in SetUp is still unused, and the server saw no connection.
TEST_F(DisplayTransferTest, ASerialLinkIsRefusedBeforeTheAccessCode)
{
    EXPECT_FALSE(transfer.send([] { return std::optional<ControllerLink>(); }, noChoice()));
    EXPECT_FALSE(transfer.read([] { return std::optional<ControllerLink>(); }, noChoice()));
    EXPECT_EQ(fake.prompt.texts(), (Strings{"Either an Ethernet or a SLIP connection is required for this function",
                                            "Either an Ethernet or a SLIP connection is required for this function"}));
    EXPECT_EQ(fake.prompt.accessCodes.size(), 1u) << "the access code was never asked";
    EXPECT_EQ(server->connections(), 0);
}

} // namespace
