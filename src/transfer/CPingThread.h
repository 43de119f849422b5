#pragma once
// The start-up probe: tries once, on a thread of its own, whether the maker's web site
// answers, and reports 2 (it answered) or 3 (it did not) through the Poster.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/Poster.h"

namespace rt {

constexpr int kWebSiteAnswered = 2;
constexpr int kWebSiteSilent = 3;

class CPingThread {
public:
    using Report = std::function<void(int result)>;

    CPingThread(Poster& poster, std::string host, unsigned short port, unsigned timeoutMs, Report report);
    ~CPingThread();
    CPingThread(const CPingThread&) = delete;
    CPingThread& operator=(const CPingThread&) = delete;

    bool start();
    // 0 until the probe has ended.
    int result() const { return m_result; }

    // Whether a TCP connection to host:port opens within the time-out.
    static bool answers(const std::string& host, unsigned short port, unsigned timeoutMs);

private:
    Poster& m_poster;
    std::string m_host;
    unsigned short m_port;
    unsigned m_timeoutMs;
    Report m_report;
    std::atomic<int> m_result{0};
    std::thread m_thread;
};

} // namespace rt
