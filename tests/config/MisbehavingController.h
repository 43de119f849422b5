/*
 * Binds a TCP socket to port 0 on loopback, reads back the port the system chose, and starts a
 * background thread that accepts one client at a time. Each client's bytes are split into requests
 * at LF, counted, and answered with "*01", the answer and CR LF, unless CloseAtRequest's count has
 * been reached. The destructor raises m_stop, which every wait checks between 50 ms polls, joins
 * the thread, then closes the listener. The listener descriptor is atomic because both the serving
 * thread and the destructor may close it, and m_requests is read from the test thread while the
 * server counts.
 */
#pragma once
// A controller stand-in on a free loopback port for the fault tests: it answers
// every request ("*AA" TEXT CR LF) either with random bytes in a sound frame, or
// soundly until a given request and then by closing the connection (and its
// listening socket, so that nobody gets in again).
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>

namespace rt::test {

class MisbehavingController {
public:
    // Noise answers every request with random text; CloseAtRequest answers normally until the
    // request numbered closeAt.
    enum class Kind { Noise, CloseAtRequest };

    explicit MisbehavingController(Kind kind, int closeAt = 0) : m_kind(kind), m_closeAt(closeAt)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // On any failure the constructor returns with port 0 and no thread, so port() of 0 shows
        // setup failed; the destructor then has no thread to join and closes the socket if one was
        // made.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::listen(m_listener, 4) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~MisbehavingController()
    {
        // The serving thread sees this within one kPollMs slice, since every wait polls in those
        // slices.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        closeListener();
    }

    MisbehavingController(const MisbehavingController&) = delete;
    MisbehavingController& operator=(const MisbehavingController&) = delete;

    unsigned short port() const { return m_port; }
    // Counts every complete request line in either kind, including the one that triggers the
    // close.
    int requests() const { return m_requests; }

private:
    static constexpr int kPollMs = 50;

    bool waitReadable(int fd)
    {
        pollfd entry{fd, POLLIN, 0};
        // Errors and timeouts both loop again; only m_stop makes the wait give up.
        while (!m_stop) {
            if (::poll(&entry, 1, kPollMs) > 0)
                return true;
        }
        return false;
    }

    void serve()
    {
        // Ends once the listener has been closed after a CloseAtRequest drop, or on stop.
        while (m_listener >= 0 && waitReadable(m_listener)) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            // Clients are served one after another; a second connection waits in the backlog until
            // this conversation ends.
            if (client >= 0)
                converse(client);
        }
    }

    void converse(int client)
    {
        std::string pending;
        char chunk[512];
        while (waitReadable(client)) {
            const ssize_t got = ::read(client, chunk, sizeof chunk);
            if (got <= 0)
                break;
            pending.append(chunk, static_cast<std::size_t>(got));
            // Each LF ends one request; a partial tail stays in pending for the next read.
            for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                const std::string request = pending.substr(0, end);
                pending.erase(0, end + 1);
                // The count is raised before the kind is checked. With closeAt 3, requests 1 and 2
                // are answered and the third gets no answer; with the default 0 the first request
                // already closes.
                if (++m_requests >= m_closeAt && m_kind == Kind::CloseAtRequest) {
                    closeListener();
                    ::close(client);
                    return;
                }
                // Every answer carries unit address 01 whatever the request named.
                const std::string answer = "*01" + answerTo(commandOf(request)) + "\r\n";
                // A failed or short write ends the conversation.
                if (::write(client, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size()))
                    break;
            }
        }
        ::close(client);
    }

    // The command text of "*01PV SY 207\r".
    static std::string commandOf(const std::string& request)
    {
        const auto star = request.find('*');
        // Skips the star and the two characters after it; without a star the command is empty.
        std::string command = star == std::string::npos ? std::string() : request.substr(star + 3);
        // Requests are split at LF, so any CR left before it is stripped here.
        while (!command.empty() && command.back() == '\r')
            command.pop_back();
        return command;
    }

    std::string answerTo(const std::string& command)
    {
        if (m_kind == Kind::Noise)
            return noise();
        // rfind with position 0 only matches at the start, so these are prefix tests.
        if (command.rfind("GP", 0) == 0)
            return "GP DB104AE8";
        if (command.rfind("PV ", 0) == 0)
            return command + " 0";
        if (command.rfind("XV ", 0) == 0)
            return command + " 1";
        return command;
    }

    // Bytes a frame can carry, never a rejection ("NO...") nor a frame end.
    std::string noise()
    {
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMOPQRSTUVWXYZ0123456789 .,-#";
        std::uniform_int_distribution<std::size_t> length(1, 40);
        // The size minus 2 leaves out the closing NUL; the alphabet has no N, so "NO" can never
        // appear.
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
        std::string text;
        for (std::size_t n = length(m_random); n > 0; --n)
            text += kAlphabet[pick(m_random)];
        return text;
    }

    void closeListener()
    {
        // exchange hands the descriptor to one caller only, so it is closed once even when the
        // serving thread and the destructor both get here.
        const int listener = m_listener.exchange(-1);
        if (listener >= 0)
            ::close(listener);
    }

    Kind m_kind;
    int m_closeAt;
    std::atomic<int> m_listener{-1};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    unsigned short m_port = 0;
    // A fixed seed makes the noise the same on every run.
    std::mt19937 m_random{20261213u};
    std::thread m_thread;
};

} // namespace rt::test
