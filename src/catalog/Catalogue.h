#pragma once
// The built-in catalogue: ten type tables of 36 groups each, whose order fixes
// the 32-bit catalogue keys that report, display and equation files store and
// the controller reads. Constant for the whole run.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "catalog/CodeDescriptor.h"

namespace rt::catalog {

constexpr unsigned kTypeCount = 10;
constexpr unsigned kGroupCount = 36;
// Groups below this one describe configuration, the others run data.
constexpr unsigned kFirstRunDataGroup = 14;

// Whether the table of a value type exists (types 1 and 2 have none; the
// table of type 3 exists but is empty).
bool hasTypeTable(unsigned type);

// The descriptors of one group of one type table, in key order; empty for a
// missing table or group.
std::span<const CodeDescriptor> groupEntries(unsigned type, unsigned group);

// Every descriptor of every table: type 0 to 9, then group 0 to 35, then index.
std::span<const CodeDescriptor> allDescriptors();

// The group's name, e.g. "Pulse Input Configuration"; empty beyond group 35.
std::string_view groupName(unsigned group);

// Whether a group holds run data (1 in the group table) rather than configuration.
bool isRunDataGroup(unsigned group);

// ((type * 256 + group) * 256 + indexInGroup) * 256 + element.
std::uint32_t CatalogueKey(const CodeDescriptor& descriptor, std::uint8_t element);

// The descriptor a key names, or nullptr when its table, group or index does
// not exist. The element byte is not checked: see elementExists().
const CodeDescriptor* descriptorOfKey(std::uint32_t key);

// The element byte of a key.
constexpr std::uint8_t elementOfKey(std::uint32_t key) { return static_cast<std::uint8_t>(key & 0xFFu); }

// Whether an element (instance) lies within the descriptor's instances.
bool elementExists(const CodeDescriptor& descriptor, unsigned element);

// The number at the start of the description ("611 Communications Alarm" ->
// 611); 0 for run data, whose descriptions start with a name.
int CodeNumber(const CodeDescriptor& descriptor);

// Whether the code can only be read: its description contains "{O}".
bool IsReadOnly(const CodeDescriptor& descriptor);

// The current texts of the descriptor's slots; empty when it has none.
std::string nameText(const CodeDescriptor& descriptor);
std::string helpText(const CodeDescriptor& descriptor);

// Option text i of a list code (the text in optionText + i); empty when the
// code has no options or i lies beyond high.
std::string optionText(const CodeDescriptor& descriptor, unsigned option);

} // namespace rt::catalog
