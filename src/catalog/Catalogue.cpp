/*
 * Answers queries about the built-in catalogue by passing them to the compile-time tables. A key
 * is split into type, group and index, and the group's run of descriptors is indexed with them.
 * Texts are read from text slots, and kNoText means a descriptor has none.
 */
#include "catalog/Catalogue.h"

#include "catalog/CatalogueTables.h"
#include "catalog/TextSlots.h"

namespace rt::catalog {

bool hasTypeTable(unsigned type) { return tables::typeTableExists(type); }

std::span<const CodeDescriptor> groupEntries(unsigned type, unsigned group)
{
    // Out-of-range types and types without a table give an empty span before any run is looked up.
    if (!hasTypeTable(type))
        return {};
    const tables::GroupRun run = tables::groupRun(type, group);
    return tables::descriptors().subspan(run.first, run.count);
}

std::span<const CodeDescriptor> allDescriptors() { return tables::descriptors(); }

std::string_view groupName(unsigned group)
{
    const auto rows = tables::groups();
    return group < rows.size() ? rows[group].name : std::string_view{};
}

bool isRunDataGroup(unsigned group)
{
    const auto rows = tables::groups();
    return group < rows.size() && rows[group].runData;
}

std::uint32_t CatalogueKey(const CodeDescriptor& descriptor, std::uint8_t element)
{
    // Example: the first row of type 4, group 2, with element 0, gives (4 << 24) | (2 << 16) =
    // 67239936.
    return (((std::uint32_t{descriptor.type} << 8 | descriptor.group) << 8 | descriptor.indexInGroup) << 8) | element;
}

const CodeDescriptor* descriptorOfKey(std::uint32_t key)
{
    const unsigned type = key >> 24;
    const unsigned group = (key >> 16) & 0xFFu;
    const unsigned index = (key >> 8) & 0xFFu;
    const auto entries = groupEntries(type, group);
    // Example: 0x06060100 is type 6, group 6, index 1, which is the row "612 Ticket Alarm".
    return index < entries.size() ? &entries[index] : nullptr;
}

bool elementExists(const CodeDescriptor& descriptor, unsigned element)
{
    // Counts 0 and 1 both mean one instance, so element 0 exists for every descriptor.
    const unsigned instances = descriptor.instanceCount > 1 ? descriptor.instanceCount : 1u;
    return element < instances;
}

int CodeNumber(const CodeDescriptor& descriptor)
{
    int number = 0;
    // Only the leading digits count: "002 Recipe Name" gives 2, and "Batch #" gives 0.
    for (const char c : descriptor.description) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool IsReadOnly(const CodeDescriptor& descriptor)
{
    return descriptor.description.find("{O}") != std::string_view::npos;
}

std::string nameText(const CodeDescriptor& descriptor)
{
    return descriptor.nameText == kNoText ? std::string{} : slotText(descriptor.nameText);
}

std::string helpText(const CodeDescriptor& descriptor)
{
    return descriptor.helpText == kNoText ? std::string{} : slotText(descriptor.helpText);
}

std::string optionText(const CodeDescriptor& descriptor, unsigned option)
{
    // Option i is slot optionText + i, so a code with high 1 has options 0 and 1 only; option 2
    // gives empty.
    if (descriptor.optionText == kNoText || static_cast<float>(option) > descriptor.high)
        return {};
    return slotText(descriptor.optionText + static_cast<int>(option));
}

} // namespace rt::catalog
