/*
 * Connects a non-blocking TCP socket to the controller and sends and receives over it. Every wait
 * goes through WaitOnDescriptor with the pump. The constructor connects at once and marks the link
 * open only on success, and the destructor closes any socket still held. Sends loop over partial
 * writes and wait for room when the socket is full. Receives return what one recv gives, and every
 * failure to receive, a closed connection included, ends in the time-out status.
 */
#include "comm/CTcpLink.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "comm/FdWait.h"
#include "comm/LinkAddress.h"
#include "util/Format.h"

namespace rt {

CTcpLink::CTcpLink(Prompt& prompt, Pump& pump, const std::string& address, int port, int timeoutMs)
    : CCommLink(prompt), m_pump(pump), m_strAddress(address)
{
    m_nPort = port;
    // The one time-out bounds the connect, each receive and each wait for room to send.
    m_nReadTimeoutMs = timeoutMs;
    if (connectTo(timeoutMs))
        m_nOpenState = 1;
}

CTcpLink::~CTcpLink()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

bool CTcpLink::connectTo(int timeoutMs)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    const std::optional<std::uint32_t> address = ParseIpv4(m_strAddress);
    // A port of 0 or above 65535, or an address ParseIpv4 rejects, fails with EINVAL before any
    // socket is made.
    if (m_nPort <= 0 || m_nPort > 65535 || !address) {
        failWithSystemError(kCommCannotOpen, EINVAL);
        return false;
    }
    target.sin_addr.s_addr = htonl(*address);
    target.sin_port = htons(static_cast<std::uint16_t>(m_nPort));
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        failWithSystemError(kCommCannotOpen, errno);
        return false;
    }
    // Commands are a few bytes each and wait for their answer: send at once.
    const int noDelay = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    int error = 0;
    // A non-blocking connect reports EINPROGRESS. Once POLLOUT is signalled, SO_ERROR gives the
    // outcome, 0 meaning connected. An immediate success leaves error at 0.
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            const FdWaitResult wait = WaitOnDescriptor(m_socket, POLLOUT, timeoutMs, &m_pump);
            socklen_t size = sizeof error;
            if (wait == FdWaitResult::TimedOut)
                error = ETIMEDOUT;
            else if (wait == FdWaitResult::Failed || ::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
        }
    }
    if (error != 0) {
        failWithSystemError(kCommCannotOpen, error);
        ::close(m_socket);
        // Setting -1 keeps the destructor from closing the socket a second time.
        m_socket = -1;
        return false;
    }
    return true;
}

int CTcpLink::Write(const char* bytes, int length)
{
    if (!IsOpen())
        return 0;
    const std::size_t total = length > 0 ? static_cast<std::size_t>(length) : std::strlen(bytes);
    std::size_t sent = 0;
    while (sent < total) {
        // MSG_NOSIGNAL turns a closed peer into EPIPE instead of a SIGPIPE.
        const ssize_t n = ::send(m_socket, bytes + sent, total - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        const int error = n < 0 ? errno : EIO;
        // A full send buffer waits up to the read time-out for room; a send returning 0 counts as
        // EIO and fails like any other error.
        const bool retry = error == EINTR ||
                           ((error == EAGAIN || error == EWOULDBLOCK) &&
                            WaitOnDescriptor(m_socket, POLLOUT, m_nReadTimeoutMs, &m_pump) == FdWaitResult::Ready);
        if (!retry) {
            m_bPeerClosed = error == EPIPE || error == ECONNRESET;
            failWithSystemError(kCommReceiveError, error);
            return 0;
        }
    }
    return static_cast<int>(sent);
}

int CTcpLink::receiveSome(char* buffer, int maximum)
{
    while (true) {
        if (WaitOnDescriptor(m_socket, POLLIN, m_nReadTimeoutMs, &m_pump) != FdWaitResult::Ready)
            break;
        const ssize_t n = ::recv(m_socket, buffer, static_cast<std::size_t>(maximum), 0);
        if (n > 0)
            return static_cast<int>(n);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        // The controller closed the connection: it will not answer.
        m_nSystemError = n < 0 ? errno : ECONNRESET;
        m_bPeerClosed = true;
        break;
    }
    // Every way out of the loop reaches this line, so a plain time-out and a closed connection
    // both report kCommTimeout. m_bPeerClosed and m_nSystemError tell them apart.
    m_nStatus = kCommTimeout;
    return 0;
}

bool CTcpLink::receiveByte(char& byte)
{
    return receiveSome(&byte, 1) == 1;
}

int CTcpLink::receiveCount(char* buffer, int maximum)
{
    // One recv may deliver fewer bytes than `maximum`; the caller must loop for the rest.
    return receiveSome(buffer, maximum);
}

std::string CTcpLink::Describe(int) const
{
    if (!IsOpen())
        return "Comm Not Enabled";
    // The unit address is not shown, since a TCP link always talks to unit 1.
    return format("TCP/IP: %s : %u", m_strAddress.c_str(), static_cast<unsigned>(m_nPort));
}

} // namespace rt
