/*
 * Builds the data item picker's tree from the catalogue and maps between the tree, flat rows and
 * keys. tree gathers, for each group except the security group, the entries of every type table
 * and sorts them by description. rowTexts flattens the tree depth-first, and entryAtRow and
 * rowOfKey walk the same order, so all three count one name row before each group's entries.
 * offsetField and pickedKey turn the chosen entry and element into the field shown and the key
 * returned.
 */
#include "sidedocs/report/DataItemPicker.h"

#include <algorithm>

#include "catalog/Catalogue.h"
#include "util/Format.h"

namespace rt::DataItemPicker {

std::vector<PickerGroup> tree()
{
    std::vector<PickerGroup> groups;
    for (unsigned group = 0; group < catalog::kGroupCount; ++group) {
        if (group == kSecurityGroup)
            continue;
        PickerGroup branch{group, std::string(catalog::groupName(group)), {}};
        for (unsigned type = 0; type < catalog::kTypeCount; ++type) {
            for (const catalog::CodeDescriptor& entry : catalog::groupEntries(type, group))
                branch.entries.push_back({std::string(entry.description), &entry});
        }
        // Groups with no entries in any type table are dropped, so row numbers count only the
        // groups shown.
        if (branch.entries.empty())
            continue;
        // The sort is stable, so equal descriptions keep their type-table order.
        std::stable_sort(branch.entries.begin(), branch.entries.end(),
                         [](const PickerEntry& a, const PickerEntry& b) { return a.description < b.description; });
        groups.push_back(std::move(branch));
    }
    return groups;
}

std::vector<std::string> rowTexts(const std::vector<PickerGroup>& tree)
{
    std::vector<std::string> rows;
    for (const PickerGroup& group : tree) {
        rows.push_back(group.name);
        for (const PickerEntry& entry : group.entries)
            rows.push_back(entry.description);
    }
    return rows;
}

const catalog::CodeDescriptor* entryAtRow(const std::vector<PickerGroup>& tree, std::size_t row)
{
    for (const PickerGroup& group : tree) {
        // Each group's first row is its name, which gives nullptr. With groups of 3 and 2 entries,
        // row 4 is the second group's name and row 5 is its first entry.
        if (row == 0)
            return nullptr;
        --row;
        if (row < group.entries.size())
            return group.entries[row].entry;
        row -= group.entries.size();
    }
    return nullptr;
}

std::size_t rowOfKey(const std::vector<PickerGroup>& tree, std::uint32_t key)
{
    const catalog::CodeDescriptor* wanted = catalog::descriptorOfKey(key);
    std::size_t row = 0;
    for (const PickerGroup& group : tree) {
        ++row;
        for (const PickerEntry& entry : group.entries) {
            // A key that names no entry never matches, so the walk runs to the end and returns the
            // total row count.
            if (wanted && entry.entry == wanted)
                return row;
            ++row;
        }
    }
    return row;
}

OffsetField offsetField(const catalog::CodeDescriptor& entry, std::uint32_t currentKey)
{
    // An entry with no instances disables the field; an entry with a single instance shows 1,
    // disabled.
    if (entry.instanceCount == 0)
        return {"No Offset Used", "0", false, 0};
    if (entry.instanceCount == 1)
        return {"Offset:", "1", false, 1};
    const bool same = catalog::descriptorOfKey(currentKey) == &entry;
    // The current element is kept only when the key belongs to this entry, with 0 raised to 1; any
    // other entry starts at 1.
    const int element = same ? std::max(1, static_cast<int>(catalog::elementOfKey(currentKey))) : 1;
    return {format("%s: (%d - %d)", "Offset", 1, entry.instanceCount), std::to_string(element), true,
            entry.instanceCount};
}

std::uint32_t pickedKey(const catalog::CodeDescriptor& entry, int element)
{
    if (entry.instanceCount == 0)
        return catalog::CatalogueKey(entry, 0);
    // The element is clamped into 1..instanceCount and then to 255 to fit the byte, so 300 with
    // 400 instances gives 255.
    const int clamped = std::clamp(element, 1, static_cast<int>(entry.instanceCount));
    return catalog::CatalogueKey(entry, static_cast<std::uint8_t>(std::min(clamped, 255)));
}

} // namespace rt::DataItemPicker
