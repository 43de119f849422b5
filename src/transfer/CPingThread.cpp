/*
 * Checks on a thread of its own whether a TCP connection to one host and port opens within a
 * time-out, stores 2 or 3 as the result and posts the same number to the report callback through
 * the Poster. start launches the thread and the destructor joins it. answers does the work and can
 * also be called directly.
 */
#include "transfer/CPingThread.h"

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace rt {

namespace {

bool connectsWithin(const addrinfo& address, unsigned timeoutMs)
{
    // The socket is non-blocking, so connect returns at once and the time-out is enforced by poll
    // instead of the system's own connect time-out.
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            address.ai_protocol);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    // EINPROGRESS means the connection is still being made. Writability within the time-out plus a
    // zero SO_ERROR means it opened; a time-out or a refusal both count as not connected.
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        connected = ::poll(&p, 1, static_cast<int>(timeoutMs)) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    ::close(fd);
    return connected;
}

} // namespace

CPingThread::CPingThread(Poster& poster, std::string host, unsigned short port, unsigned timeoutMs, Report report)
    : m_poster(poster), m_host(std::move(host)), m_port(port), m_timeoutMs(timeoutMs), m_report(std::move(report))
{
}

CPingThread::~CPingThread()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool CPingThread::start()
{
    // The thread is joined only in the destructor, so each object probes at most once and a second
    // start returns false.
    if (m_thread.joinable())
        return false;
    try {
        m_thread = std::thread([this] {
            const int result = answers(m_host, m_port, m_timeoutMs) ? kWebSiteAnswered : kWebSiteSilent;
            m_result = result;
            // The callback and result are captured by value, so the posted call reads no member of
            // this object.
            m_poster.post([report = m_report, result] {
                if (report)
                    report(result);
            });
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool CPingThread::answers(const std::string& host, unsigned short port, unsigned timeoutMs)
{
    if (host.empty())
        return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool answered = false;
    // The time-out applies to each address in turn. For example, two resolved addresses with 3000
    // ms each can take up to 6 s before false is returned.
    for (const addrinfo* address = found; address && !answered; address = address->ai_next)
        answered = connectsWithin(*address, timeoutMs);
    ::freeaddrinfo(found);
    return answered;
}

} // namespace rt
