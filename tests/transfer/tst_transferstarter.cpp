// The owner's side of a transfer: checks and questions before the job, the status line
// while it runs, the finish after its done notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TransferTestSupport.h"
#include "transfer/TransferStarter.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

using rt::test::kLoopback;
// The server takes this code as its password, and tests that expect a login queue it as the answer
// to the access-code prompt. Tests that queue nothing leave the prompt unanswered, which counts as
// a cancel.
constexpr const char* kAccessCode = "83715";

// A side-document view: shows the status words and finishes each job on its notice.
class ViewOwner : public TransferOwner {
public:
    // Each status word the job reports goes back through the starter. The tests then find it on
    // the fake status line with the starter's name in front, as in "Equation transfer status:
    // Connecting".
    void onTransferStatus(CTransferJob&, const std::string& word) override { starter->showStatus(word); }
    // finish() is handed the owning pointer itself. The read test expects download to be null
    // afterwards, so finish empties it and returns the outcome that waitForOutcome waits for.
    void onDownloadDone(CDownloadThread&) override { outcome = TransferStarter::finish(download); }
    void onUploadDone(CUploadThread&, bool ok) override
    {
        // The upload notice carries its own success flag; it is kept apart from the outcome so the
        // send test can check both.
        succeeded = ok;
        outcome = TransferStarter::finish(upload);
    }

    // Left null until SetUp links it, because the owner is built before the starter it reports to.
    TransferStarter* starter = nullptr;
    std::unique_ptr<CDownloadThread> download;
    std::unique_ptr<CUploadThread> upload;
    // Stays empty until a done notice arrives; filling it is what ends waitForOutcome.
    std::optional<JobOutcome> outcome;
    bool succeeded = false;
};

class TransferStarterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every remote path in these tests is "CONFIG/EQUATION.CFG", so the server root needs this
        // folder before any job runs.
        fs::create_directory(root.path() / "CONFIG");
        owner.starter = &starter;
        starter.setTemporaryFolder(temp.path().string());
        // Sets the retry delay in the defaults that every job this starter makes takes its
        // settings from.
        starter.jobDefaults().retryDelay = 1;
    }

    void startServer()
    {
        // The password is kAccessCode, so only a job that was given that code logs in; the
        // wrong-code test queues "1111" instead.
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kAccessCode});
        ASSERT_TRUE(server->isRunning());
        // The server listens on a free port. The port goes into the job defaults, so startServer
        // must run before startRead or startSend.
        starter.jobDefaults().port = server->port();
    }

    Platform platform()
    {
        // Every service is a recording fake except the poster, which the fixture owns so that
        // waitForOutcome can pump it.
        return Platform{fake.prompt, fake.progress, fake.files, fake.profile, fake.shell,
                        fake.status, fake.clock,    fake.pump,  poster};
    }

    // Pumps the poster until a done notice has filled the owner's outcome. It gives false if
    // pumpUntil gives up first.
    bool waitForOutcome() { return pumpUntil(poster, [this] { return owner.outcome.has_value(); }); }

    // Only the direct entries of the temporary folder; the tests use it to check that a refused or
    // failed command leaves no file there.
    std::vector<fs::path> temporaryFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(temp.path()))
            files.push_back(entry.path());
        return files;
    }

    TempFolder root;
    TempFolder temp;
    TempFolder local;
    std::unique_ptr<FtpTestServer> server;
    FakePlatform fake;
    LockedPoster poster;
    ViewOwner owner;
    // Declared after fake and poster so that platform() reads built members. The starter, declared
    // last, then gets both the platform and the owner fully built.
    Platform m_platform = platform();
    // "Equation" is the name that heads every status line the tests expect.
    TransferStarter starter{m_platform, owner, "Equation"};
};

TEST_F(TransferStarterTest, ASerialLinkIsRefusedBeforeAnythingElse)
{
    fake.prompt.accessCodes.push_back(kAccessCode);
    // The first field false marks a serial link. Both commands must fail with the same warning
    // before anything else happens.
    EXPECT_EQ(starter.startRead({false, kLoopback}, "CONFIG/EQUATION.CFG"), nullptr);
    EXPECT_EQ(starter.startSend({false, kLoopback}, local.file("EQUATION.CFG"), "CONFIG/EQUATION.CFG"), nullptr);
    ASSERT_EQ(fake.prompt.shown.size(), 2u);
    for (const ShownMessage& shown : fake.prompt.shown) {
        EXPECT_EQ(shown.text, "Either an Ethernet or a SLIP connection is required for this function");
        EXPECT_EQ(shown.caption, "Cannot perform requested operation");
        EXPECT_EQ(shown.style, kMsgOk | kMsgIconWarning);
    }
    // The queued code is still there, so the link check comes before the access-code question.
    EXPECT_EQ(fake.prompt.accessCodes.size(), 1u) << "no access code asked";
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(TransferStarterTest, ATemporaryFileThatCannotBeMadeEndsTheRead)
{
    fake.prompt.accessCodes.push_back(kAccessCode);
    // This folder does not exist, so making the temporary file fails.
    starter.setTemporaryFolder(local.file("no/such/folder"));
    EXPECT_EQ(starter.startRead({true, kLoopback}, "CONFIG/EQUATION.CFG"), nullptr);
    EXPECT_EQ(fake.prompt.texts(), (Strings{"Cannot create temporary file"}));
    // The code is still queued: the temporary file is made, and fails, before the access code is
    // asked.
    EXPECT_EQ(fake.prompt.accessCodes.size(), 1u);
}

TEST_F(TransferStarterTest, CancellingTheAccessCodeEndsTheCommandQuietly)
{
    // Nothing is queued for the access-code prompt, so both commands see a cancel.
    EXPECT_EQ(starter.startRead({true, kLoopback}, "CONFIG/EQUATION.CFG"), nullptr);
    EXPECT_EQ(starter.startSend({true, kLoopback}, local.file("EQUATION.CFG"), "CONFIG/EQUATION.CFG"), nullptr);
    EXPECT_TRUE(fake.prompt.shown.empty());
    // No progress window is created, so the access code is asked before the window opens.
    EXPECT_EQ(fake.progress.createCount, 0);
    EXPECT_TRUE(temporaryFiles().empty()) << "the temporary file goes with the command";
}

TEST_F(TransferStarterTest, AThreadThatCannotStartIsReported)
{
    // Stands in for the thread start and always fails, so both commands reach the thread start and
    // fail there.
    starter.startThread = [](CTransferJob&) { return false; };
    // One code per command, so both commands get past the question to the thread start.
    fake.prompt.accessCodes = {kAccessCode, kAccessCode};
    EXPECT_EQ(starter.startRead({true, kLoopback}, "CONFIG/EQUATION.CFG"), nullptr);
    EXPECT_EQ(starter.startSend({true, kLoopback}, local.file("EQUATION.CFG"), "CONFIG/EQUATION.CFG"), nullptr);
    ASSERT_EQ(fake.prompt.shown.size(), 2u);
    EXPECT_EQ(fake.prompt.shown[0].text, "Unable to create thread for read operation");
    EXPECT_EQ(fake.prompt.shown[1].text, "Unable to create thread for transfer");
    EXPECT_EQ(fake.prompt.shown[0].caption, "Error");
    EXPECT_EQ(fake.prompt.shown[1].caption, "Error");
    // The read opens a progress window (its caption is checked in the read test) and closes it on
    // failure; together with the send the count stays at one.
    EXPECT_EQ(fake.progress.createCount, 1);
    EXPECT_EQ(fake.progress.closeCount, 1);
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(TransferStarterTest, AReadFetchesTheFileIntoATemporaryFileAndShowsItsStatus)
{
    startServer();
    // 2100 bytes of pattern data on the server side; the test compares them with the temporary
    // file once the job is done.
    const std::string data = writePatternFile((root.path() / "CONFIG" / "EQUATION.CFG").string(), 2100);
    fake.prompt.accessCodes.push_back(kAccessCode);
    owner.download = starter.startRead({true, kLoopback}, "CONFIG/EQUATION.CFG");
    ASSERT_NE(owner.download, nullptr);
    const FtpJobSettings settings = owner.download->settings();
    EXPECT_EQ(settings.host, "127.0.0.1");
    EXPECT_EQ(settings.user, "rigTender");
    EXPECT_EQ(settings.timeout, 3000u);
    EXPECT_EQ(settings.attempts, 3);
    // The job expects 65535 bytes whatever the file's real size, here 2100.
    EXPECT_EQ(settings.expectedSize, 65535);
    EXPECT_FALSE(settings.passive);
    // The download lands in a file the starter made inside the configured temporary folder.
    EXPECT_EQ(fs::path(settings.localPath).parent_path(), temp.path());
    EXPECT_EQ(fake.progress.createdCaptions, (Strings{"Opening FTP Connection to rackPilot ..."}));
    // The window was created with its caption but is no longer open once the job is handed to its
    // thread.
    EXPECT_FALSE(fake.progress.open);

    // The done notice arrives through the poster; finish() then runs and clears owner.download.
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(owner.outcome->message, "\"EQUATION.CFG\" successfully downloaded.");
    EXPECT_FALSE(owner.outcome->failed);
    EXPECT_EQ(owner.download, nullptr);
    EXPECT_EQ(fileText(settings.localPath), data);
    // Each status word arrives in turn, from Initializing to Finished, with the starter's name in
    // front.
    EXPECT_EQ(fake.status.texts,
              (Strings{"Equation transfer status: Initializing", "Equation transfer status: Connecting",
                       "Equation transfer status: Downloading", "Equation transfer status: Finished"}));
}

TEST_F(TransferStarterTest, ASendUploadsTheLocalFileAndTheAccessCodeIsKeptNowhere)
{
    startServer();
    const std::string source = local.file("EQUATION.CFG");
    const std::string data = writePatternFile(source, 900);
    fake.prompt.accessCodes.push_back(kAccessCode);
    owner.upload = starter.startSend({true, kLoopback}, source, "CONFIG/EQUATION.CFG");
    ASSERT_NE(owner.upload, nullptr);
    DialogRecord dialog;
    // Records every line and caption the upload's dialog shows, so the code can be searched for in
    // them afterwards.
    recordDialog(*owner.upload->dialog(), dialog);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(owner.outcome->message, "\"EQUATION.CFG\" successfully uploaded.");
    EXPECT_TRUE(owner.succeeded);
    EXPECT_EQ(fileText((root.path() / "CONFIG" / "EQUATION.CFG").string()), data);
    EXPECT_EQ(fake.status.texts.back(), "Equation transfer status: Finished");

    // True when a text contains the access code anywhere in it.
    auto mentionsCode = [](const std::string& text) { return text.find(kAccessCode) != std::string::npos; };
    // The code must not appear in the status line, the prompts, the dialog texts, the saved
    // profile values or any file left in the temporary folder.
    for (const auto& texts : {fake.status.texts, fake.prompt.texts(), dialog.lines1, dialog.lines2, dialog.captions})
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), mentionsCode));
    for (const auto& [key, value] : fake.profile.values())
        EXPECT_FALSE(mentionsCode(value));
    for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
        EXPECT_FALSE(mentionsCode(fileText(entry.path().string()))) << entry.path();
}

TEST_F(TransferStarterTest, AWrongAccessCodeComesBackAsAFailedJob)
{
    startServer();
    // A code the server does not accept; the job still starts and only fails at login.
    fake.prompt.accessCodes.push_back("1111");
    owner.download = starter.startRead({true, kLoopback}, "CONFIG/EQUATION.CFG");
    ASSERT_NE(owner.download, nullptr);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(owner.outcome->message, "Login denied");
    EXPECT_TRUE(owner.outcome->failed);
    // Waits until the server has logged one failed login, so the failure is known to come from the
    // login and not from the connection.
    EXPECT_TRUE(server->waitForCount("LOGIN FAILED", 1));
    EXPECT_EQ(server->failedLogins(), 1);
}

} // namespace
