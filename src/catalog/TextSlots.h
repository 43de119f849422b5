#pragma once
// The run-time text slots through which the catalogue names its texts: names,
// help sentences, option texts and rule messages. They start as the compiled-in
// display literals and a translation may replace any of them, so every holder of
// a slot number sees the replacement at once. The table is process-wide because
// the controller's texts are.
#include <string>
#include <string_view>

namespace rt::catalog {

constexpr int kTextSlotCount = 1624;

// The current text of a slot; an empty text for a slot out of range. Until
// prepareTextSlots() is called the slots hold the default literals.
const std::string& slotText(int slot);

// Fills every slot from the default literals and checks that the last slot holds
// the end marker "LAST LITERAL". Returns false when it does not (a build fault).
bool prepareTextSlots();

// Replaces the text of one slot. Returns false (and changes nothing) for a slot
// out of range.
bool setSlotText(int slot, std::string_view text);

} // namespace rt::catalog
