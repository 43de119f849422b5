#pragma once
// The process-wide table of open serial ports: one handle per COM number, shared
// by every link on that port and closed when the last of them goes. Touched only
// from the user-interface thread.
namespace rt {

class SerialPortTable {
public:
    static constexpr int kSlots = 100;
    static constexpr int kNoHandle = -1;

    // The open handle of the port, or kNoHandle.
    static int handle(int port);
    static int useCount(int port);
    // Counts one more link on the port; the first share stores its handle.
    static void share(int port, int handle);
    // Takes one share back; the last one closes the handle and empties the slot.
    static void release(int port);
};

} // namespace rt
