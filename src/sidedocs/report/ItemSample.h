#pragma once
// What an item shows in the editor (and what a data value read from the controller
// shows): its text, a description, an option text or a sample of its value printed
// with its format. Also the catalogue questions that items ask of their keys.
#include <cstdint>
#include <string>

#include "catalog/CodeDescriptor.h"

namespace rt {

class ReportItem;

namespace ItemSample {

// The catalogue entry a key names, or nullptr.
const catalog::CodeDescriptor* entryOf(std::uint32_t key);
bool hasOptionTexts(const catalog::CodeDescriptor& entry);
// The value type an item's format is checked against: the entry's type for a type 0
// item whose entry has no option texts, else 0 (text).
unsigned formatValueType(int itemType, const catalog::CodeDescriptor* entry);
// The entry's own format with "*.*" written out: "%*.*f", width 8, precision 3 -> "%8.3f".
std::string defaultFormat(const catalog::CodeDescriptor& entry);

// Sets the item's text (and its format where the rules say) from its type, entry and
// format. `resetFormat` when the type or the entry has just changed.
void refresh(ReportItem& item, bool resetFormat);

} // namespace ItemSample
} // namespace rt
