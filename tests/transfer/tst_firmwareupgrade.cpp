// The firmware upgrade wizard end to end: the simulator as the controller, one loopback
// FTP server as the maker's software server (anonymous, read-only) and another as the
// controller's FTP server and its RAM executive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TransferTestSupport.h"
#include "support/SimProcess.h"
#include "transfer/FirmwareWizard.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

constexpr std::uint32_t kSignature008 = 0xFB17784Du;
constexpr std::uint32_t kSignature009 = 0xDB104AE8u;
constexpr const char* kAccessCode = "4711";
constexpr const char* kCompleted = "Transfer completed. The rackPilot will be factory initialized. ";
constexpr const char* kOlderController = "The rackPilot.net online is an older revision (Rev 0.08). \n"
                                         "Not all Rev 0.09 program codes may be supported.";
constexpr const char* kLowerQuestion =
    "WARNING... the existing firmware image is newer than the version you are attempting to download. Continue?";

// Truncates or creates the file and writes in binary mode, so image bytes such as carriage returns
// or zeros land on disk unchanged.
void writeFile(const fs::path& path, const std::string& data)
{
    std::ofstream(path, std::ios::binary) << data;
}

// Counts lines equal to `line` in full, not lines that merely contain it. A missing file gives 0,
// because getline fails at once on a stream that did not open.
int linesOf(const std::string& path, const std::string& line)
{
    std::ifstream in(path);
    int count = 0;
    for (std::string text; std::getline(in, text);)
        count += text == line ? 1 : 0;
    return count;
}

// Two loopback FTP servers, the simulator and the fake platform, with one temporary folder for
// each role. start must run before run() or any query helper, since those dereference software,
// controller and connection, which only start creates.
struct WizardRig {
    TempFolder softwareRoot;
    TempFolder controllerRoot;
    TempFolder work;
    TempFolder logs;
    // Built in start, because each needs its root folder to exist first and the test may adjust
    // the tree before starting.
    std::unique_ptr<FtpTestServer> software;
    std::unique_ptr<FtpTestServer> controller;
    SimProcess sim;
    FakePlatform fake;
    std::unique_ptr<Connection> connection;
    std::string image;

    // The software server publishes an image of `signature`; the simulator runs with
    // `simOptions` (no simulator at all when `simRuns` is false).
    void start(std::uint32_t signature, const Strings& simOptions = {}, bool simRuns = true)
    {
        // The image and its information file are published before the software server starts, so
        // the first listing already holds them.
        fs::create_directory(softwareRoot.path() / "rackPilot");
        image = imageWithSignature(signature);
        writeFile(softwareRoot.path() / "rackPilot" / "PILOT.BIN", image);
        // The information file is derived from the image bytes. The wizard checks the download
        // against it, so a mismatch stops the run, as the InformationDoesNotMatch case shows.
        writeFile(softwareRoot.path() / "rackPilot" / "APPINFO.DAT", imageInfoOf(image));
        FtpTestServer::Options anonymous;
        anonymous.anonymous = true;
        software = std::make_unique<FtpTestServer>(softwareRoot.path(), anonymous);
        controller = std::make_unique<FtpTestServer>(controllerRoot.path());
        // ASSERT inside a helper returns only from start; the calling test goes on.
        ASSERT_TRUE(software->isRunning() && controller->isRunning());

        // Server and WebSite both point at the software server. The upgrade address and the
        // controller FTP port both point at the controller server, so the access-code check and
        // the upload reach the same place.
        fake.profile.setString("Update", "Server", loopbackAddress(software->port()));
        fake.profile.setString("Update", "WebSite", loopbackAddress(software->port()));
        fake.profile.setString("Update", "Password", "test@127.0.0.1");
        fake.profile.setString("Update", "UpgradeAddress", loopbackAddress(controller->port()));
        // A port nobody listens on, so the check on whether the upgrade address is in use finds it
        // free.
        fake.profile.setInt("Update", "UpgradeWebPort", unusedLoopbackPort());
        fake.profile.setInt("Update", "ControllerFtpPort", controller->port());

        connection = std::make_unique<Connection>(fake.platform());
        connection->setLinkSettings(0, rt::test::kLoopback);
        // Without the simulator, the connection aims at a port with no listener, so the controller
        // never answers.
        if (simRuns) {
            // --log comes first so the command log that ramExecutiveRequests reads always exists.
            // Per-test options are appended after it.
            Strings options = {"--log", logs.file("commands")};
            options.insert(options.end(), simOptions.begin(), simOptions.end());
            ASSERT_TRUE(sim.start(options)) << sim.error();
            connection->setTcpPort(sim.tcpPort());
        } else {
            connection->setTcpPort(unusedLoopbackPort());
        }
        // Every pump lets a second pass, so the reboot wait ends after three of them.
        fake.pump.onPump = [this] { ++fake.clock.wallTime; };
        // One queued access code. Tests replace this list to give a wrong code or std::nullopt to
        // cancel the prompt.
        fake.prompt.accessCodes.push_back(std::string(kAccessCode));
    }

    // Each call builds a new wizard from settings read at that moment, so profile changes made
    // after start still take effect.
    FirmwareOutcome run() { return FirmwareWizard(fake.platform(), *connection, settings(), work.path().string()).run(); }
    FirmwareSettings settings() { return readFirmwareSettings(fake.profile); }

    // Each "UF" line in the simulator's command log is one request for the RAM executive.
    int ramExecutiveRequests() const { return linesOf(logs.file("commands"), "UF"); }
    std::string uploaded(const char* name) const { return fileText(controllerRoot.file(name)); }
    // Only a store or a delete counts as touching the controller; a log-in or a listing does not.
    bool controllerTouched() const { return controller->count("CMD STOR") + controller->count("CMD DELE") > 0; }
};

TEST(FirmwareWizard, UpgradesAnOlderControllerEndToEnd)
{
    WizardRig rig;
    rig.start(kSignature009, {"--signature", "FB17784D"});
    EXPECT_EQ(rig.run(), FirmwareOutcome::Upgraded);

    // With no answers queued, the prompts expected are the erase warning, the older-controller
    // notice and the completion message, in that order.
    EXPECT_EQ(rig.fake.prompt.texts(), (Strings{FirmwareWizard::kEraseWarning, kOlderController, kCompleted}));
    EXPECT_EQ(rig.fake.prompt.shown.front().caption, "Firmware Upgrade Wizard");
    EXPECT_EQ(rig.fake.prompt.shown.front().style, kMsgOkCancel | kMsgIconWarning);
    EXPECT_EQ(rig.fake.prompt.shown.back().caption, "Firmware Upgraded Successfully");
    // The preparation step shows its text twice before the reboot wait. Comparing the whole list
    // also pins the order of every later step.
    EXPECT_EQ(rig.fake.progress.texts,
              (Strings{"Checking for new releases...", "Getting latest release information...",
                       "Image information retrieved, processing image data...",
                       "Preparing rackPilot.net for upgrade process...",
                       "Preparing rackPilot.net for upgrade process...",
                       "Allowing rackPilot.net to reboot into RAM executive; please wait...",
                       "Erasing existing application memory (flash)...", "Initiating application image download...",
                       "downloading image...", "Allowing rackPilot.net to restart with new image..."}));
    EXPECT_EQ(rig.fake.progress.createdCaptions, (Strings{"Firmware Upgrade Wizard"}));
    EXPECT_TRUE(rig.fake.progress.smooth);
    // By the end the progress window is closed and every wait cursor shown was removed again.
    EXPECT_FALSE(rig.fake.progress.open);
    EXPECT_EQ(rig.fake.prompt.waitDepth, 0);
    EXPECT_GE(rig.fake.prompt.waitCursorShown, 1);

    // The release went to the work folder, and from there to the controller.
    EXPECT_EQ(fileText(rig.work.file("PILOT.BIN")), rig.image);
    EXPECT_EQ(rig.uploaded("PILOT.BIN"), rig.image);
    EXPECT_EQ(rig.uploaded("APPINFO.DAT"), imageInfoOf(rig.image));
    // Exactly one RAM executive request, after which the connection reports offline while the
    // controller restarts.
    EXPECT_EQ(rig.ramExecutiveRequests(), 1);
    EXPECT_EQ(rig.connection->onlineState(), kStateOffline);
    // The access code was tried once at the controller's address, then used for the upload.
    EXPECT_EQ(rig.controller->failedLogins(), 0);
    // One delete on the controller server, and no store on the software server, which is only read
    // from.
    EXPECT_EQ(rig.controller->count("CMD DELE"), 1);
    EXPECT_EQ(rig.software->count("CMD STOR"), 0);
}

// image is the signature published on the software server, controller is the simulator's signature
// as hex text, and answer replies to the prompt after the erase warning. The expected messages are
// those after the erase warning.
struct RevisionCase {
    const char* name;
    std::uint32_t image;
    const char* controller;
    Answer answer;
    FirmwareOutcome outcome;
    Strings messagesAfterCheck;
};

class FirmwareWizardRevisions : public ::testing::TestWithParam<RevisionCase> {};

TEST_P(FirmwareWizardRevisions, ComparesTheImageWithTheControllersRevision)
{
    const RevisionCase& c = GetParam();
    WizardRig rig;
    rig.start(c.image, {"--signature", c.controller});
    // The first answer accepts the erase warning; the second meets whatever the revision check
    // shows next.
    rig.fake.prompt.answers = {Answer::Ok, c.answer};
    EXPECT_EQ(rig.run(), c.outcome);
    Strings expected = {FirmwareWizard::kEraseWarning};
    expected.insert(expected.end(), c.messagesAfterCheck.begin(), c.messagesAfterCheck.end());
    EXPECT_EQ(rig.fake.prompt.texts(), expected);
    const bool upgraded = c.outcome == FirmwareOutcome::Upgraded;
    // When the upgrade does not happen, the controller FTP server gets no connection at all, and
    // the uploaded text compares against empty text.
    EXPECT_EQ(rig.ramExecutiveRequests(), upgraded ? 1 : 0);
    EXPECT_EQ(rig.controllerTouched(), upgraded);
    EXPECT_EQ(rig.controller->connections() > 0, upgraded);
    EXPECT_EQ(rig.uploaded("PILOT.BIN"), upgraded ? rig.image : "");
}

// The lambda names each instance after its case, for example
// Cases/FirmwareWizardRevisions.SameRevisionRefused.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirmwareWizardRevisions,
    ::testing::Values(
        RevisionCase{"SameRevisionRefused", kSignature009, "DB104AE8", Answer::Ok, FirmwareOutcome::Stopped,
                     {"Upgrade aborted... the latest firmware image available is already installed in the "
                      "rackPilot."}},
        RevisionCase{"LowerRevisionDeclined", kSignature008, "DB104AE8", Answer::Cancel, FirmwareOutcome::Stopped,
                     {kLowerQuestion}},
        RevisionCase{"LowerRevisionConfirmed", kSignature008, "DB104AE8", Answer::Ok, FirmwareOutcome::Upgraded,
                     {kLowerQuestion, kCompleted}}),
    [](const ::testing::TestParamInfo<RevisionCase>& info) { return std::string(info.param.name); });

// No --signature, so the simulator keeps its default. The test expects a second prompt, answered
// Cancel, and checks only its caption and style.
TEST(FirmwareWizard, LowerRevisionQuestionHasItsCaption)
{
    WizardRig rig;
    rig.start(kSignature008);
    rig.fake.prompt.answers = {Answer::Ok, Answer::Cancel};
    rig.run();
    ASSERT_EQ(rig.fake.prompt.shown.size(), 2u);
    EXPECT_EQ(rig.fake.prompt.shown[1].caption, "rigTender Firmware Upgrade Wizard");
    EXPECT_EQ(rig.fake.prompt.shown[1].style, kMsgOkCancel | kMsgIconWarning);
}

TEST(FirmwareWizard, WrongAccessCodeStopsBeforeTheControllerIsTouched)
{
    WizardRig rig;
    rig.start(kSignature009, {"--signature", "FB17784D"});
    // A code the controller server refuses replaces the accepted one.
    rig.fake.prompt.accessCodes = {std::string("1234")};
    EXPECT_EQ(rig.run(), FirmwareOutcome::Stopped);
    ASSERT_FALSE(rig.fake.prompt.shown.empty());
    EXPECT_EQ(rig.fake.prompt.shown.back().text, "Invalid access code... aborting operation");
    EXPECT_EQ(rig.fake.prompt.shown.back().caption, "Error connecting to rackPilot.net");
    // The server notes the refusal just after answering it.
    EXPECT_TRUE(rig.controller->waitForCount("LOGIN FAILED", 1));
    EXPECT_EQ(rig.controller->failedLogins(), 1);
    EXPECT_FALSE(rig.controllerTouched());
    EXPECT_EQ(rig.ramExecutiveRequests(), 0);
    // The controller was never sent to its RAM executive, so the connection is not left offline.
    EXPECT_NE(rig.connection->onlineState(), kStateOffline);
}

struct UploadFailureCase {
    const char* name;
    // blocked is the file's name.
    const char* blocked; // a folder of this name stands where the file should go
    Strings lastTexts;
    int stores;
};

class FirmwareWizardUploadFailure : public ::testing::TestWithParam<UploadFailureCase> {};

TEST_P(FirmwareWizardUploadFailure, IsReportedAsAFailureNotAsSuccess)
{
    const UploadFailureCase& c = GetParam();
    WizardRig rig;
    rig.start(kSignature009, {"--signature", "FB17784D"});
    // A folder standing where the file would go makes the server refuse the store, and the wizard
    // reports the 550 reply.
    fs::create_directory(rig.controllerRoot.path() / c.blocked);
    EXPECT_EQ(rig.run(), FirmwareOutcome::UploadFailed);

    const ShownMessage& last = rig.fake.prompt.shown.back();
    const std::string heading = std::string("Error sending ") + c.blocked +
                                " to rackPilot.net - the upgrade did not complete.\n550 ";
    // Only the heading is compared, because the server's text after "550 " may vary.
    EXPECT_EQ(last.text.substr(0, heading.size()), heading) << last.text;
    EXPECT_EQ(last.caption, "rackPilot.net Upgrade Wizard");
    EXPECT_EQ(last.style, kMsgOk | kMsgIconError);
    for (const ShownMessage& shown : rig.fake.prompt.shown)
        EXPECT_NE(shown.text, kCompleted);
    const Strings& texts = rig.fake.progress.texts;
    // The last progress texts show how far the wizard got before the failure.
    EXPECT_EQ(Strings(texts.end() - static_cast<long>(c.lastTexts.size()), texts.end()), c.lastTexts);
    // Waits because the server may log the store after it has already answered it.
    EXPECT_TRUE(rig.controller->waitForCount("CMD STOR", c.stores));
    EXPECT_EQ(rig.controller->count("CMD STOR"), c.stores);
    // The controller left its program either way.
    EXPECT_EQ(rig.connection->onlineState(), kStateOffline);
}

// The information case fails after one store and the image case after two, so the information file
// is sent before the image.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirmwareWizardUploadFailure,
    ::testing::Values(UploadFailureCase{"Image", "PILOT.BIN",
                                        {"Initiating application image download...", "downloading image..."}, 2},
                      UploadFailureCase{"Information", "APPINFO.DAT",
                                        {"Erasing existing application memory (flash)...",
                                         "Initiating application image download..."},
                                        1}),
    [](const ::testing::TestParamInfo<UploadFailureCase>& info) { return std::string(info.param.name); });

// Two rigs in separate blocks, so each one's servers and simulator are shut down before the next
// starts.
TEST(FirmwareWizard, ReadOnlyControllerAndRejectedRamExecutiveStop)
{
    {
        WizardRig rig;
        rig.start(kSignature009, {"--signature", "FB17784D", "--read-only"});
        EXPECT_EQ(rig.run(), FirmwareOutcome::Stopped);
        EXPECT_EQ(rig.fake.prompt.texts(),
                  (Strings{FirmwareWizard::kEraseWarning, kOlderController,
                           "Upgrade aborted... Program Mode access via communications is required."}));
        // A read-only controller stops the wizard before any connection to the controller FTP
        // server.
        EXPECT_EQ(rig.controller->connections(), 0);
    }
    {
        WizardRig rig;
        // The simulator is told to reject UF, so the single RAM executive request fails and
        // nothing is stored or deleted.
        rig.start(kSignature009, {"--signature", "FB17784D", "--reject", "UF=1"});
        EXPECT_EQ(rig.run(), FirmwareOutcome::Stopped);
        const Strings texts = rig.fake.prompt.texts();
        ASSERT_EQ(texts.size(), 4u);
        // rfind at position 0 checks that the text starts with this prefix.
        EXPECT_EQ(texts[2].rfind("Command Rejected -  - ", 0), 0u) << texts[2];
        EXPECT_EQ(texts[3], "Error loading RAM executive - aborting.");
        EXPECT_EQ(rig.ramExecutiveRequests(), 1);
        EXPECT_FALSE(rig.controllerTouched());
    }
}

TEST(FirmwareWizard, UnansweringControllerGoesStraightToTheUpgradeAddress)
{
    WizardRig rig;
    // simRuns is false, so no controller answers on the connection.
    rig.start(kSignature009, {}, false);
    // Nothing serves FTP at the controller's own address: trying the access code there
    // would stop the wizard.
    rig.fake.profile.setInt("Update", "ControllerFtpPort", unusedLoopbackPort());
    EXPECT_EQ(rig.run(), FirmwareOutcome::Upgraded);
    EXPECT_EQ(rig.fake.prompt.texts().back(), kCompleted);
    // The upload went to the controller server at the upgrade address anyway.
    EXPECT_EQ(rig.uploaded("PILOT.BIN"), rig.image);
}

TEST(FirmwareWizard, UpgradeAddressInUseStopsAndAFreeOneIsUsed)
{
    // A listener on the second loopback address holds a port. Pointing UpgradeWebPort at it makes
    // the address count as in use.
    LoopbackListener web("127.0.0.2");
    ASSERT_NE(web.port(), 0);
    for (const bool inUse : {true, false}) {
        WizardRig rig;
        rig.start(kSignature009, {"--signature", "FB17784D"});
        // Nobody serves FTP at 127.0.0.2, so a free address ends at the upload's log-in.
        rig.fake.profile.setString("Update", "UpgradeAddress", "127.0.0.2:" + std::to_string(rig.controller->port()));
        rig.fake.profile.setInt("Update", "UpgradeWebPort", inUse ? web.port() : unusedLoopbackPort());
        EXPECT_EQ(rig.run(), FirmwareOutcome::Stopped);
        EXPECT_EQ(rig.fake.prompt.texts().back(),
                  inUse ? "The rackPilot default IP address (127.0.0.2) is in use on the network. It must be free for "
                          "the upgrade process."
                        : "Unable to establish connection with rackPilot.net");
        // Only the free-address pass gets as far as the RAM executive request before the log-in
        // fails.
        EXPECT_EQ(rig.ramExecutiveRequests(), inUse ? 0 : 1);
        EXPECT_FALSE(rig.controllerTouched());
    }
}

TEST(FirmwareWizard, UnreachableServerFallsBackToTheImageOfAnEarlierRun)
{
    // Runs once with a kept image in the work folder and once with the folder empty.
    for (const bool earlierImage : {true, false}) {
        WizardRig rig;
        rig.start(kSignature009, {"--signature", "FB17784D"});
        // WebSite points at an unused port while Server stays reachable. The software server still
        // sees no connection, so the check on the web site alone decides the fallback.
        rig.fake.profile.setString("Update", "WebSite", rt::test::loopbackAddress(unusedLoopbackPort()));
        // A 700-byte image of the same signature, differing from the published one, so the
        // uploaded bytes show which image was used.
        const std::string kept = imageWithSignature(kSignature009, 700);
        if (earlierImage)
            writeFile(rig.work.path() / "PILOT.BIN", kept);
        const FirmwareOutcome outcome = rig.run();
        const Strings texts = rig.fake.prompt.texts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[1], "Error 12029: Unable to Unable to access host server to check for newer revisions");
        EXPECT_EQ(rig.fake.prompt.shown[1].caption, "rackPilot.net Upgrade Wizard");
        EXPECT_EQ(rig.software->connections(), 0);
        if (earlierImage) {
            EXPECT_EQ(outcome, FirmwareOutcome::Upgraded);
            EXPECT_EQ(rig.uploaded("PILOT.BIN"), kept);
            // The information file in the work folder is produced from the kept image.
            EXPECT_EQ(fileText(rig.work.file("APPINFO.DAT")), imageInfoOf(kept));
        } else {
            EXPECT_EQ(outcome, FirmwareOutcome::Stopped);
            EXPECT_EQ(texts[2], "No new application image found... aborting");
            EXPECT_EQ(rig.fake.prompt.shown[2].caption, "rackPilot.net Upgrade Wizard");
        }
    }
}

TEST(FirmwareWizard, ImageChecksStopBeforeTheController)
{
    struct Case {
        const char* name;
        // Applied after start and before run, so it replaces or removes what start published.
        std::function<void(WizardRig&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"InformationDoesNotMatch",
         [](WizardRig& rig) {
             // Information for the image plus one extra byte, so it cannot match the download.
             writeFile(rig.softwareRoot.path() / "rackPilot" / "APPINFO.DAT", imageInfoOf(rig.image + "x"));
         },
         "Error verifying application image - upgrade cancelled."},
        {"UnknownSignature",
         [](WizardRig& rig) {
             // A signature neither kept image uses, with matching information, so only the
             // signature check can stop it.
             const std::string other = imageWithSignature(0x12345678u);
             writeFile(rig.softwareRoot.path() / "rackPilot" / "PILOT.BIN", other);
             writeFile(rig.softwareRoot.path() / "rackPilot" / "APPINFO.DAT", imageInfoOf(other));
         },
         "This firmware image is unrecognized by rigTender. Verify you have the most recent version of rigTender."},
        {"ImageMissingOnServer",
         [](WizardRig& rig) { fs::remove(rig.softwareRoot.path() / "rackPilot" / "PILOT.BIN"); },
         "Error retrieving file PILOT.BIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardRig rig;
        rig.start(kSignature009, {"--signature", "FB17784D"});
        c.spoil(rig);
        EXPECT_EQ(rig.run(), FirmwareOutcome::Stopped);
        // at(1) is the message right after the erase warning; at throws if there is none.
        EXPECT_EQ(rig.fake.prompt.texts().at(1), c.message);
        EXPECT_EQ(rig.ramExecutiveRequests(), 0);
        EXPECT_EQ(rig.controller->connections(), 0);
    }
}

TEST(FirmwareWizard, DeclineAndCancelEndWithoutChanges)
{
    {
        WizardRig rig;
        rig.start(kSignature009, {"--signature", "FB17784D"});
        rig.fake.prompt.answers = {Answer::Cancel};
        // Cancelled at the erase warning, no progress window was ever made and the software server
        // saw no connection.
        EXPECT_EQ(rig.run(), FirmwareOutcome::Declined);
        EXPECT_EQ(rig.fake.progress.createCount, 0);
        EXPECT_EQ(rig.software->connections(), 0);
    }
    // Cancelled at the first check, at the release information, and in the reboot wait.
    for (const int check : {1, 2, 6}) {
        SCOPED_TRACE(check);
        WizardRig rig;
        rig.start(kSignature009, {"--signature", "FB17784D"});
        // The fake progress reports cancel on its check-th check. Only the sixth comes after the
        // RAM executive request, so only that case counts one.
        rig.fake.progress.cancelAtCheck = check;
        EXPECT_EQ(rig.run(), FirmwareOutcome::Cancelled);
        EXPECT_FALSE(rig.fake.progress.open);
        EXPECT_EQ(rig.fake.prompt.waitDepth, 0);
        EXPECT_FALSE(rig.controllerTouched());
        EXPECT_EQ(rig.ramExecutiveRequests(), check == 6 ? 1 : 0);
    }
    {
        WizardRig rig;
        rig.start(kSignature009, {"--signature", "FB17784D"});
        // std::nullopt stands for cancelling the access-code prompt, which stops the wizard before
        // it connects to the controller server.
        rig.fake.prompt.accessCodes = {std::nullopt};
        EXPECT_EQ(rig.run(), FirmwareOutcome::Cancelled);
        EXPECT_EQ(rig.controller->connections(), 0);
    }
}

TEST(FirmwareSettings, ReservedNamesAndUnreadableHosts)
{
    MemoryProfile empty;
    // An empty profile yields the defaults; the hosts are under the reserved .invalid top-level
    // domain.
    const FirmwareSettings defaults = readFirmwareSettings(empty);
    EXPECT_EQ(defaults.server.host, "software.korvath.invalid");
    EXPECT_EQ(defaults.server.port, 21);
    EXPECT_EQ(defaults.server.user, "anonymous");
    EXPECT_EQ(defaults.server.webSiteHost, "www.korvath.invalid");
    EXPECT_EQ(defaults.upgradeHost, "192.168.0.1");
    EXPECT_EQ(defaults.upgradePort, 21);
    EXPECT_EQ(defaults.server.installerAddress,
              "http:\\\\software.korvath.invalid\\rigTender\\dist\\rigTender for rackPilot.net.msi");
    // contactableHost gives empty text for a host in .invalid, in any case and with a trailing
    // dot. An address, or a name that only starts with "invalid", passes unchanged.
    EXPECT_EQ(contactableHost(defaults.server.host), "");
    EXPECT_EQ(contactableHost("WWW.KORVATH.INVALID."), "");
    EXPECT_EQ(contactableHost("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(contactableHost("invalid.example"), "invalid.example");

    // Settings that are no HOST[:PORT] reach nobody.
    MemoryProfile unreadable;
    // A space in the host, or port 0, makes the value no HOST[:PORT], and the host comes back
    // empty.
    unreadable.setString(kUpdateSection, "Server", "host name:21");
    unreadable.setString(kUpdateSection, "UpgradeAddress", "127.0.0.1:0");
    const FirmwareSettings refused = readFirmwareSettings(unreadable);
    EXPECT_EQ(refused.server.host, "");
    EXPECT_EQ(refused.upgradeHost, "");
}

} // namespace
