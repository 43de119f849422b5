#pragma once
// An event that stays signalled once set until reset: how a transfer job learns that it
// should stop and how its owner learns that the job's thread has let go of everything.
#include <condition_variable>
#include <mutex>

namespace rt {

class ManualResetEvent {
public:
    void set();
    void reset();
    bool isSet() const;
    // Waits up to `timeoutMs` milliseconds; true when the event is set.
    bool waitFor(int timeoutMs) const;
    void wait() const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_set = false;
};

} // namespace rt
