#pragma once
// A poster for commands that wait on transfer jobs: job threads post here and the
// command's own thread runs the calls as they arrive.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/Poster.h"

namespace rt::cli {

class WaitingPoster : public Poster {
public:
    void post(std::function<void()> call) override;
    // Runs posted calls as they arrive until `done` holds.
    void runUntil(const std::function<bool()>& done);

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::function<void()>> m_queue;
};

} // namespace rt::cli
