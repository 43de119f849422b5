#pragma once
// The simulator's event loop: a TCP listener and/or a pseudo-terminal, any
// number of TCP clients served at once through poll(), answers paced by the
// latency and baud options.
#include <chrono>
#include <cstdio>
#include <deque>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/Controller.h"
#include "sim/Framing.h"
#include "sim/SimOptions.h"

namespace rt::sim {

class SimServer {
public:
    explicit SimServer(const SimOptions& options);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // Opens the listeners and prints their lines; false with a reason on failure.
    bool open(std::string& error);
    // Serves until SIGTERM or SIGINT.
    int run();

private:
    using Clock = std::chrono::steady_clock;

    struct Chunk {
        Clock::time_point due;
        std::string bytes;
    };

    struct Connection {
        int fd = -1;
        bool pty = false;
        Framing framing = Framing::Terminal;
        std::unique_ptr<FrameDecoder> decoder;
        std::deque<Chunk> output;
        bool closed = false;
    };

    bool openTcp(std::string& error);
    bool openPty(std::string& error);
    void acceptClient();
    void readFrom(Connection& connection);
    void answer(Connection& connection, const Request& request);
    void flush(Connection& connection, Clock::time_point now);
    // Until the first answer falls due; nothing while no answer waits.
    std::optional<timespec> pollTimeout(Clock::time_point now) const;
    void logCommand(const std::string& command);
    bool isOurAddress(int address) const;

    const SimOptions& m_options;
    Controller m_controller;
    int m_listenFd = -1;
    int m_ptySlaveFd = -1;
    std::vector<Connection> m_connections;
    std::FILE* m_log = nullptr;
    long m_answers = 0;
    std::chrono::nanoseconds m_bytePeriod{0};
};

} // namespace rt::sim
