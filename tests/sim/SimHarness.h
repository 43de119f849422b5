#pragma once
// Talks raw bytes to the real rackpilot-sim (started by rt::test::SimProcess)
// over TCP or its pty.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "support/SimProcess.h"

namespace rt::sim::test {

using namespace std::chrono_literals;
using rt::test::kSimPty;
using rt::test::kSimTcp;
using rt::test::SimProcess;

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
