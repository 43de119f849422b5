#pragma once
// The time, for log time stamps and delays; tests set it.
#include <chrono>
#include <cstdint>
#include <ctime>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time for texts that show the date and time.
    virtual std::time_t now() const = 0;
    // Milliseconds on a monotonic scale, for time-outs and delays.
    virtual std::int64_t steadyMs() const = 0;
};

class SystemClock : public Clock {
public:
    std::time_t now() const override { return std::time(nullptr); }
    std::int64_t steadyMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace rt
