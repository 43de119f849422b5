#pragma once
// Runs rackpilot-sim as a child process for a test: on a free loopback TCP port
// and/or a pseudo-terminal, with any of its options, and stops it again.
#include <csignal>
#include <string>
#include <vector>

#include <sys/types.h>

namespace rt::test {

#ifdef RT_SIM_PATH
inline constexpr const char* kDefaultSimPath = RT_SIM_PATH;
#else
inline constexpr const char* kDefaultSimPath = "";
#endif

enum SimListener : unsigned { kSimTcp = 1, kSimPty = 2 };

// The simulator starts in well under a second; a loaded machine with sanitizers
// may need much longer.
inline constexpr int kSimStartTimeoutMs = 20000;

class SimProcess {
public:
    explicit SimProcess(std::string simPath = kDefaultSimPath) : m_simPath(std::move(simPath)) {}
    ~SimProcess() { stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Starts the simulator with the listeners asked for (TCP on 127.0.0.1 with a
    // port it picks, a pseudo-terminal) and the extra options, and waits until it
    // has told where it listens. False with error() when it did not.
    bool start(const std::vector<std::string>& options = {}, unsigned listeners = kSimTcp);
    // Starts it with exactly these arguments and waits for nothing.
    bool launch(const std::vector<std::string>& arguments);
    // Ends it (the signal, then SIGKILL when it lingers); returns its exit
    // status, or -1 when it was not running or was killed.
    int stop(int signal = SIGTERM);
    // Waits for it to end by itself; its exit status, or -1 when it did not end
    // in time (it is left running) or was not running.
    int waitExit(int timeoutMs = kSimStartTimeoutMs);
    // The next line it printed, without the LF; false at its end or after the time.
    bool readLine(std::string& line, int timeoutMs = kSimStartTimeoutMs);

    bool running() const { return m_pid > 0; }
    int tcpPort() const { return m_tcpPort; }
    const std::string& ptyPath() const { return m_ptyPath; }
    const std::string& error() const { return m_error; }

private:
    bool fail(const std::string& reason);
    // Waits up to the time for its end; its status, -1 when it ended otherwise,
    // -2 when it still runs.
    int reap(int timeoutMs);
    void closeOutput();

    std::string m_simPath;
    pid_t m_pid = -1;
    int m_outFd = -1;
    std::string m_pending;
    int m_tcpPort = 0;
    std::string m_ptyPath;
    std::string m_error;
};

} // namespace rt::test
