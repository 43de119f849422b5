#pragma once
// A pseudo-terminal whose master side the test drives as the controller: it
// reads what a serial link sent and writes the answer bytes it wants to test.
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace rt::test {

class PtyController {
public:
    PtyController()
    {
        char name[256] = {};
        termios raw{};
        ::cfmakeraw(&raw);
        if (::openpty(&m_master, &m_slave, name, &raw, nullptr) == 0)
            m_path = name;
    }
    ~PtyController()
    {
        closeSlave();
        closeMaster();
    }
    PtyController(const PtyController&) = delete;
    PtyController& operator=(const PtyController&) = delete;

    bool ok() const { return m_master >= 0 && !m_path.empty(); }
    const std::string& path() const { return m_path; }
    int master() const { return m_master; }

    // The test's own slave handle keeps the terminal alive until a link opens it.
    void closeSlave()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        m_slave = -1;
    }

    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

    // Everything the link sent, collected until `quietMs` pass without a byte.
    std::string received(int quietMs = 200)
    {
        std::string bytes;
        char chunk[512];
        pollfd entry{m_master, POLLIN, 0};
        while (::poll(&entry, 1, quietMs) > 0 && (entry.revents & POLLIN)) {
            const ssize_t n = ::read(m_master, chunk, sizeof chunk);
            if (n <= 0)
                break;
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    void send(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return;
            done += static_cast<std::size_t>(n);
        }
    }

    // True when no process holds the slave side open any more.
    bool slaveClosed()
    {
        pollfd entry{m_master, POLLIN, 0};
        return ::poll(&entry, 1, 0) >= 0 && (entry.revents & POLLHUP);
    }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
};

} // namespace rt::test
