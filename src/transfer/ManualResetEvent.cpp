/*
 * Keeps a boolean under a mutex with a condition variable. Waiters use a predicate, so a spurious
 * wake-up is ignored and a set that came before the wait returns at once.
 */
#include "transfer/ManualResetEvent.h"

#include <chrono>

namespace rt {

void ManualResetEvent::set()
{
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
    }
    m_changed.notify_all();
}

void ManualResetEvent::reset()
{
    std::lock_guard lock(m_mutex);
    m_set = false;
}

bool ManualResetEvent::isSet() const
{
    std::lock_guard lock(m_mutex);
    return m_set;
}

bool ManualResetEvent::waitFor(int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    // A negative time-out is treated as zero, which makes this a poll.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                              [this] { return m_set; });
}

void ManualResetEvent::wait() const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_set; });
}

} // namespace rt
