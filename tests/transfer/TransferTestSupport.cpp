/*
 * Starts a pyftpdlib server in a child process and reads its port from the first line the child
 * prints, then counts lines of the events file it writes into a scratch folder. Also provides a
 * listening loopback socket, a program runner that captures stdout and stderr, pattern and
 * firmware image generators, and a mutex-guarded poster. Job threads post calls into LockedPoster,
 * and pumpUntil on the test thread drains and runs them until a condition holds. RecordingOwner
 * and recordDialog keep what jobs and dialog models report so the tests can compare it afterwards.
 */
#include "TransferTestSupport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "util/Crc32.h"

// environ is handed to each posix_spawn, so children inherit the test's environment.
extern char** environ;

namespace rt::test {

namespace {

// From the build, not __FILE__: a compiler cache may compile with relative paths.
const std::filesystem::path kServerScript = std::filesystem::path(RT_FTP_SERVER_SCRIPT);

// Reads the first line the child writes, waiting up to `limitMs`.
std::string readFirstLine(int fd, int limitMs)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // Stops once any newline has arrived, so the text may hold more than that line. On timeout,
    // poll failure or end of file it returns whatever came, possibly nothing.
    while (line.find('\n') == std::string::npos) {
        // Recomputed each pass, so the total wait never exceeds limitMs however many reads it
        // takes.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[64];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read of 0 means the child closed its stdout.
        if (got <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    return line;
}

} // namespace

FtpTestServer::FtpTestServer(const std::filesystem::path& root) : FtpTestServer(root, Options{}) {}

FtpTestServer::FtpTestServer(const std::filesystem::path& root, const Options& options)
{
    // If the pipe fails, the server stays not running: m_pid -1 and port 0.
    int out[2];
    if (::pipe(out) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the pipe's write end and the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The server notes its events in a file in the scratch folder, which count later reads.
    std::vector<std::string> args = {"/usr/bin/python3",
                                     kServerScript.string(),
                                     "--root",
                                     root.string(),
                                     "--password",
                                     options.password,
                                     "--events",
                                     m_scratch.file("events"),
                                     "--rate",
                                     std::to_string(options.bytesPerSecond)};
    // Optional flags are added only when asked for; cutAfter 0 adds nothing.
    if (options.anonymous)
        args.push_back("--anonymous");
    if (options.cutAfter > 0)
        args.insert(args.end(), {"--cut-after", std::to_string(options.cutAfter)});
    std::vector<char*> argv;
    // argv points into args, which must stay alive through the spawn; data() gives the writable
    // char* that posix_spawn takes.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so the interpreter is named by its full path.
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        m_pid = pid;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    const std::string line = m_pid > 0 ? readFirstLine(out[0], 30000) : std::string();
    ::close(out[0]);
    // atoi reads the leading digits and stops at the newline, so "40123\n" gives 40123. Text
    // without a number gives 0, which leaves m_port 0 and isRunning false.
    const int port = std::atoi(line.c_str());
    if (port > 0 && port < 65536)
        m_port = static_cast<unsigned short>(port);
}

FtpTestServer::~FtpTestServer()
{
    stop();
}

void FtpTestServer::stop()
{
    // After one stop, further calls and the destructor do nothing.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    // waitpid blocks until the child has exited, so no zombie is left.
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

int FtpTestServer::count(const std::string& prefix) const
{
    // A missing events file counts as no lines.
    std::ifstream events(m_scratch.file("events"));
    int count = 0;
    for (std::string line; std::getline(events, line);)
        count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

bool FtpTestServer::waitForCount(const std::string& prefix, int n) const
{
    // Polls every 5 ms for up to 20 seconds, rereading the whole file each time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (count(prefix) < n) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int FtpTestServer::connections() const
{
    return count("CONNECT");
}

int FtpTestServer::failedLogins() const
{
    return count("LOGIN FAILED");
}

LoopbackListener::LoopbackListener(const char* address)
{
    // The port stays zero in the address, so bind picks a free one and getsockname reads it back.
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in in{};
    in.sin_family = AF_INET;
    socklen_t length = sizeof in;
    // Any failed step leaves m_port 0. The kernel completes connections into the backlog of 4
    // without accept.
    if (::inet_pton(AF_INET, address, &in.sin_addr) == 1 &&
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&in), sizeof in) == 0 && ::listen(m_fd, 4) == 0 &&
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&in), &length) == 0)
        m_port = ntohs(in.sin_port);
}

LoopbackListener::~LoopbackListener()
{
    ::close(m_fd);
}

ProgramRun runProgram(const std::string& path, const std::vector<std::string>& words)
{
    ProgramRun run;
    // The capture folder lasts for the call; both files are read before it goes away.
    const TempFolder capture("capture");
    const std::string outPath = capture.file("out");
    const std::string errPath = capture.file("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Each stream goes to its own file, created or truncated and readable only by the owner.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argvText = {path};
    argvText.insert(argvText.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : argvText)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // path is used as given and not searched in PATH.
    if (::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The exit code stays -1 when the spawn fails or the program ended by a signal.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = fileText(outPath);
    run.err = fileText(errPath);
    return run;
}

std::string imageWithSignature(std::uint32_t signature, std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 13 + 5) & 0xff);
    // The CRC register runs backwards bit by bit as well as forwards: from the wanted
    // final value back over four bytes gives what those bytes must be.
    std::uint32_t wanted = ~signature;
    // Each pass undoes one forward step of the reflected CRC. A forward step shifts right and XORs
    // the polynomial when a 1 falls out, and the polynomial's top bit is set, so a set top bit
    // means that XOR happened: XOR it back, shift left and restore the 1. Thirty-two passes undo
    // four bytes.
    for (int bit = 0; bit < 32; ++bit)
        wanted = (wanted & 0x80000000u) ? ((wanted ^ 0xEDB88320u) << 1) | 1u : wanted << 1;
    // ~Crc32::of(data) is the register after the pattern, before the final inversion. Four bytes
    // XORed into that register and then run through 32 steps must give ~signature, so they equal
    // wanted XOR the register.
    const std::uint32_t tail = wanted ^ ~Crc32::of({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
    // Appended low byte first, the order in which the reflected CRC consumes them; with the
    // default size the image is 5004 bytes.
    for (int i = 0; i < 4; ++i)
        data.push_back(static_cast<char>((tail >> (8 * i)) & 0xff));
    return data;
}

std::string imageInfoOf(const std::string& image)
{
    const std::uint32_t crc = Crc32::of({reinterpret_cast<const std::uint8_t*>(image.data()), image.size()});
    std::string info;
    // Length, then CRC, each as four bytes with the highest first: a 5004-byte image begins 00 00
    // 13 8C.
    for (const std::uint32_t value : {static_cast<std::uint32_t>(image.size()), crc}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            info.push_back(static_cast<char>((value >> shift) & 0xff));
    }
    return info;
}

std::string writePatternFile(const std::string& path, std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    // Written in binary mode, so the bytes go out unchanged.
    std::ofstream(path, std::ios::binary) << data;
    return data;
}

void LockedPoster::post(std::function<void()> call)
{
    // The lock guards the fake's queue against posts from several job threads at once.
    std::lock_guard lock(m_mutex);
    m_fake.post(std::move(call));
}

int LockedPoster::drain()
{
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(m_mutex);
        // The queue is taken under the lock but run after the lock is released. A running call or
        // another thread can therefore post again, and those posts wait for the next drain.
        calls.swap(m_fake.queue);
    }
    for (auto& call : calls)
        call();
    // Counts only the calls taken in this round.
    return static_cast<int>(calls.size());
}

void RecordingOwner::onTransferStatus(CTransferJob&, const std::string& word)
{
    statuses.push_back(word);
}

void RecordingOwner::onDownloadDone(CDownloadThread& job)
{
    ++doneNotices;
    // The result is recorded before onDone runs, so the hook already sees it.
    message = job.resultText();
    failed = job.failed();
    if (onDone)
        onDone();
}

void RecordingOwner::onUploadDone(CUploadThread& job, bool succeeded)
{
    ++doneNotices;
    uploadSucceeded = succeeded;
    message = job.resultText();
    failed = job.failed();
    if (onDone)
        onDone();
}

void recordDialog(TransferDialogModel& dialog, DialogRecord& record)
{
    // Captures dialog and record by reference: both must outlive the listener.
    dialog.setListener([&dialog, &record](DialogChange change) {
        switch (change) {
        case DialogChange::Opened:
            record.opened = true;
            // The animation is read at the moment the dialog opens.
            record.animation = dialog.animation();
            break;
        case DialogChange::Closed:
            record.closed = true;
            break;
        case DialogChange::TitleBase:
            // Title changes are not recorded.
            break;
        case DialogChange::Line1:
            record.lines1.push_back(dialog.line1());
            break;
        case DialogChange::Line2:
            record.lines2.push_back(dialog.line2());
            break;
        case DialogChange::Progress:
            record.progress.push_back({dialog.line1(), dialog.position()});
            // A caption is added only when it differs from the last one kept, so repeats across
            // progress changes collapse to one.
            if (record.captions.empty() || record.captions.back() != dialog.caption())
                record.captions.push_back(dialog.caption());
            break;
        }
    });
}

bool pumpUntil(LockedPoster& poster, const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // Drains before testing, so a result posted since the last round counts; at least one
        // drain runs even with a zero limit.
        poster.drain();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Pauses 2 ms between rounds while nothing is done.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace rt::test
