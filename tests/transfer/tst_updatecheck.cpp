// "Check for Updates..." against a real FTP server on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TransferTestSupport.h"
#include "transfer/UpdateCheck.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

// The address the shell is expected to open when the user accepts the offer.
constexpr const char* kInstaller = "http://127.0.0.1/rigTender/dist/rigTender for rackPilot.net.msi";
constexpr const char* kLatest = "You are currently running the latest revision of rigTender for rackPilot.net.";

// One scenario: what the server holds, whether it is up at all, how the offer is answered and what
// the user must see.
struct Case {
    const char* name;
    std::optional<std::string> serverRevision; // nothing: no REV.TXT on the server
    bool serverUp;
    // The answer queued for the one question the check may ask.
    Answer answer;
    Strings messages;
    // Whether the shell opens the installer and the check asks the application to quit.
    bool installerStarted;
};

class UpdateCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(UpdateCheckTest, ComparesTheServersRevisionWithThisOne)
{
    const Case& c = GetParam();
    TempFolder root;
    TempFolder work;
    // REV.TXT lives in this folder on the server.
    fs::create_directory(root.path() / "rigTender");
    if (c.serverRevision)
        std::ofstream(root.path() / "rigTender" / "REV.TXT") << *c.serverRevision;
    // A revision file left from an earlier run never counts.
    std::ofstream(work.file("rev.txt")) << "9.99";

    std::unique_ptr<FtpTestServer> server;
    SoftwareServerSettings settings;
    settings.host = "127.0.0.1";
    settings.user = "rigTender";
    // The check logs in with these settings; the test server is started without its own password
    // option.
    settings.password = "4711";
    settings.installerAddress = kInstaller;
    if (c.serverUp) {
        server = std::make_unique<FtpTestServer>(root.path());
        ASSERT_TRUE(server->isRunning());
        settings.port = server->port();
    } else {
        // Nothing listens on this port, so the connection is refused.
        settings.port = unusedLoopbackPort();
    }

    FakePlatform fake;
    fake.prompt.answers.push_back(c.answer);
    int quitRequests = 0;
    // This application runs revision 0.09. The callback counts quit requests, which must come only
    // after the installer is started.
    UpdateCheck(fake.platform(), settings, work.path().string(), 0.09).run([&quitRequests] { ++quitRequests; });

    EXPECT_EQ(fake.prompt.texts(), c.messages);
    // The installer opens only when the offer was accepted.
    EXPECT_EQ(fake.shell.opened, c.installerStarted ? Strings{kInstaller} : Strings{});
    EXPECT_EQ(quitRequests, c.installerStarted ? 1 : 0);
    EXPECT_EQ(fake.progress.createdCaptions, (Strings{"Firmware Upgrade Wizard"}));
    EXPECT_TRUE(fake.progress.smooth);
    EXPECT_FALSE(fake.progress.open);
    // rfind with a start position of 0 tests whether the first message begins with "A newer", so
    // the caption is checked only for the offer.
    if (!c.messages.empty() && c.messages[0].rfind("A newer", 0) == 0) {
        EXPECT_EQ(fake.prompt.shown[0].caption, "rigTender for rackPilot.net Upgrade Wizard");
    }
    if (!c.serverUp) {
        EXPECT_EQ(fake.prompt.shown[0].caption, "rackPilot.net Upgrade Wizard");
    }
}

// The server's "0.10" is shown as "00.10" in the offer.
const char* kOffer = "A newer revision of rigTender (revision 00.10) is now available. Upgrade now?";

INSTANTIATE_TEST_SUITE_P(
    Revisions, UpdateCheckTest,
    ::testing::Values(Case{"Newer", "0.10\r\n", true, Answer::Ok, {kOffer}, true},
                      Case{"NewerDeclined", "0.10", true, Answer::Cancel, {kOffer}, false},
                      Case{"Same", "0.09", true, Answer::Ok, {kLatest}, false},
                      Case{"WithinTolerance", "0.0905", true, Answer::Ok, {kLatest}, false},
                      Case{"Older", "0.08", true, Answer::Ok, {kLatest}, false},
                      Case{"NoRevisionFile", std::nullopt, true, Answer::Ok,
                           {"Error retrieving revision information... aborting"}, false},
                      Case{"ServerDown", "0.10", false, Answer::Ok,
                           {"Unable to open FTP connection to server via Internet"}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Only the first seven bytes count: "0.0912345" is read as "0.09123", giving 0.09123. "1.25 beta"
// gives its leading 1.25, and "abc" gives 0.0. An empty file, like a missing one, gives no value.
TEST(UpdateCheckRevisionFile, TakesTheLeadingNumberOfTheFirstSevenBytes)
{
    TempFolder work;
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"0.10", 0.10}, {"1.25 beta", 1.25}, {"0.0912345", 0.09123}, {"abc", 0.0}, {"", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        // trunc overwrites the file for each case, so no earlier text is left behind.
        std::ofstream(work.file("rev.txt"), std::ios::trunc) << text;
        const std::optional<double> read = UpdateCheck::readRevisionFile(work.file("rev.txt"));
        ASSERT_EQ(read.has_value(), value.has_value()) << text;
        if (value) {
            EXPECT_DOUBLE_EQ(*read, *value) << text;
        }
    }
    EXPECT_FALSE(UpdateCheck::readRevisionFile(work.file("missing.txt")));
}

} // namespace
