/*
 * Sorts catalogue code descriptors into display folders, each covering an inclusive range of group
 * keys, and builds the ordered code lists and entry chain that walk those folders. A fixed table
 * lists the system folders and one recipe template. A table built on first use copies that
 * template into one folder per recipe. All recipe folders share the same key range. Most lookups
 * here go through folderCodes, while FolderOf and systemCode test single descriptors against the
 * fixed table only.
 */
#include "catalog/Folders.h"

#include <algorithm>
#include <array>

#include "catalog/Catalogue.h"
#include "util/Format.h"

namespace rt::catalog {
namespace {

// Indexed by folder number. The last entry is the recipe template, and its instance count makes
// the entry chain repeat its codes once per recipe.
constexpr std::array<FolderInfo, kRecipeFolder + 1> kFolders{{
    {"Configuration", 0, 9999, 1},
    {"Pulse Outputs", 10000, 10199, 1},
    {"Digital Inputs", 10200, 10299, 1},
    {"Digital Outputs", 10300, 10399, 1},
    {"Analog Inputs", 10400, 10499, 1},
    {"General Purpose", 11000, 11999, 1},
    {"Flow Control", 12000, 12999, 1},
    {"Volume Accuracy", 13000, 13999, 1},
    {"Temperature/Density", 14000, 14999, 1},
    {"Pressure", 15000, 15999, 1},
    {"Alarms", 16000, 16999, 1},
    {"Communications", 17000, 17999, 1},
    {"Additive Injectors", 18000, 18999, 1},
    {"Recipe", 19000, 19999, 1},
    {"Recipe", 20000, 20999, kRecipeCount},
}};

constexpr std::array<std::string_view, kRecipeCount> kRecipeNames{
    "Recipe 1", "Recipe 2", "Recipe 3", "Recipe 4",  "Recipe 5",  "Recipe 6",
    "Recipe 7", "Recipe 8", "Recipe 9", "Recipe 10", "Recipe 11", "Recipe 12",
};

// Codes at the head of this group in every table are access codes, which the
// program never shows, reads or writes.
constexpr unsigned kSecurityGroup = 4;
// Only the first three codes of the security group are hidden. A group with fewer entries is
// simply left empty.
constexpr std::size_t kHiddenSecurityCodes = 3;
constexpr int kFirstSystemFolder = 5;
constexpr int kLastSystemFolder = 12;

std::array<FolderInfo, kFolderCount> makeFolderTable()
{
    std::array<FolderInfo, kFolderCount> table{};
    std::copy(kFolders.begin(), kFolders.end(), table.begin());
    for (int recipe = 0; recipe < kRecipeCount; ++recipe) {
        // Each recipe slot from kRecipeFolder on gets a copy of the template, so all recipe
        // folders differ only in name.
        FolderInfo& info = table[static_cast<std::size_t>(kRecipeFolder + recipe)];
        info = kFolders[kRecipeFolder];
        info.name = kRecipeNames[static_cast<std::size_t>(recipe)];
    }
    return table;
}

const std::array<FolderInfo, kFolderCount>& folderTable()
{
    static const std::array<FolderInfo, kFolderCount> table = makeFolderTable();
    return table;
}

bool holds(const FolderInfo& info, std::int32_t groupKey)
{
    return groupKey >= info.groupKeyLow && groupKey <= info.groupKeyHigh;
}

} // namespace

const FolderInfo* folderInfo(int folder)
{
    if (folder < 0 || folder >= kFolderCount)
        return nullptr;
    return &folderTable()[static_cast<std::size_t>(folder)];
}

int FolderOf(const CodeDescriptor& descriptor)
{
    // Only the fixed table is searched, so a recipe code maps to kRecipeFolder and never to a
    // later recipe slot. The result is -1 when no range holds the key.
    for (int folder = 0; folder <= kRecipeFolder; ++folder) {
        if (holds(kFolders[static_cast<std::size_t>(folder)], descriptor.groupKey))
            return folder;
    }
    return -1;
}

// For example, folder 3 gives "CF", folder 9 gives "SY", folder 13 with instance 0 gives "01", and
// a recipe with instance 11 gives "12".
std::string DirectoryMnemonic(int folder, int instance)
{
    if (folder < kFirstSystemFolder)
        return "CF";
    if (folder <= kLastSystemFolder)
        return "SY";
    return rt::format("%.2d", instance + 1);
}

std::vector<const CodeDescriptor*> folderCodes(int folder)
{
    std::vector<const CodeDescriptor*> codes;
    const FolderInfo* info = folderInfo(folder);
    if (info == nullptr)
        return codes;
    for (unsigned type = 0; type < kTypeCount; ++type) {
        for (unsigned group = 0; group < kFirstRunDataGroup; ++group) {
            const auto entries = groupEntries(type, group);
            // The skip is clamped so subspan never starts past the end of a short group.
            const std::size_t skip = group == kSecurityGroup ? std::min(kHiddenSecurityCodes, entries.size()) : 0;
            for (const CodeDescriptor& descriptor : entries.subspan(skip)) {
                if (holds(*info, descriptor.groupKey))
                    codes.push_back(&descriptor);
            }
        }
    }
    // The sort is stable, so codes that share a number keep their type-then-group order.
    std::stable_sort(codes.begin(), codes.end(), [](const CodeDescriptor* a, const CodeDescriptor* b) {
        return CodeNumber(*a) < CodeNumber(*b);
    });
    return codes;
}

// Rebuilds the folder's sorted list on every call and returns the first match. Returns null for an
// out-of-range folder or an unknown number.
const CodeDescriptor* findFolderCode(int folder, int codeNumber)
{
    for (const CodeDescriptor* descriptor : folderCodes(folder)) {
        if (CodeNumber(*descriptor) == codeNumber)
            return descriptor;
    }
    return nullptr;
}

// Scans every descriptor and returns the first code outside the run-data groups whose folder is 5
// to 12 and whose number matches.
const CodeDescriptor* systemCode(int codeNumber)
{
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        const int folder = FolderOf(descriptor);
        if (!isRunDataGroup(descriptor.group) && folder >= kFirstSystemFolder && folder <= kLastSystemFolder
            && CodeNumber(descriptor) == codeNumber)
            return &descriptor;
    }
    return nullptr;
}

std::vector<EntryPlace> buildEntryChain()
{
    std::vector<EntryPlace> chain;
    for (int folder = 0; folder < kFolderCount;) {
        const FolderInfo& info = *folderInfo(folder);
        const std::vector<const CodeDescriptor*> codes = folderCodes(folder);
        const auto count = static_cast<std::int32_t>(codes.size());
        for (int instance = 0; instance < info.instances; ++instance) {
            // Position restarts for each instance, so every copy numbers its entries from 0 to
            // count-1.
            std::int32_t position = 0;
            for (const CodeDescriptor* descriptor : codes)
                chain.push_back({folder, position++, instance, count, descriptor, CodeNumber(*descriptor)});
        }
        // Jumping by the instance count emits the template's codes kRecipeCount times, all tagged
        // kRecipeFolder, and skips the recipe slots after it.
        folder += info.instances;
    }
    return chain;
}

} // namespace rt::catalog
