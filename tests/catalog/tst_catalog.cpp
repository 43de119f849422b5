// The catalogue tables: their order (which fixes every key), the keys both
// ways, the descriptors' texts and rule lists, and where values lie in the images.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "catalog/TextSlots.h"

using namespace rt::catalog;

namespace {

// One row of kGroupCounts: a table type, a group within it, and how many entries that group holds.
struct GroupCount {
    unsigned type;
    unsigned group;
    std::size_t count;
};

// Every non-empty group of every table; all others are empty.
const GroupCount kGroupCounts[] = {
    {0, 3, 12}, {0, 5, 5}, {0, 10, 5}, {0, 12, 4}, {0, 13, 1}, {0, 14, 6}, {0, 15, 45}, {0, 16, 10},
    {0, 35, 10}, {4, 2, 3}, {4, 3, 10}, {4, 9, 4}, {4, 10, 4}, {4, 11, 5}, {4, 12, 41}, {4, 13, 8},
    {4, 15, 16}, {4, 16, 23}, {4, 17, 8}, {4, 19, 8}, {4, 21, 3}, {4, 31, 1}, {5, 15, 10}, {5, 16, 10},
    {5, 17, 5}, {5, 19, 4}, {5, 22, 5}, {6, 1, 9}, {6, 2, 2}, {6, 3, 37}, {6, 5, 13}, {6, 6, 34},
    {6, 7, 5}, {6, 8, 15}, {6, 9, 5}, {6, 10, 11}, {6, 11, 10}, {6, 12, 6}, {6, 13, 1}, {6, 14, 2},
    {6, 15, 16}, {6, 16, 3}, {6, 19, 4}, {6, 23, 1}, {6, 29, 2}, {6, 31, 1}, {7, 4, 5}, {7, 8, 4},
    {7, 9, 4}, {7, 10, 2}, {7, 11, 2}, {7, 14, 7}, {7, 15, 16}, {7, 19, 7}, {7, 29, 15}, {7, 31, 8},
    {7, 35, 14}, {8, 3, 3}, {8, 11, 1}, {8, 14, 2}, {8, 15, 11}, {8, 16, 1}, {8, 17, 1}, {8, 29, 2},
    {8, 35, 5}, {9, 14, 7}, {9, 15, 14}, {9, 20, 1}, {9, 24, 38}, {9, 28, 10}, {9, 30, 1},
};

// A linear search. A pair not listed gives 0, which is how the table stands for every empty group
// without naming it.
std::size_t expectedCount(unsigned type, unsigned group)
{
    for (const GroupCount& row : kGroupCounts) {
        if (row.type == type && row.group == group)
            return row.count;
    }
    return 0;
}

// Turns a view into a std::string so it can be compared with a literal by its text.
std::string text(std::string_view view) { return std::string(view); }

// An unknown key records a failure naming the key in hex. It still returns a default descriptor,
// so the calling test goes on instead of dereferencing null.
const CodeDescriptor& byKey(std::uint32_t key)
{
    const CodeDescriptor* descriptor = descriptorOfKey(key);
    EXPECT_NE(descriptor, nullptr) << std::hex << key;
    static const CodeDescriptor kMissing{};
    return descriptor ? *descriptor : kMissing;
}

// Same as byKey, but looks a code up by folder and code number.
const CodeDescriptor& code(int folder, int number)
{
    const CodeDescriptor* descriptor = findFolderCode(folder, number);
    EXPECT_NE(descriptor, nullptr) << folder << " " << number;
    static const CodeDescriptor kMissing{};
    return descriptor ? *descriptor : kMissing;
}

// The first descriptor, in allDescriptors order, whose description matches exactly; null when none
// does.
const CodeDescriptor* byDescription(std::string_view description)
{
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        if (descriptor.description == description)
            return &descriptor;
    }
    return nullptr;
}

} // namespace

// Walks every type and group the catalogue allows. Each group must hold its listed count and the
// counts must add up to 624. allDescriptors must hold exactly that many, so it contains every
// group entry and nothing else.
TEST(CatalogueTables, EveryGroupHoldsItsListedNumberOfEntries)
{
    std::size_t total = 0;
    for (unsigned type = 0; type < kTypeCount; ++type) {
        for (unsigned group = 0; group < kGroupCount; ++group) {
            EXPECT_EQ(groupEntries(type, group).size(), expectedCount(type, group)) << type << "/" << group;
            total += groupEntries(type, group).size();
        }
    }
    EXPECT_EQ(total, 624u);
    EXPECT_EQ(allDescriptors().size(), total);
    // Type 3 lies within range but is empty. Type 10 and group 36 lie outside it and must give
    // empty lists rather than fail.
    EXPECT_TRUE(groupEntries(3, 3).empty());
    EXPECT_TRUE(groupEntries(10, 0).empty());
    EXPECT_TRUE(groupEntries(0, 36).empty());
}

// Of all types in range, only 1 and 2 lack a table; type 10 lies past the range.
TEST(CatalogueTables, TablesOfTypesOneAndTwoAreAbsent)
{
    for (unsigned type = 0; type < kTypeCount; ++type)
        EXPECT_EQ(hasTypeTable(type), type != 1 && type != 2) << type;
    EXPECT_FALSE(hasTypeTable(10));
}

// Each entry's type, group and indexInGroup must match where it sits in its list, since its key is
// built from those three numbers.
TEST(CatalogueTables, DescriptorsKnowTheirOwnPlaceInTheirTable)
{
    for (unsigned type = 0; type < kTypeCount; ++type) {
        for (unsigned group = 0; group < kGroupCount; ++group) {
            const auto entries = groupEntries(type, group);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                EXPECT_EQ(entries[i].type, type);
                EXPECT_EQ(entries[i].group, group);
                EXPECT_EQ(entries[i].indexInGroup, i);
            }
        }
    }
}

// A group past the range has an empty name. Groups from 14 up are run data and all lower groups
// are configuration.
TEST(CatalogueTables, GroupNamesAndKinds)
{
    const std::pair<unsigned, const char*> names[] = {
        {0, "Pulse Input Configuration"}, {4, "Security Configuration"}, {13, "Recipe Configuration"},
        {14, "System Run Data"},          {24, "System Alarms"},         {31, "User Data"},
        {35, "Arm Commands"},
    };
    for (const auto& [group, name] : names)
        EXPECT_EQ(text(groupName(group)), name);
    EXPECT_EQ(text(groupName(36)), "");
    for (unsigned group = 0; group < kGroupCount; ++group)
        EXPECT_EQ(isRunDataGroup(group), group >= 14) << group;
}

// A key's bytes, from the highest, are type, group, index in group and element. For example
// 0x07040400 is type 7, group 4, index 4, the last of that group's five entries.
TEST(CatalogueKeys, KeysNameTheListedEntries)
{
    const std::pair<std::uint32_t, const char*> keys[] = {
        {0x061F0000, "User Boolean Register"},
        {0x041F0000, "User Float Register"},
        {0x061D0000, "Set User Alarm"},
        {0x091E0003, "Set Digital Output Value"},
        {0x06060000, "611 Communications Alarm"},
        {0x06062000, "613 PTB Printer Failure"},
        {0x07040000, "161 Level 1 Access Code"},
        {0x07040400, "165 Level for Diagnostics Dir."},
        {0x00030000, "101 Date{O}"},
        {0x000D0000, "002 Recipe Name"},
        {0x05160000, "Recipe Indicated Non-resettable Volume"},
        {0x05160400, "Recipe Mass Non-resettable Total"},
        {0x091C0900, "UA: Add Unauthorize Failed"},
        {0x07230D00, "Recipe Index to Read/Write (1-12)"},
    };
    for (const auto& [key, description] : keys)
        EXPECT_EQ(text(byKey(key).description), description) << std::hex << key;
}

// Each key must give null rather than a neighbouring entry. 0x061F0100 asks for index 1 of a
// one-entry group, and 0xFF000000 a type far past the range.
TEST(CatalogueKeys, KeysOfMissingTablesGroupsAndIndexesNameNoEntry)
{
    const std::uint32_t missing[] = {
        0x061F0100, // one entry in type 6 group 31
        0x01000000, // no table for type 1
        0x02030000, // nor for type 2
        0x03030000, // type 3 is empty
        0x0A030000, // beyond the types
        0x00240000, // beyond the groups
        0x00000000, // group 0 of type 0 is empty
        0x06062200, // 34 entries in type 6 group 6
        0x04120000, // type 4 has no group 18
        0xFF000000,
    };
    for (const std::uint32_t key : missing)
        EXPECT_EQ(descriptorOfKey(key), nullptr) << std::hex << key;
}

// Elements 0, 7 and 255 all lead back to the same descriptor, even 255, which lies past every
// listed instance count such as the nine outputs. Whether an element exists is left to
// elementExists. The top byte must equal the descriptor's type.
TEST(CatalogueKeys, EveryDescriptorRoundTripsThroughItsKey)
{
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        for (const std::uint8_t element : {std::uint8_t{0}, std::uint8_t{7}, std::uint8_t{255}}) {
            const std::uint32_t key = CatalogueKey(descriptor, element);
            EXPECT_EQ(descriptorOfKey(key), &descriptor);
            EXPECT_EQ(elementOfKey(key), element);
            EXPECT_EQ(key >> 24, descriptor.type);
        }
    }
    // The element takes the low byte: 0x091E0000 with element 3 gives 0x091E0003.
    EXPECT_EQ(CatalogueKey(byKey(0x091E0000), 3), 0x091E0003u);
}

// Nine instances allow elements 0 to 8, and a single-instance descriptor allows only 0.
TEST(CatalogueKeys, ElementsStayWithinTheInstances)
{
    const CodeDescriptor& output = byKey(0x091E0000);
    EXPECT_EQ(output.instanceCount, 9);
    EXPECT_EQ(output.instanceStride, 2);
    EXPECT_TRUE(elementExists(output, 8));
    EXPECT_FALSE(elementExists(output, 9));
    const CodeDescriptor& single = byKey(0x061D0000);
    EXPECT_TRUE(elementExists(single, 0));
    EXPECT_FALSE(elementExists(single, 1));
}

// Keys must rise strictly in allDescriptors order, so table order alone fixes every key. The flag
// leaves the first descriptor without a comparison.
TEST(CatalogueKeys, KeysAscendInTableOrder)
{
    std::uint32_t previous = 0;
    bool first = true;
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        const std::uint32_t key = CatalogueKey(descriptor, 0);
        if (!first) {
            EXPECT_GT(key, previous) << descriptor.description;
        }
        previous = key;
        first = false;
    }
}

// Each listed key with its instance count and the byte distance between instances. For example
// 0x00100000 repeats 50 times, 364 bytes apart. Single values report count 1 and stride 0.
TEST(CatalogueEntries, RunDataRepeatsWithTheListedStrides)
{
    struct Repeat {
        std::uint32_t key;
        std::uint16_t count;
        std::uint16_t stride;
    };
    const Repeat repeats[] = {
        {0x00100000, 50, 364}, {0x04100000, 50, 364}, {0x05100900, 50, 364}, {0x06100200, 50, 364},
        {0x08100000, 50, 364}, {0x05160000, 12, 116}, {0x04150200, 2, 16},   {0x041F0000, 50, 4},
        {0x061F0000, 50, 1},   {0x09140000, 9, 2},    {0x091C0000, 4, 10},   {0x000D0000, 12, 54},
        {0x060D0000, 12, 54},  {0x040D0700, 12, 54},  {0x061D0000, 1, 0},    {0x06060000, 1, 0},
    };
    for (const Repeat& repeat : repeats) {
        const CodeDescriptor& descriptor = byKey(repeat.key);
        EXPECT_EQ(descriptor.instanceCount, repeat.count) << std::hex << repeat.key;
        EXPECT_EQ(descriptor.instanceStride, repeat.stride) << std::hex << repeat.key;
    }
}

// "%*.*u" takes its width and precision from the descriptor, here 1 and 0. A high of 2 gives this
// status the values 0 to 2.
TEST(CatalogueEntries, RunDataFieldsAsListed)
{
    const CodeDescriptor& batch = byKey(0x060F0200);
    EXPECT_EQ(text(batch.description), "Batch Status");
    EXPECT_EQ(text(batch.format), "%*.*u");
    EXPECT_EQ(batch.width, 1);
    EXPECT_EQ(batch.precision, 0);
    EXPECT_EQ(batch.high, 2.0f);
    EXPECT_EQ(batch.optionText, 40);
    EXPECT_EQ(batch.groupKey, 0);
    EXPECT_EQ(batch.rule, RuleListId::kNone);
    EXPECT_FALSE(batch.securityLevel.exists());
    EXPECT_EQ(batch.value.image, ImageKind::RunData);

    const CodeDescriptor& crc = byKey(0x080F0000);
    EXPECT_EQ(text(crc.description), "ROM CRC");
    EXPECT_EQ(text(crc.format), "%0*.*lX");
    const CodeDescriptor& injector = byKey(0x04130000);
    // The description is kept exactly as stored, its double space included.
    EXPECT_EQ(text(injector.description), "Current Injector  1 Rate");
    EXPECT_EQ(injector.high, 99999.0f);
}

// A run-data alarm flag uses its security-level place to point at the configuration byte that
// holds the matching alarm code's value in folder 10. For example 0x09180E00, "CM: Communications
// Alarm", points at code 611.
TEST(CatalogueEntries, AlarmFlagsPointAtTheirAlarmCodesValue)
{
    const std::pair<std::uint32_t, int> links[] = {
        {0x09180E00, 611}, {0x09180900, 681}, {0x09182500, 614}, {0x091C0000, 666}, {0x091C0900, 671},
    };
    for (const auto& [key, number] : links) {
        const CodeDescriptor& flag = byKey(key);
        const CodeDescriptor& alarm = code(10, number);
        EXPECT_EQ(flag.securityLevel.image, ImageKind::Configuration);
        EXPECT_EQ(flag.securityLevel.offset, alarm.value.offset) << number;
    }
    EXPECT_FALSE(byKey(0x09180000).securityLevel.exists()); // "DA: ROM Bad" has no alarm code
}

TEST(CatalogueEntries, ConfigurationCodesAsListed)
{
    // nameText, helpText and optionText read the text slots, which prepareTextSlots must set up
    // first.
    ASSERT_TRUE(prepareTextSlots());
    const CodeDescriptor& input = code(2, 201);
    EXPECT_EQ(text(input.description), "201 Input 1 (DC)");
    EXPECT_EQ(input.type, 6);
    EXPECT_EQ(input.width, 2);
    EXPECT_EQ(input.precision, 2);
    EXPECT_EQ(input.high, 16.0f);
    EXPECT_EQ(nameText(input), "201 1 DC");
    EXPECT_EQ(helpText(input), "CN4 1(+),2(-)");
    EXPECT_EQ(optionText(input, 0), "NA");
    EXPECT_EQ(optionText(input, 5), "Remote Start");
    EXPECT_EQ(optionText(input, 16), "Recipe Sel 3");
    // High is 16, so options run from 0 to 16; option 17 lies past them and gives an empty text.
    EXPECT_EQ(optionText(input, 17), "");
    EXPECT_EQ(input.rule, RuleListId::kCf201);

    const CodeDescriptor& units = code(5, 113);
    EXPECT_EQ(optionText(units, 0), "Gal");
    EXPECT_EQ(optionText(units, 4), "M3");
    EXPECT_EQ(optionText(code(1, 103), 4), "MASS");
    EXPECT_EQ(optionText(code(8, 412), 36), "60D");
    EXPECT_EQ(optionText(code(8, 412), 3), "5D");
    EXPECT_EQ(optionText(code(7, 361), 0), "NA");
    EXPECT_EQ(optionText(code(5, 126), 0), "Default"); // list code without a rule list
    EXPECT_EQ(optionText(code(10, 611), 0), "");      // not a list code

    const CodeDescriptor& kb = code(7, 364);
    // Both sides go through the same float conversion of -31.9999, so an exact comparison holds.
    EXPECT_EQ(kb.low, -31.9999f);
    EXPECT_EQ(kb.high, 31.9999f);
    EXPECT_EQ(kb.width, 8);
    EXPECT_EQ(kb.precision, 4);
    EXPECT_EQ(text(code(12, 814).format), "%*.*e");
    EXPECT_EQ(text(code(11, 721).format), "%*.*lu");
    // A float cannot hold 4294967295 exactly; both sides are the same rounded value.
    EXPECT_EQ(code(11, 721).high, 4294967295.0f);
    EXPECT_EQ(code(5, 164).type, 7);
    EXPECT_FALSE(code(5, 164).securityLevel.exists());
    EXPECT_FALSE(code(5, 165).securityLevel.exists());
    EXPECT_TRUE(code(5, 141).securityLevel.exists());
    // Recipe code 2 is a text (type 0) nine characters wide.
    EXPECT_EQ(code(14, 2).width, 9);
    EXPECT_EQ(code(14, 2).type, 0);
}

// atoi reads the number at the start of each configuration name, so "201 1 DC" gives 201 and a
// recipe's "002 ..." gives 2. Run-data entries have no name text. Every configuration code lies in
// a folder numbered 1 or more and never 13. The 271 checked are the 268 folder codes plus the
// access codes 161 to 163, which no folder lists.
TEST(CatalogueEntries, EveryConfigurationNameStartsWithItsCodeNumber)
{
    ASSERT_TRUE(prepareTextSlots());
    int checked = 0;
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        if (isRunDataGroup(descriptor.group)) {
            EXPECT_EQ(descriptor.nameText, kNoText);
            continue;
        }
        const std::string name = nameText(descriptor);
        EXPECT_EQ(std::atoi(name.c_str()), CodeNumber(descriptor)) << descriptor.description << " / " << name;
        EXPECT_EQ(FolderOf(descriptor) >= 1 && FolderOf(descriptor) != 13, true) << descriptor.description;
        ++checked;
    }
    EXPECT_EQ(checked, 271);
}

// A run-data entry has code number 0. Exactly two descriptors are read-only: codes 101 and 102 of
// folder 5.
TEST(CatalogueEntries, CodeNumberAndReadOnly)
{
    EXPECT_EQ(CodeNumber(code(5, 101)), 101);
    EXPECT_EQ(CodeNumber(code(14, 2)), 2);
    EXPECT_EQ(CodeNumber(byKey(0x061F0000)), 0);
    EXPECT_TRUE(IsReadOnly(code(5, 101)));
    EXPECT_TRUE(IsReadOnly(code(5, 102)));
    int readOnly = 0;
    for (const CodeDescriptor& descriptor : allDescriptors())
        readOnly += IsReadOnly(descriptor) ? 1 : 0;
    EXPECT_EQ(readOnly, 2);
}

// Counts how many descriptors use each rule id; the ASSERT keeps every id inside the vector. Each
// id from 1 up must belong to exactly one descriptor. Id 0 is left out because every run-data
// entry shares kNone.
TEST(CatalogueEntries, EveryRuleListBelongsToExactlyOneCode)
{
    std::vector<int> uses(static_cast<std::size_t>(RuleListId::kCount), 0);
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        ASSERT_LT(descriptor.rule, RuleListId::kCount);
        ++uses[static_cast<std::size_t>(descriptor.rule)];
        if (isRunDataGroup(descriptor.group)) {
            EXPECT_EQ(descriptor.rule, RuleListId::kNone);
        }
    }
    for (std::size_t id = 1; id < uses.size(); ++id)
        EXPECT_EQ(uses[id], 1) << id;
    EXPECT_EQ(code(4, 402).rule, RuleListId::kCf402);
    EXPECT_EQ(code(8, 402).rule, RuleListId::kSy402);
    EXPECT_EQ(code(11, 721).rule, RuleListId::kSy721);
    EXPECT_EQ(code(14, 2).rule, RuleListId::kRc002);
    // Code 163 is in no folder, so it is found by its description.
    EXPECT_EQ(byDescription("163 Level 3 Access Code")->rule, RuleListId::kSy163);
    EXPECT_EQ(code(5, 101).rule, RuleListId::kNone);
}
