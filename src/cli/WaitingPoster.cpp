/*
 * Job threads put calls on a locked queue, and one waiting thread takes them off and runs each
 * call after releasing the lock.
 */
#include "cli/WaitingPoster.h"

namespace rt::cli {

void WaitingPoster::post(std::function<void()> call)
{
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(call));
    }
    m_arrived.notify_one();
}

void WaitingPoster::runUntil(const std::function<bool()>& done)
{
    // `done` is tested only between calls, so a posted call has to make it true or the loop waits
    // forever.
    while (!done()) {
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, [this] { return !m_queue.empty(); });
        std::function<void()> call = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        call();
    }
}

} // namespace rt::cli
