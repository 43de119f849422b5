/*
 * Runs the simulator in a forked child whose standard output goes into a pipe. start builds the
 * listener arguments, launches the child, and reads the lines in which the simulator reports its
 * pseudo-terminal path and then its TCP port. readLine buffers pipe data in m_pending and returns
 * it one LF-ended line at a time before a deadline. stop signals the child, reaps it with a
 * timeout, kills it if it lingers, and closes the pipe. launch calls stop first, so one object
 * runs at most one simulator at a time.
 */
#include "support/SimProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rt::test {

namespace {

// This is how long stop waits after its signal before it sends SIGKILL.
constexpr int kStopTimeoutMs = 5000;

// Runs only in the forked child and never returns: either execv replaces the child or the child
// exits with 127.
[[noreturn]] void runChild(const std::string& path, const std::vector<std::string>& arguments, int outFd)
{
    // The simulator must not outlive a test that crashes.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(outFd, STDOUT_FILENO);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
}

} // namespace

// Stopping here means a failed start leaves no child or pipe behind; the false result lets callers
// write `return fail(...)`.
bool SimProcess::fail(const std::string& reason)
{
    m_error = reason;
    stop();
    return false;
}

bool SimProcess::launch(const std::vector<std::string>& arguments)
{
    // A relaunch first ends any earlier simulator and drops its unread output.
    stop();
    m_error.clear();
    m_tcpPort = 0;
    m_ptyPath.clear();
    if (m_simPath.empty())
        return fail("the simulator was not built");
    int pipeFds[2];
    // O_CLOEXEC closes both original ends in the exec'd simulator; the write end survives only as
    // its standard output, because dup2 does not copy close-on-exec.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return fail("no pipe for the simulator's output");
    m_pid = ::fork();
    if (m_pid == 0)
        runChild(m_simPath, arguments, pipeFds[1]);
    ::close(pipeFds[1]);
    // With the parent's write end closed, the simulator holds the only writer, so readLine sees
    // end-of-file once the simulator has gone.
    m_outFd = pipeFds[0];
    // m_outFd is already set at this point, so the stop inside fail also closes the read end.
    if (m_pid < 0)
        return fail("the simulator could not be started");
    return true;
}

bool SimProcess::start(const std::vector<std::string>& options, unsigned listeners)
{
    std::vector<std::string> arguments;
    if (listeners & kSimTcp)
        arguments.insert(arguments.end(), {"--tcp", "127.0.0.1:0"});
    if (listeners & kSimPty)
        arguments.push_back("--pty");
    arguments.insert(arguments.end(), options.begin(), options.end());
    if (!launch(arguments))
        return false;

    std::string line;
    // When both listeners are asked for, the pseudo-terminal line must come first and must start
    // with "/dev/".
    if ((listeners & kSimPty) && (!readLine(line) || line.rfind("/dev/", 0) != 0))
        return fail("the simulator did not name its pseudo-terminal: " + line);
    // Without a pseudo-terminal the line is still empty here, so m_ptyPath stays empty.
    m_ptyPath = line;
    if (listeners & kSimTcp) {
        if (!readLine(line) || line.rfind("tcp ", 0) != 0)
            return fail("the simulator did not name its TCP port: " + line);
        m_tcpPort = std::atoi(line.substr(line.rfind(':') + 1).c_str());
        if (m_tcpPort <= 0)
            return fail("the simulator named no usable TCP port: " + line);
    }
    return true;
}

bool SimProcess::readLine(std::string& line, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // A line already buffered is returned without reading, so several lines that arrived in
        // one chunk are handed out in turn.
        const auto newline = m_pending.find('\n');
        if (newline != std::string::npos) {
            line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{m_outFd, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
        char chunk[256];
        const ssize_t n = ::read(m_outFd, chunk, sizeof chunk);
        // A read of 0 is end-of-file: the simulator closed its output or ended.
        if (n == 0)
            return false;
        if (n > 0)
            m_pending.append(chunk, static_cast<std::size_t>(n));
    }
}

int SimProcess::reap(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    pid_t done = 0;
    // The child is polled every 10 ms until it ends or the deadline passes.
    while ((done = ::waitpid(m_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // m_pid is kept, so the caller can still kill the child.
    if (done == 0)
        return -2;
    m_pid = -1;
    // A signal death or a waitpid error gives -1; m_pid is cleared in both cases.
    return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SimProcess::closeOutput()
{
    // Clearing m_pending as well means no stale text reaches a later launch.
    if (m_outFd >= 0) {
        ::close(m_outFd);
        m_outFd = -1;
    }
    m_pending.clear();
}

int SimProcess::stop(int signal)
{
    int result = -1;
    if (m_pid > 0) {
        ::kill(m_pid, signal);
        result = reap(kStopTimeoutMs);
        // When the signal did not end the child in time, SIGKILL and a blocking wait finish it.
        if (result == -2) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
            result = -1;
        }
    }
    // The output is closed even when no child was running.
    closeOutput();
    return result;
}

int SimProcess::waitExit(int timeoutMs)
{
    if (m_pid <= 0)
        return -1;
    const int result = reap(timeoutMs);
    // Unlike stop, a timed-out wait leaves the child running and m_pid set.
    return result == -2 ? -1 : result;
}

} // namespace rt::test
