#pragma once
// Starts the real rackpilot-sim and talks raw bytes to it over TCP or its pty.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rt::sim::test {

using namespace std::chrono_literals;

constexpr auto kWait = 5000ms;      // generous: the machine may be loaded
constexpr auto kSilence = 300ms;    // how long "no answer" is waited for

inline std::chrono::milliseconds remaining(std::chrono::steady_clock::time_point deadline)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}

// Reads what arrives on fd until `done(bytes)` holds or the time is up.
template <typename Done>
std::string readUntil(int fd, std::chrono::milliseconds limit, Done done)
{
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done(bytes)) {
        const auto left = remaining(deadline).count();
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buffer[8192];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

class SimProcess {
public:
    explicit SimProcess(std::vector<std::string> args)
    {
        int out[2];
        if (::pipe(out) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);   // never outlive a crashed test
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            static char program[] = RT_SIM_PATH;
            argv.push_back(program);
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(RT_SIM_PATH, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        m_stdout = out[0];
    }

    ~SimProcess()
    {
        if (m_pid > 0 && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_stdout >= 0)
            ::close(m_stdout);
    }

    // The next line of the simulator's stdout, without its LF ("" at end or time-out).
    std::string line()
    {
        for (;;) {
            const auto lf = m_pending.find('\n');
            if (lf != std::string::npos) {
                std::string text = m_pending.substr(0, lf);
                m_pending.erase(0, lf + 1);
                return text;
            }
            const std::string more = readUntil(m_stdout, kWait, [](const std::string& b) { return !b.empty(); });
            if (more.empty())
                return {};
            m_pending += more;
        }
    }

    // Port of a "tcp 127.0.0.1:PORT" line.
    int tcpPort()
    {
        const std::string text = line();
        const auto colon = text.rfind(':');
        if (text.rfind("tcp ", 0) != 0 || colon == std::string::npos)
            return -1;
        return std::stoi(text.substr(colon + 1));
    }

    // Sends the signal and waits for the exit; returns the exit status or -1.
    int stop(int signal = SIGTERM)
    {
        ::kill(m_pid, signal);
        return waitExit();
    }

    int waitExit()
    {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_stdout = -1;
    bool m_exited = false;
    std::string m_pending;
};

// One open byte stream to the simulator (a TCP connection or the pty slave).
class Wire {
public:
    static Wire tcp(int port)
    {
        Wire wire;
        wire.m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(wire.m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(wire.m_fd);
            wire.m_fd = -1;
        }
        return wire;
    }

    static Wire pty(const std::string& path)
    {
        Wire wire;
        wire.m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        termios settings{};
        if (wire.m_fd >= 0 && ::tcgetattr(wire.m_fd, &settings) == 0) {
            ::cfmakeraw(&settings);
            ::tcsetattr(wire.m_fd, TCSANOW, &settings);
        }
        return wire;
    }

    Wire() = default;
    Wire(Wire&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Wire& operator=(Wire&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Wire()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }

    void send(const std::string& bytes) const
    {
        ASSERT_EQ(::write(m_fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Bytes until `tail` has arrived (and `extra` more bytes after it).
    std::string receiveThrough(const std::string& tail, std::size_t extra = 0,
                               std::chrono::milliseconds limit = kWait) const
    {
        return readUntil(m_fd, limit, [&](const std::string& b) {
            const auto at = b.find(tail);
            return at != std::string::npos && b.size() >= at + tail.size() + extra;
        });
    }

    // Everything that arrives within the time.
    std::string receiveFor(std::chrono::milliseconds limit) const
    {
        return readUntil(m_fd, limit, [](const std::string&) { return false; });
    }

private:
    int m_fd = -1;
};

} // namespace rt::sim::test
