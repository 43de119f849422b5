/*
 * Keeps one slot per port number with an open descriptor and a count of its users. share fills an
 * empty slot and counts up, and release counts down and closes the descriptor at zero. Port
 * numbers outside 0 to kSlots - 1 are ignored, and handle reads as kNoHandle for them.
 */
#include "comm/SerialPortTable.h"

#include <array>

#include <unistd.h>

namespace rt {

namespace {

struct PortSlot {
    int handle = SerialPortTable::kNoHandle;
    int users = 0;
};

std::array<PortSlot, SerialPortTable::kSlots>& slots()
{
    // A function-local static, so the table is built on its first use.
    static std::array<PortSlot, SerialPortTable::kSlots> table;
    return table;
}

PortSlot* slotOf(int port)
{
    if (port < 0 || port >= SerialPortTable::kSlots)
        return nullptr;
    return &slots()[static_cast<std::size_t>(port)];
}

} // namespace

int SerialPortTable::handle(int port)
{
    const PortSlot* slot = slotOf(port);
    return slot ? slot->handle : kNoHandle;
}

int SerialPortTable::useCount(int port)
{
    const PortSlot* slot = slotOf(port);
    return slot ? slot->users : 0;
}

void SerialPortTable::share(int port, int handle)
{
    PortSlot* slot = slotOf(port);
    if (!slot)
        return;
    // A later share keeps the first descriptor; the handle it passes is counted but not stored.
    if (slot->handle == kNoHandle)
        slot->handle = handle;
    ++slot->users;
}

void SerialPortTable::release(int port)
{
    PortSlot* slot = slotOf(port);
    // Releasing a slot with no users does nothing, so the count never goes below zero.
    if (!slot || slot->users <= 0)
        return;
    if (--slot->users == 0) {
        ::close(slot->handle);
        slot->handle = kNoHandle;
    }
}

} // namespace rt
