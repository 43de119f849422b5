#include "comm/FdWait.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <poll.h>

#include "platform/Pump.h"

namespace rt {

namespace {

// Short enough that a window stays responsive while a link waits.
constexpr int kPumpSliceMs = 20;

} // namespace

FdWaitResult WaitOnDescriptor(int fd, short events, int timeoutMs, Pump* pump)
{
    // What is there already is taken without serving the interface: an answer
    // read byte by byte would otherwise let the window handle its events once
    // a byte, a good part of each exchange.
    pollfd now{fd, events, 0};
    if (::poll(&now, 1, 0) > 0)
        return FdWaitResult::Ready;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (pump)
            pump->pumpEvents(0);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int remaining = static_cast<int>(std::max<long long>(0, left));
        const int slice = pump ? std::min(remaining, kPumpSliceMs) : remaining;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, slice);
        if (ready > 0)
            return FdWaitResult::Ready;
        if (ready < 0 && errno != EINTR)
            return FdWaitResult::Failed;
        if (remaining == 0)
            return FdWaitResult::TimedOut;
    }
}

} // namespace rt
