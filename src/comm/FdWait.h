#pragma once
// Waits on a file descriptor with a time-out. With a pump the wait is cut into
// short slices between which the user interface handles its events.
namespace rt {

class Pump;

enum class FdWaitResult { Ready, TimedOut, Failed };

FdWaitResult WaitOnDescriptor(int fd, short events, int timeoutMs, Pump* pump);

} // namespace rt
