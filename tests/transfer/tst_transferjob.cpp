// Transfer jobs against a real FTP server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "TransferTestSupport.h"
#include "transfer/TransferStarter.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

// The password every job logs in with. AWrongPasswordFailsAtTheFirstAttempt starts the server with
// a different one so that this one is refused.
constexpr const char* kPassword = "4711";

// root is the folder the FTP server serves and local is the client side's folder. gtest builds a
// fresh fixture for each test, so no files carry over between tests.
class TransferJobTest : public ::testing::Test {
protected:
    // Most remote paths in these tests start with CONFIG/, so the served root always has that
    // folder.
    void SetUp() override { fs::create_directory(root.path() / "CONFIG"); }

    void startServer(FtpTestServer::Options options = {})
    {
        server = std::make_unique<FtpTestServer>(root.path(), options);
        // An ASSERT in a void helper returns only from the helper. The calling test carries on
        // unless it checks for fatal failures.
        ASSERT_TRUE(server->isRunning());
    }

    template <typename Job>
    void prepare(std::unique_ptr<Job>& job, const std::string& remotePath, const std::string& localPath)
    {
        job = std::make_unique<Job>(poster, owner);
        FtpJobSettings& s = job->settings();
        s.host = "127.0.0.1";
        // Without a started server the job gets a loopback port nobody listens on, so every
        // connect attempt fails. The retry and delete tests rely on this.
        s.port = server ? server->port() : unusedLoopbackPort();
        s.user = "rigTender";
        s.password = kPassword;
        s.attempts = 3;
        // The retry test measures at least 950 ms with this value of 1, which matches a delay
        // counted in seconds.
        s.retryDelay = 1;
        s.timeout = 3000;
        s.remotePath = remotePath;
        s.localPath = localPath;
        recordDialog(*job->dialog(), dialog);
        // onDone captures the test's unique_ptr by reference, so TransferStarter::finish can reset
        // the very pointer the test holds. runToEnd then checks that it is null.
        owner.onDone = [&job] { TransferStarter::finish(job); };
    }

    template <typename Job>
    void runToEnd(std::unique_ptr<Job>& job)
    {
        ASSERT_TRUE(job->start());
        // The done notice arrives through the poster, so pumping it is what lets the owner's
        // handler run and delete the job.
        ASSERT_TRUE(pumpUntil(poster, [this] { return owner.doneNotices > 0; }));
        EXPECT_EQ(job, nullptr) << "the owner finishes and deletes the job on its done notice";
        // Draining delivers anything still queued after the done notice. Exactly one done notice
        // must have arrived in all.
        poster.drain();
        EXPECT_EQ(owner.doneNotices, 1);
    }

    TempFolder root;
    TempFolder local;
    std::unique_ptr<FtpTestServer> server;
    LockedPoster poster;
    RecordingOwner owner;
    DialogRecord dialog;
    std::unique_ptr<CDownloadThread> download;
    std::unique_ptr<CUploadThread> upload;
};

// fileSize is what the server holds and expectedSize is the size the job reports progress against.
// passive chooses PASV over PORT, and blocks lists the expected progress reports.
struct BlockCase {
    std::size_t fileSize;
    int expectedSize;
    bool passive;
    std::vector<BlockReport> blocks;
};

std::vector<BlockReport> downloadBlocks(std::initializer_list<std::pair<int, int>> countsAndPercents, int expected)
{
    // Each percent is given by hand rather than computed, because expectedSize may differ from the
    // real size. The double space before "bytes" is part of the text the job writes.
    std::vector<BlockReport> out{{"", 0}}; // the bar starts at 0 before any line is written
    for (const auto& [count, percent] : countsAndPercents)
        out.push_back({"EQUATION.CFG (" + std::to_string(count) + " of " + std::to_string(expected) +
                           "  bytes transferred)",
                       percent});
    return out;
}

class DownloadBlocks : public TransferJobTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(DownloadBlocks, CopiesTheFileBlockByBlockWithProgress)
{
    const BlockCase& c = GetParam();
    startServer();
    const std::string data = writePatternFile((root.path() / "CONFIG" / "EQUATION.CFG").string(), c.fileSize);
    const std::string target = local.file("equation.tmp");
    prepare(download, "CONFIG/EQUATION.CFG", target);
    download->settings().expectedSize = c.expectedSize;
    download->settings().passive = c.passive;
    runToEnd(download);

    EXPECT_EQ(owner.message, "\"EQUATION.CFG\" successfully downloaded.");
    EXPECT_FALSE(owner.failed);
    EXPECT_EQ(owner.statuses, (Strings{"Initializing", "Connecting", "Downloading", "Finished"}));
    EXPECT_EQ(fileText(target), data);
    EXPECT_EQ(dialog.progress, c.blocks);
    EXPECT_TRUE(dialog.opened);
    EXPECT_TRUE(dialog.closed);
    EXPECT_EQ(dialog.animation, 159);
    ASSERT_GE(dialog.lines1.size(), 4u);
    EXPECT_EQ(dialog.lines1[0], "Connecting to 127.0.0.1 (Attempt 1 of 3)");
    EXPECT_EQ(dialog.lines1[1], "EQUATION.CFG");
    EXPECT_EQ(dialog.lines1[2], "Opening EQUATION.CFG");
    EXPECT_EQ(dialog.lines1.back(), "Closing connection to 127.0.0.1");
    EXPECT_EQ(dialog.lines2, (Strings{"", "to: " + target}));
    EXPECT_EQ(dialog.captions.front(), "0% Receiving CONFIG/EQUATION.CFG");
    EXPECT_EQ(dialog.captions.back(),
              std::to_string(c.blocks.back().position) + "% Receiving CONFIG/EQUATION.CFG");
    // With one transfer per test, the server log holds exactly one PORT in active mode or exactly
    // one PASV in passive mode, never both.
    EXPECT_EQ(server->count("CMD PORT"), c.passive ? 0 : 1);
    EXPECT_EQ(server->count("CMD PASV"), c.passive ? 1 : 0);
    EXPECT_EQ(server->count("CMD RETR"), 1);
}

// Percents are truncated against expectedSize. For 1300 bytes: 512 gives 39 and 1024 gives 78.
// Against an expected 1000: 1024 gives 102, shown as 2, and 1300 gives 130, shown as 30. An empty
// file gives one report of 0 of 65535 at 0%. An expected size of 0 keeps every percent at 0.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DownloadBlocks,
    ::testing::Values(BlockCase{1300, 1300, false, downloadBlocks({{512, 39}, {1024, 78}, {1300, 100}}, 1300)},
                      // An exact multiple of the block ends with an empty read, counted as nothing.
                      BlockCase{1024, 1024, true, downloadBlocks({{512, 50}, {1024, 100}, {1024, 100}}, 1024)},
                      // A file larger than expected wraps the percentage through 0.
                      BlockCase{1300, 1000, false, downloadBlocks({{512, 51}, {1024, 2}, {1300, 30}}, 1000)},
                      BlockCase{0, 65535, true, downloadBlocks({{0, 0}}, 65535)},
                      BlockCase{700, 0, false, downloadBlocks({{512, 0}, {700, 0}}, 0)}));

// An upload has no expectedSize setting, so percents are measured against the size of the local
// file.
struct UploadCase {
    std::size_t fileSize;
    bool passive;
    std::vector<int> percents;
};

class UploadBlocks : public TransferJobTest, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(UploadBlocks, SendsTheFileBlockByBlockWithProgress)
{
    const UploadCase& c = GetParam();
    startServer();
    const std::string source = local.file("EQUATION.CFG");
    const std::string data = writePatternFile(source, c.fileSize);
    prepare(upload, "CONFIG/SENT.CFG", source);
    upload->settings().passive = c.passive;
    runToEnd(upload);

    EXPECT_EQ(owner.message, "\"SENT.CFG\" successfully uploaded.");
    EXPECT_FALSE(owner.failed);
    EXPECT_TRUE(owner.uploadSucceeded);
    EXPECT_EQ(owner.statuses, (Strings{"Initializing", "Connecting", "Uploading", "Finished"}));
    EXPECT_EQ(fileText((root.path() / "CONFIG" / "SENT.CFG").string()), data);
    EXPECT_EQ(dialog.animation, 161);
    std::vector<BlockReport> expected{{"", 0}};
    const int size = static_cast<int>(c.fileSize);
    for (std::size_t i = 0; i < c.percents.size(); ++i) {
        // The byte count grows by 512 per block and stops at the file size. 1300 bytes give 512,
        // 1024 and 1300. 1024 bytes give 512, 1024 and 1024 again, because the final empty read is
        // still reported.
        const int count = std::min(size, static_cast<int>(512 * (i + 1)));
        // Unlike the download, which names only the remote file name, the upload's progress line
        // names the full local source path.
        expected.push_back({source + " (" + std::to_string(count) + " of " + std::to_string(size) +
                                "  bytes transferred)",
                            c.percents[i]});
    }
    EXPECT_EQ(dialog.progress, expected);
    EXPECT_EQ(dialog.lines2, (Strings{"", "to: SENT.CFG"}));
    EXPECT_EQ(dialog.captions.back(), "100% Sending " + source);
    EXPECT_EQ(server->count("CMD PORT"), c.passive ? 0 : 1);
    EXPECT_EQ(server->count("CMD PASV"), c.passive ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UploadBlocks,
                         ::testing::Values(UploadCase{1300, false, {39, 78, 100}},
                                           UploadCase{1024, true, {50, 100, 100}}));

// A remote path ending in a slash makes the upload create a folder instead of sending a file. The
// local file "unused" is never opened, and no "Uploading" status appears.
TEST_F(TransferJobTest, UploadToAPathEndingInSlashCreatesTheRemoteFolder)
{
    startServer();
    prepare(upload, "CONFIG/NEWDIR/", local.file("unused"));
    runToEnd(upload);
    EXPECT_EQ(owner.message, "\"CONFIG/NEWDIR/\" successfully uploaded.");
    EXPECT_FALSE(owner.failed);
    EXPECT_TRUE(owner.uploadSucceeded);
    EXPECT_TRUE(fs::is_directory(root.path() / "CONFIG" / "NEWDIR"));
    EXPECT_EQ(owner.statuses, (Strings{"Initializing", "Connecting", "Finished"}));
}

// A step the server refuses ends the job with the server's reply, without its line break, as the
// message. The second row shows that the upload does not create a missing remote parent folder.
TEST_F(TransferJobTest, RefusedStepsEndWithTheServersReply)
{
    startServer();
    fs::create_directory(root.path() / "CONFIG" / "OLD");
    const std::string source = local.file("SOME.CFG");
    writePatternFile(source, 100);
    struct Case {
        std::string remotePath;
        std::string message;
    };
    const Case cases[] = {
        {"CONFIG/OLD/", "550 File exists."},
        {"MISSING/SOME.CFG", "550 No such file or directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remotePath);
        // Resetting the owner keeps messages, flags and counters from one row out of the next.
        // prepare then replaces the job and binds onDone to the new one.
        owner = RecordingOwner{};
        prepare(upload, c.remotePath, source);
        runToEnd(upload);
        EXPECT_EQ(owner.message, c.message);
        EXPECT_TRUE(owner.failed);
        EXPECT_FALSE(owner.uploadSucceeded);
    }
    EXPECT_FALSE(fs::exists(root.path() / "MISSING"));
}

TEST_F(TransferJobTest, DownloadFailuresGiveTheirTexts)
{
    startServer();
    writePatternFile((root.path() / "CONFIG" / "EQUATION.CFG").string(), 2000);
    struct Case {
        std::string remotePath;
        std::string localPath;
        std::string message;
        Strings statuses;
    };
    const std::string noFolder = local.file("none/file.tmp");
    // A missing file in an existing folder gives the job's own text, while a missing folder gives
    // the server's reply. A local file that cannot be created fails before "Downloading".
    // /dev/full opens but refuses writes with ENOSPC, which gives cause 13 after "Downloading".
    const Case cases[] = {
        {"CONFIG/NOPE.CFG", local.file("a.tmp"), "Unable to open remote file NOPE.CFG",
         {"Initializing", "Connecting"}},
        {"NOFOLDER/EQUATION.CFG", local.file("b.tmp"), "550 No such file or directory.",
         {"Initializing", "Connecting"}},
        {"CONFIG/EQUATION.CFG", noFolder, "Unable to create file " + noFolder, {"Initializing", "Connecting"}},
        // The local disk is full.
        {"CONFIG/EQUATION.CFG", "/dev/full", "File Error 13 /dev/full",
         {"Initializing", "Connecting", "Downloading"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        owner = RecordingOwner{};
        prepare(download, c.remotePath, c.localPath);
        runToEnd(download);
        EXPECT_EQ(owner.message, c.message);
        EXPECT_TRUE(owner.failed);
        EXPECT_EQ(owner.statuses, c.statuses);
    }
}

TEST_F(TransferJobTest, UploadOfAMissingLocalFileFails)
{
    startServer();
    const std::string missing = local.file("MISSING.CFG");
    prepare(upload, "CONFIG/MISSING.CFG", missing);
    runToEnd(upload);
    EXPECT_EQ(owner.message, "Unable to open file " + missing);
    EXPECT_TRUE(owner.failed);
    EXPECT_FALSE(fs::exists(root.path() / "CONFIG" / "MISSING.CFG"));
}

TEST_F(TransferJobTest, AWrongPasswordFailsAtTheFirstAttempt)
{
    startServer({.password = "9999"});
    prepare(download, "CONFIG/EQUATION.CFG", local.file("x.tmp"));
    const auto started = std::chrono::steady_clock::now();
    runToEnd(download);
    EXPECT_EQ(owner.message, "Login denied");
    EXPECT_TRUE(owner.failed);
    EXPECT_EQ(owner.statuses, (Strings{"Initializing", "Connecting"}));
    // A refused password ends the job: one connection, one failed login, and no retry. The 900 ms
    // bound stays below the one-second retryDelay that prepare sets.
    EXPECT_EQ(server->connections(), 1);
    // This waits until the server has logged the refusal before failedLogins is checked.
    EXPECT_TRUE(server->waitForCount("LOGIN FAILED", 1));
    EXPECT_EQ(server->failedLogins(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900))
        << "no retry wait after a refused password";
}

TEST_F(TransferJobTest, AServerThatIsNotThereIsRetriedAfterTheRetryDelay)
{
    prepare(download, "CONFIG/EQUATION.CFG", local.file("x.tmp"));
    download->settings().attempts = 2;
    const auto started = std::chrono::steady_clock::now();
    runToEnd(download);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(950));
    EXPECT_EQ(owner.message, "Couldn't connect to server");
    EXPECT_TRUE(owner.failed);
    EXPECT_EQ(owner.statuses, (Strings{"Initializing", "Connecting", "Retrying"}));
    EXPECT_EQ(dialog.lines1, (Strings{"Connecting to 127.0.0.1 (Attempt 1 of 2)",
                                      "Failed to connect to 127.0.0.1 (Attempt 1 of 2)",
                                      "Connecting to 127.0.0.1 (Attempt 2 of 2)"}));
    EXPECT_EQ(dialog.lines2, (Strings{"", "Retrying after 1 seconds...", ""}));
}

TEST_F(TransferJobTest, CancelDuringTheRetryWaitEndsTheJobAtOnce)
{
    prepare(upload, "CONFIG/SENT.CFG", local.file("x"));
    upload->settings().retryDelay = 60;
    ASSERT_TRUE(upload->start());
    ASSERT_TRUE(pumpUntil(poster, [this] { return !dialog.lines2.empty() && dialog.lines2.back() != ""; }));
    const auto cancelled = std::chrono::steady_clock::now();
    upload->dialog()->cancel();
    ASSERT_TRUE(pumpUntil(poster, [this] { return owner.doneNotices > 0; }));
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(10));
    // A cancel during the wait ends the job with the retry text as its message, and no "Retrying"
    // status is recorded.
    EXPECT_EQ(owner.message, "Retrying after 60 seconds...");
    EXPECT_TRUE(owner.failed);
    EXPECT_FALSE(owner.uploadSucceeded);
    EXPECT_EQ(owner.statuses, (Strings{"Initializing", "Connecting"}));
}

TEST_F(TransferJobTest, CancelDuringTheDownloadKeepsTheBlocksReceived)
{
    // At 16384 bytes per second, 1 MiB takes about 64 seconds. A cancel after four progress
    // reports (the initial one and three blocks) therefore lands mid-transfer.
    startServer({.bytesPerSecond = 16384});
    constexpr std::size_t kSize = 1 << 20;
    const std::string data = writePatternFile((root.path() / "CONFIG" / "BIG.CFG").string(), kSize);
    const std::string target = local.file("big.tmp");
    prepare(download, "CONFIG/BIG.CFG", target);
    download->settings().expectedSize = static_cast<int>(kSize);
    ASSERT_TRUE(download->start());
    ASSERT_TRUE(pumpUntil(poster, [this] { return dialog.progress.size() >= 4; }));
    download->dialog()->cancel();
    ASSERT_TRUE(pumpUntil(poster, [this] { return owner.doneNotices > 0; }, std::chrono::seconds(20)));
    poster.drain();
    EXPECT_EQ(owner.message, "\"BIG.CFG\" download cancelled.");
    EXPECT_FALSE(owner.failed);
    EXPECT_EQ(owner.statuses.back(), "Finished");
    const std::string received = fileText(target);
    EXPECT_LT(received.size(), kSize);
    // Only whole 512-byte blocks are kept, and they form an exact prefix of the served data. The
    // last progress line counts exactly those bytes.
    EXPECT_EQ(received.size() % 512, 0u);
    EXPECT_EQ(received, data.substr(0, received.size()));
    EXPECT_EQ(dialog.progress.back().line1,
              "BIG.CFG (" + std::to_string(received.size()) + " of 1048576  bytes transferred)");
}

TEST_F(TransferJobTest, CancelDuringTheUploadEndsTheRemoteFileEarly)
{
    startServer({.bytesPerSecond = 16384});
    constexpr std::size_t kSize = 1 << 20;
    const std::string source = local.file("BIG.CFG");
    const std::string data = writePatternFile(source, kSize);
    prepare(upload, "CONFIG/BIG.CFG", source);
    ASSERT_TRUE(upload->start());
    ASSERT_TRUE(pumpUntil(poster, [this] { return dialog.progress.size() >= 4; }));
    upload->dialog()->cancel();
    ASSERT_TRUE(pumpUntil(poster, [this] { return owner.doneNotices > 0; }, std::chrono::seconds(30)));
    EXPECT_EQ(owner.message, "\"BIG.CFG\" upload cancelled.");
    EXPECT_FALSE(owner.failed);
    EXPECT_FALSE(owner.uploadSucceeded);
    const std::string sent = fileText((root.path() / "CONFIG" / "BIG.CFG").string());
    EXPECT_LT(sent.size(), kSize);
    EXPECT_EQ(sent, data.substr(0, sent.size()));
}

// A job cancelled before start() reports the cancel with the remote path as given. It records no
// status, opens no dialog and makes no connection.
TEST_F(TransferJobTest, CancelBeforeTheStartReportsTheCancelWithoutADialog)
{
    startServer();
    prepare(download, "CONFIG/EQUATION.CFG", local.file("x.tmp"));
    download->cancel();
    runToEnd(download);
    EXPECT_EQ(owner.message, "\"CONFIG/EQUATION.CFG\" download cancelled.");
    EXPECT_FALSE(owner.failed);
    EXPECT_TRUE(owner.statuses.empty());
    EXPECT_FALSE(dialog.opened);

    owner = RecordingOwner{};
    prepare(upload, "CONFIG/SENT.CFG", local.file("x.tmp"));
    upload->cancel();
    runToEnd(upload);
    EXPECT_EQ(owner.message, "\"CONFIG/SENT.CFG\" upload cancelled.");
    EXPECT_FALSE(owner.failed);
    EXPECT_FALSE(owner.uploadSucceeded);
    EXPECT_EQ(server->connections(), 0);
}

// A local path ending in a slash makes the download create the whole folder chain and stop after
// "Initializing", without connecting.
TEST_F(TransferJobTest, ALocalPathEndingInSlashCreatesTheFolderChainWithoutConnecting)
{
    startServer();
    const std::string chain = local.file("a/b/c/");
    prepare(download, "CONFIG/EQUATION.CFG", chain);
    runToEnd(download);
    EXPECT_EQ(owner.message, "\"" + chain + "\" folder successfully created.");
    EXPECT_FALSE(owner.failed);
    EXPECT_TRUE(fs::is_directory(local.path() / "a" / "b" / "c"));
    EXPECT_EQ(owner.statuses, (Strings{"Initializing"}));
    EXPECT_EQ(server->connections(), 0);

    // A file in the way is a failure, not a created folder.
    std::ofstream(local.file("blocked")) << "x";
    owner = RecordingOwner{};
    prepare(download, "CONFIG/EQUATION.CFG", local.file("blocked/inner/"));
    runToEnd(download);
    // Cause 3 is what fileErrorCause gives for ENOTDIR. The path named is the one up to the file
    // that blocks the chain.
    EXPECT_EQ(owner.message, "File Error 3 " + local.file("blocked/"));
    EXPECT_TRUE(owner.failed);
}

TEST_F(TransferJobTest, DeletingARunningJobStopsItsThread)
{
    prepare(download, "CONFIG/EQUATION.CFG", local.file("x.tmp"));
    download->settings().retryDelay = 60;
    ASSERT_TRUE(download->start());
    // Two statuses mean the job has reached "Connecting". Against the unused port, it is
    // connecting or already in its 60-second retry wait.
    ASSERT_TRUE(pumpUntil(poster, [this] { return owner.statuses.size() >= 2; }));
    const auto started = std::chrono::steady_clock::now();
    // Destroying the job must stop its thread well before the 60-second wait would end.
    download.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // What the thread posted after the owner let go of the job reaches nobody.
    poster.drain();
    EXPECT_EQ(owner.doneNotices, 0);
}

} // namespace

namespace {

// Stopping the server during a throttled download must end the job with 12111, the number
// internetErrorNumber gives for CURLE_PARTIAL_FILE.
TEST_F(TransferJobTest, AServerThatGoesAwayMidTransferGivesAnInternetError)
{
    startServer({.bytesPerSecond = 16384});
    constexpr std::size_t kSize = 1 << 20;
    writePatternFile((root.path() / "CONFIG" / "BIG.CFG").string(), kSize);
    prepare(download, "CONFIG/BIG.CFG", local.file("big.tmp"));
    ASSERT_TRUE(download->start());
    ASSERT_TRUE(pumpUntil(poster, [this] { return dialog.progress.size() >= 4; }));
    server->stop();
    ASSERT_TRUE(pumpUntil(poster, [this] { return owner.doneNotices > 0; }, std::chrono::seconds(30)));
    EXPECT_EQ(owner.message, "Internet Exception Error 12111");
    EXPECT_TRUE(owner.failed);
    EXPECT_EQ(owner.statuses, (Strings{"Initializing", "Connecting", "Downloading"}));
}

} // namespace
