#pragma once
// "Select Data Item": the catalogue as a tree of groups (the security group left out)
// holding the entries of every type table by description, the "Offset:" field of an
// entry and the key that OK gives.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/CodeDescriptor.h"

namespace rt {

struct PickerEntry {
    std::string description;
    const catalog::CodeDescriptor* entry = nullptr;
};

struct PickerGroup {
    unsigned group = 0;
    std::string name;
    std::vector<PickerEntry> entries; // sorted by description
};

// What the "Offset:" field shows for an entry.
struct OffsetField {
    std::string label;
    std::string value;
    bool enabled = false;
    int high = 0; // the largest element index it takes
};

namespace DataItemPicker {

constexpr unsigned kSecurityGroup = 4;

std::vector<PickerGroup> tree();
// The tree's texts depth-first (each group's name, then its entries), as "&Search..." walks
// them, and the entry at each position (nullptr for a group).
std::vector<std::string> rowTexts(const std::vector<PickerGroup>& tree);
const catalog::CodeDescriptor* entryAtRow(const std::vector<PickerGroup>& tree, std::size_t row);
// The row of the entry a key names, to preselect it; the tree's size when absent.
std::size_t rowOfKey(const std::vector<PickerGroup>& tree, std::uint32_t key);

OffsetField offsetField(const catalog::CodeDescriptor& entry, std::uint32_t currentKey);
// The key OK gives: the entry's key with the element index (at least 1 for an array
// entry, 0 for a single value).
std::uint32_t pickedKey(const catalog::CodeDescriptor& entry, int element);

} // namespace DataItemPicker
} // namespace rt
