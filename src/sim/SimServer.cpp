/*
 * Serves the simulated controller over a listening TCP socket and/or a pseudo-terminal from one
 * poll-driven loop. open() starts the controller, opens the log and the signal pipe, then the pty
 * and the TCP listener. run() polls the signal pipe, the listener and every Connection, feeds read
 * bytes through each connection's FrameDecoder, and hands decoded requests for the configured
 * addresses to the controller; the framed reply is queued as a timed Chunk. flush() writes due
 * chunks at the pace the baud option allows, and pollTimeout() wakes the loop when the next chunk
 * falls due. TCP connections marked closed are closed and removed at the end of each round.
 */
#include "sim/SimServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "sim/TextEscape.h"
#include "util/Format.h"

namespace rt::sim {

namespace {

constexpr int kBitsPerByte = 10;   // start bit, eight data bits, stop bit
constexpr std::size_t kReadSize = 4096;

// Self-pipe: the handler writes one byte to the write end, and run() polls the read end, so
// SIGTERM or SIGINT wakes ppoll and ends the loop.
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // The write result is ignored: if the nonblocking pipe is full, it already holds a wake-up
    // byte.
    const char byte = 1;
    const ssize_t ignored = ::write(g_signalPipe[1], &byte, 1);
    (void)ignored;
}

bool setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool installSignalHandlers()
{
    if (::pipe(g_signalPipe) != 0)
        return false;
    // Both ends are nonblocking so the handler can never block in write.
    setNonBlocking(g_signalPipe[0]);
    setNonBlocking(g_signalPipe[1]);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // With SIGPIPE ignored, a write to a vanished peer fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

bool isLoopback(const sockaddr* address)
{
    if (address->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
        if (IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr))
            return true;
        // An IPv4-mapped IPv6 address carries the IPv4 address in its last four bytes, so byte 12
        // is its top octet.
        return IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr) && in6->sin6_addr.s6_addr[12] == 127;
    }
    return false;
}

// "HOST:PORT" or "[V6]:PORT".
bool splitHostPort(const std::string& text, std::string& host, std::string& port)
{
    // rfind finds the colon before the port even when an IPv6 host has colons: "[::1]:7734" gives
    // host "::1" and port "7734". A colon at the start or the end means an empty host or port.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
        return false;
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // "[]:80" still fails here, because stripping the brackets leaves an empty host.
    return !host.empty();
}

std::string describeAddress(const sockaddr_storage& address)
{
    char text[INET6_ADDRSTRLEN] = {};
    // Any family other than AF_INET6 is read as IPv4; the port is converted from network byte
    // order.
    if (address.ss_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
        return rt::format("[%s]:%u", text, ntohs(in6->sin6_port));
    }
    const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    return rt::format("%s:%u", text, ntohs(in->sin_port));
}

} // namespace

SimServer::SimServer(const SimOptions& options) : m_options(options), m_controller(options)
{
    // Example: at 9600 baud, 1000000000 * 10 / 9600 gives a byte period of 1041666 ns. When baud
    // is zero, the period stays zero and pacing is off.
    if (options.baud > 0)
        m_bytePeriod = std::chrono::nanoseconds(1000000000LL * kBitsPerByte / options.baud);
}

SimServer::~SimServer()
{
    // The pty master is one of the connections, so it is closed here as well.
    for (Connection& c : m_connections)
        ::close(c.fd);
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    if (m_ptySlaveFd >= 0)
        ::close(m_ptySlaveFd);
    if (m_log != nullptr)
        std::fclose(m_log);
}

bool SimServer::open(std::string& error)
{
    if (!m_controller.start(error))
        return false;
    if (!m_options.logFile.empty()) {
        m_log = std::fopen(m_options.logFile.c_str(), "w");
        if (m_log == nullptr) {
            error = "cannot create log file " + m_options.logFile + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!installSignalHandlers()) {
        error = "cannot install signal handlers";
        return false;
    }
    // The pty path goes first: scripts read it from the first line.
    if (m_options.pty && !openPty(error))
        return false;
    if (m_options.tcp && !openTcp(error))
        return false;
    // stdout is fully buffered when piped, so flushing lets a reading script see the printed lines
    // before run() blocks in ppoll.
    std::fflush(stdout);
    return true;
}

bool SimServer::openTcp(std::string& error)
{
    std::string host;
    std::string port;
    if (!splitHostPort(m_options.tcpAddress, host, port)) {
        error = "bad --tcp address " + m_options.tcpAddress + " (want ADDR:PORT)";
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_NUMERICSERV accepts only a numeric port, and only the first resolved address is used.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) {
        error = "cannot resolve " + m_options.tcpAddress;
        return false;
    }
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, ::freeaddrinfo);
    // The check runs on the resolved address, so a host name that resolves to a non-loopback
    // address is refused too.
    if (!m_options.allowRemote && !isLoopback(found->ai_addr)) {
        error = "refusing to listen on non-loopback address " + m_options.tcpAddress + " (use --allow-remote)";
        return false;
    }
    m_listenFd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    // SO_REUSEADDR lets a restart bind while old connections linger. The listener is made
    // nonblocking so the accept loop ends on EAGAIN instead of blocking.
    if (m_listenFd < 0 || ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0
        || ::bind(m_listenFd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(m_listenFd, 16) != 0
        || !setNonBlocking(m_listenFd)) {
        error = "cannot listen on " + m_options.tcpAddress + ": " + std::strerror(errno);
        return false;
    }
    // getsockname reports the port actually bound, so with port 0 the printed line shows the port
    // the kernel chose.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&bound), &length);
    std::printf("tcp %s\n", describeAddress(bound).c_str());
    return true;
}

bool SimServer::openPty(std::string& error)
{
    // Opening the slave requires grantpt and then unlockpt on the master first.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        if (master >= 0)
            ::close(master);
        return false;
    }
    const char* slaveName = ::ptsname(master);
    const std::string path = slaveName != nullptr ? slaveName : "";
    // Holding the slave open keeps the master readable between clients, and
    // raw mode keeps the line discipline from echoing or translating bytes.
    m_ptySlaveFd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (m_ptySlaveFd < 0 || ::tcgetattr(m_ptySlaveFd, &settings) != 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        ::close(master);
        return false;
    }
    ::cfmakeraw(&settings);
    ::tcsetattr(m_ptySlaveFd, TCSANOW, &settings);
    setNonBlocking(master);
    // The master is kept as a lasting connection: readFrom never marks a pty closed, and flush
    // keeps it open on write errors.
    Connection connection;
    connection.fd = master;
    connection.pty = true;
    connection.framing = m_options.ptyFraming;
    connection.decoder = std::make_unique<FrameDecoder>(m_options.ptyFraming);
    m_connections.push_back(std::move(connection));
    std::printf("%s\n", path.c_str());
    return true;
}

void SimServer::acceptClient()
{
    for (;;) {
        // Accepts until the backlog is drained and accept4 fails, usually with EAGAIN. New sockets
        // are nonblocking from the start.
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // Paced answers go out a few bytes at a time; they must not wait for acknowledgements.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        Connection connection;
        connection.fd = fd;
        connection.framing = m_options.tcpFraming;
        connection.decoder = std::make_unique<FrameDecoder>(m_options.tcpFraming);
        m_connections.push_back(std::move(connection));
    }
}

bool SimServer::isOurAddress(int address) const
{
    return std::find(m_options.addresses.begin(), m_options.addresses.end(), address) != m_options.addresses.end();
}

void SimServer::logCommand(const std::string& command)
{
    if (m_log == nullptr)
        return;
    // Escaping keeps a command that contains CR or other control bytes on one log line.
    std::fputs(escapeText(command).c_str(), m_log);
    std::fputc('\n', m_log);
    std::fflush(m_log);
}

void SimServer::readFrom(Connection& connection)
{
    char buffer[kReadSize];
    for (;;) {
        // Reads until the nonblocking fd reports EAGAIN, so one POLLIN drains everything that has
        // arrived.
        const ssize_t got = ::read(connection.fd, buffer, sizeof buffer);
        if (got > 0) {
            connection.decoder->feed(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            break;
        // End of stream (or error) on a TCP client; a pty stays open for the next one.
        if (!connection.pty)
            connection.closed = true;
        break;
    }
    // Decoding runs even after end of stream, so complete requests received before it still reach
    // the controller.
    while (auto request = connection.decoder->next())
        answer(connection, *request);
}

void SimServer::answer(Connection& connection, const Request& request)
{
    // A request for another address gets neither a log entry nor an answer, as on a shared line.
    if (!isOurAddress(request.address))
        return;
    logCommand(request.command);
    // The command is logged before this check. With dropAfter 3, the first three requests across
    // all connections are answered; later ones are logged only, m_answers stays at 3, and the
    // controller never sees them.
    if (m_options.dropAfter >= 0 && m_answers >= m_options.dropAfter)
        return;
    ++m_answers;
    const Reply reply = m_controller.handle(request.command);
    const AnswerFaults faults{m_options.noise, m_options.badLrc, m_options.noCr, m_options.overlong};
    std::string bytes = frameAnswer(connection.framing, request.address, reply.text, faults);
    bytes += reply.trailer;
    // A paced byte leaves once its last bit would be on the line, as a real
    // line delivers it: the first one a byte period after the answer begins.
    const auto due = Clock::now() + std::chrono::milliseconds(m_options.latencyMs) + m_bytePeriod;
    connection.output.push_back(Chunk{due, std::move(bytes)});
}

void SimServer::flush(Connection& connection, Clock::time_point now)
{
    // Chunks leave in order, so a front chunk that is not yet due also holds back the ones behind
    // it.
    while (!connection.output.empty() && !connection.closed) {
        Chunk& chunk = connection.output.front();
        if (chunk.due > now)
            return;
        std::size_t count = chunk.bytes.size();
        if (m_bytePeriod.count() > 0) {
            // Counts the bytes whose time has come, one at due and one more each period after it.
            // With a 1 ms period and now 2.5 ms past due, owed is 2 + 1 = 3.
            const auto owed = static_cast<std::size_t>((now - chunk.due) / m_bytePeriod) + 1;
            count = std::min(count, owed);
        }
        const ssize_t sent = connection.pty ? ::write(connection.fd, chunk.bytes.data(), count)
                                            : ::send(connection.fd, chunk.bytes.data(), count, MSG_NOSIGNAL);
        if (sent < 0) {
            // EAGAIN means the buffer is full and the write is retried next round. A pty error
            // keeps the master open for the next client.
            if (errno != EAGAIN && errno != EINTR && !connection.pty)
                connection.closed = true;
            return;
        }
        chunk.bytes.erase(0, static_cast<std::size_t>(sent));
        if (m_bytePeriod.count() > 0)
            chunk.due += m_bytePeriod * sent;
        if (chunk.bytes.empty()) {
            const auto nextDue = chunk.due;
            connection.output.pop_front();
            // Pacing carries on from where the last byte left the line.
            if (m_bytePeriod.count() > 0 && !connection.output.empty())
                connection.output.front().due = std::max(connection.output.front().due, nextDue);
        }
    }
}

std::optional<timespec> SimServer::pollTimeout(Clock::time_point now) const
{
    std::optional<Clock::duration> wait;
    for (const Connection& c : m_connections) {
        if (c.output.empty())
            continue;
        // Only the front chunks matter, because chunks leave in order. An overdue chunk clamps to
        // zero so ppoll returns at once, and the wait is capped at one second.
        const Clock::duration left = std::clamp<Clock::duration>(c.output.front().due - now, Clock::duration::zero(),
                                                                 std::chrono::seconds(1));
        wait = wait ? std::min(*wait, left) : left;
    }
    if (!wait)
        return std::nullopt;
    // To the nanosecond: a paced line's bytes are due a fraction of a millisecond apart.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*wait).count();
    // Example: 1.5 ms becomes {0, 1500000}.
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

int SimServer::run()
{
    for (;;) {
        // The poll set is rebuilt each round. fds[0] is always the signal pipe and fds[1] is the
        // listener when present, so connection i sits at firstConnection + i.
        std::vector<pollfd> fds;
        fds.push_back({g_signalPipe[0], POLLIN, 0});
        if (m_listenFd >= 0)
            fds.push_back({m_listenFd, POLLIN, 0});
        const std::size_t firstConnection = fds.size();
        const auto now = Clock::now();
        for (const Connection& c : m_connections) {
            const bool waiting = !c.output.empty() && c.output.front().due <= now;
            // POLLOUT is requested only when a chunk is due; otherwise poll would keep returning
            // for a writable socket with nothing ready to send.
            fds.push_back({c.fd, static_cast<short>(POLLIN | (waiting ? POLLOUT : 0)), 0});
        }
        const std::optional<timespec> timeout = pollTimeout(now);
        const int ready = ::ppoll(fds.data(), fds.size(), timeout ? &*timeout : nullptr, nullptr);
        if (ready < 0 && errno != EINTR)
            return 1;
        // Any event on the signal pipe ends the server with status 0.
        if (fds[0].revents != 0)
            return 0;
        if (m_listenFd >= 0 && (fds[1].revents & POLLIN) != 0)
            acceptClient();
        // Connections accepted just now have no poll entry yet; they are read next round.
        for (std::size_t i = firstConnection; i < fds.size(); ++i) {
            // This indexing holds because acceptClient only appends, so the earlier connections
            // keep their positions.
            Connection& c = m_connections[i - firstConnection];
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
                readFrom(c);
        }
        const auto later = Clock::now();
        // Each connection is flushed with a fresh time after reading, so answers queued this round
        // with no latency or pacing go out at once.
        for (Connection& c : m_connections)
            flush(c, later);
        for (Connection& c : m_connections) {
            if (c.closed)
                ::close(c.fd);
        }
        // Each closed descriptor was closed just above, so erasing the entries leaks nothing; the
        // remaining connections keep their order.
        std::erase_if(m_connections, [](const Connection& c) { return c.closed; });
    }
}

} // namespace rt::sim
