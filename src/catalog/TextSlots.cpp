#include "catalog/TextSlots.h"

#include <array>

#include "catalog/DisplayLiterals.h"

namespace rt::catalog {
namespace {

static_assert(kTextSlotCount == kLiteralSlotCount, "every default literal has its slot");

using SlotArray = std::array<std::string, kTextSlotCount>;

void fillDefaults(SlotArray& slots)
{
    for (int slot = 0; slot < kTextSlotCount; ++slot)
        slots[static_cast<std::size_t>(slot)] = std::string(defaultLiteral(slot));
}

// Filled on first use so that a slot read before start-up prepares the table
// still sees the defaults rather than empty texts.
SlotArray& slotTable()
{
    static SlotArray slots = [] {
        SlotArray initial;
        fillDefaults(initial);
        return initial;
    }();
    return slots;
}

bool inRange(int slot) { return slot >= 0 && slot < kTextSlotCount; }

} // namespace

const std::string& slotText(int slot)
{
    static const std::string kNoText;
    return inRange(slot) ? slotTable()[static_cast<std::size_t>(slot)] : kNoText;
}

bool prepareTextSlots()
{
    SlotArray& slots = slotTable();
    fillDefaults(slots);
    return slots[kTextSlotCount - 1] == kEndMarker;
}

bool setSlotText(int slot, std::string_view text)
{
    if (!inRange(slot))
        return false;
    slotTable()[static_cast<std::size_t>(slot)] = std::string(text);
    return true;
}

} // namespace rt::catalog
