#include "comm/ExchangeGuard.h"

#include <algorithm>

namespace rt {

void ExchangeGuard::begin()
{
    if (m_depth++ == 0)
        notify(true);
}

void ExchangeGuard::end()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    notify(false);
    runWaiting();
}

void ExchangeGuard::whenFree(Call call)
{
    if (!call)
        return;
    if (busy()) {
        m_waiting.push_back(std::move(call));
        return;
    }
    call();
}

void ExchangeGuard::runWaiting()
{
    // A call may start an exchange of its own; the rest wait for its end.
    while (!busy() && !m_waiting.empty()) {
        Call call = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        call();
    }
}

int ExchangeGuard::addListener(Listener listener)
{
    m_listeners.emplace_back(m_nextId, std::move(listener));
    return m_nextId++;
}

void ExchangeGuard::removeListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void ExchangeGuard::notify(bool busy)
{
    // A listener may remove itself or another while it is told.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(m_listeners.begin(), m_listeners.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere)
            listener(busy);
    }
}

} // namespace rt
