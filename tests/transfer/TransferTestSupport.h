#pragma once
// What the transfer tests share: a real FTP server on loopback in a child process, a
// thread-safe front for the recording poster, and an owner that records what the jobs
// tell it.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/FakePlatform.h"
#include "support/Loopback.h"
#include "support/TestFiles.h"
#include "transfer/CDownloadThread.h"
#include "transfer/CUploadThread.h"

namespace rt::test {

// pyftpdlib serving `root` to the user "rigTender" on 127.0.0.1 and a free port.
class FtpTestServer {
public:
    struct Options {
        std::string password = "4711";
        int bytesPerSecond = 0; // 0: as fast as it goes
        bool anonymous = false; // also serves the root read-only to "anonymous", as a software server
        int cutAfter = 0;       // closes both connections after sending this many bytes of a file; 0: never
    };

    explicit FtpTestServer(const std::filesystem::path& root);
    FtpTestServer(const std::filesystem::path& root, const Options& options);
    ~FtpTestServer();

    bool isRunning() const { return m_port != 0; }
    unsigned short port() const { return m_port; }
    // Control connections accepted and log-ins refused so far.
    int connections() const;
    int failedLogins() const;
    // Lines of the event file that begin with `prefix` ("CMD PORT", "CONNECT", ...).
    int count(const std::string& prefix) const;
    // Waits until at least `n` such lines are there (the server may note an event
    // just after answering); whether they came.
    bool waitForCount(const std::string& prefix, int n) const;
    void stop();

private:

    TempFolder m_scratch{"ftp"};
    int m_pid = -1;
    unsigned short m_port = 0;
};


// A listening socket on a loopback address (a web server there, for a probe); it
// accepts nothing, which is all a connection check needs.
class LoopbackListener {
public:
    explicit LoopbackListener(const char* address = "127.0.0.1");
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    unsigned short port() const { return m_port; }

private:
    int m_fd = -1;
    unsigned short m_port = 0;
};

// What a run of a program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with the words given and waits for it.
ProgramRun runProgram(const std::string& path, const std::vector<std::string>& words);

// A firmware image of `size` pattern bytes and four more that steer its CRC-32 to
// `signature`, so that it stands for a known (or unknown) revision.
std::string imageWithSignature(std::uint32_t signature, std::size_t size = 5000);
// "APPINFO.DAT" for an image: length and CRC-32, both big-endian.
std::string imageInfoOf(const std::string& image);

// Writes `size` bytes of a fixed pattern and returns them.
std::string writePatternFile(const std::string& path, std::size_t size);

// Lets job threads post while the test thread runs what they posted.
class LockedPoster : public Poster {
public:
    void post(std::function<void()> call) override;
    // Runs what is queued; the number of calls run.
    int drain();
    FakePoster& fake() { return m_fake; }

private:
    std::mutex m_mutex;
    FakePoster m_fake;
};

// Records the notices and finishes each job on its done notice, as a view would.
class RecordingOwner : public TransferOwner {
public:
    void onTransferStatus(CTransferJob& job, const std::string& word) override;
    void onDownloadDone(CDownloadThread& job) override;
    void onUploadDone(CUploadThread& job, bool succeeded) override;

    std::vector<std::string> statuses;
    int doneNotices = 0;
    bool uploadSucceeded = false;
    std::string message;
    bool failed = false;
    std::function<void()> onDone; // runs after the result is taken
};

// A dialog's block reports: line 1 and the bar at every progress change.
struct BlockReport {
    std::string line1;
    int position = 0;
    bool operator==(const BlockReport&) const = default;
};

struct DialogRecord {
    std::vector<BlockReport> progress;
    std::vector<std::string> lines1;
    std::vector<std::string> lines2;
    std::vector<std::string> captions;
    bool opened = false;
    bool closed = false;
    int animation = 0;
};

// Keeps what happens to the dialog model in `record`.
void recordDialog(TransferDialogModel& dialog, DialogRecord& record);

// Runs posted calls until `done` holds or the time is up; whether `done` held.
bool pumpUntil(LockedPoster& poster, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(60));

} // namespace rt::test
