// Value texts and stored values, folder building, the entry chain and the
// directory mnemonics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "catalog/ValueText.h"

using namespace rt::catalog;

namespace {

// Same as the helper of tst_catalog.cpp: a missing code records a failure and yields a default
// descriptor.
const CodeDescriptor& code(int folder, int number)
{
    const CodeDescriptor* descriptor = findFolderCode(folder, number);
    EXPECT_NE(descriptor, nullptr) << folder << " " << number;
    static const CodeDescriptor kMissing{};
    return descriptor ? *descriptor : kMissing;
}

// Same as the helper of tst_catalog.cpp, by key.
const CodeDescriptor& byKey(std::uint32_t key)
{
    const CodeDescriptor* descriptor = descriptorOfKey(key);
    EXPECT_NE(descriptor, nullptr) << std::hex << key;
    static const CodeDescriptor kMissing{};
    return descriptor ? *descriptor : kMissing;
}

// Zero-filled images at their full sizes. of() picks the one a descriptor's value lives in.
struct Images {
    std::vector<std::uint8_t> configuration = std::vector<std::uint8_t>(kConfigurationImageSize, 0);
    std::vector<std::uint8_t> runData = std::vector<std::uint8_t>(kRunDataImageSize, 0);

    std::vector<std::uint8_t>& of(const CodeDescriptor& descriptor)
    {
        return descriptor.value.image == ImageKind::RunData ? runData : configuration;
    }
};

// `stored` goes in through StoreText, and `shown` is what ValueText must read back for that
// instance.
struct TextCase {
    const CodeDescriptor* descriptor;
    int instance;
    const char* stored;
    const char* shown;
};

} // namespace

TEST(ValueText, TextFormsOfEveryType)
{
    // Worked values: 261 in 8 bits is 261 - 256 = 5, shown two wide as "05". A 32-bit 0 at
    // precision 0 prints no digits under printf's rules, so it shows as ten blanks. 123.5 at
    // precision 0 rounds to 124. The last instance of each repeated value is also covered: 11 of
    // 12, 8 of 9 and 49 of 50.
    const TextCase cases[] = {
        {&code(2, 201), 0, "5", "05"},                  // list code: option zero-filled to width
        {&code(2, 201), 0, "261", "05"},                // 8-bit: truncated
        {&code(6, 232), 0, "0", "000"},                 // 16-bit, precision 0: zero-filled to width
        {&code(6, 232), 0, "70000", "4464"},            // 16-bit: truncated (70000 - 65536)
        {&code(5, 141), 0, "7", "07"},
        {&code(5, 164), 0, "2", "2"},
        {&code(1, 101), 0, "1", "1"},
        {&code(7, 341), 0, "1.00023", "1.00023"},
        {&code(7, 364), 0, "-1.5", "-01.5000"},         // float: zero-filled after the sign
        {&code(7, 364), 0, "-31.9999", "-31.9999"},
        {&code(6, 202), 0, "12.25", "0012.2"},           // a tie rounds to even
        {&code(12, 814), 0, "1000", "01000.000000"},    // the type's fixed form, not the descriptor's "%*.*e"
        {&code(12, 814), 0, "1234567.891", "1234567.875000"}, // every digit the float holds
        {&code(12, 814), 0, "9999999999", "10000000000.000000"},
        {&code(12, 814), 0, "0.0000126", "00000.000013"},
        {&code(11, 721), 0, "3232235777", "3232235777"},
        {&code(11, 721), 0, "16909060", "  16909060"},  // 32-bit form keeps its precision 0: no zeros
        {&code(11, 721), 0, "0", "          "},
        {&code(7, 362), 0, "4294967295", "4294967295"},
        {&code(5, 112), 0, "GPMX", "GPM"},              // text cut to width
        {&code(5, 112), 0, "a", "a  "},                 // and padded to it
        {&code(5, 101), 0, "01/02/03", "01/02/03       "},
        {&code(kRecipeFolder, 2), 6, "DIESEL", "DIESEL   "},
        {&code(kRecipeFolder, 11), 11, "1.5", "0001.500"},
        {&byKey(0x05160000), 11, "123.5", "0000000124"}, // 64-bit float, precision 0
        {&byKey(0x050F0000), 0, "12.5", "0000012.50"},
        {&byKey(0x09180000), 0, "1", "1"},
        {&byKey(0x091E0000), 8, "1", "1"},
        {&byKey(0x061F0000), 49, "200", "200"},
    };
    for (const TextCase& c : cases) {
        // Each case gets freshly zeroed images, so no case reads bytes another one wrote.
        Images images;
        ASSERT_TRUE(StoreText(*c.descriptor, c.instance, images.of(*c.descriptor), c.stored)) << c.descriptor->description;
        EXPECT_EQ(ValueText(*c.descriptor, c.instance, images.of(*c.descriptor)), c.shown)
            << c.descriptor->description << " <- " << c.stored;
    }
}

// Recipe name instance 6 lands at instance 0's offset plus 6 × 54 bytes. Instance 0 stays zero and
// reads as nine blanks.
TEST(ValueText, InstancesLieAtTheirStride)
{
    Images images;
    const CodeDescriptor& name = code(kRecipeFolder, 2);
    ASSERT_TRUE(StoreText(name, 6, images.configuration, "SEVEN"));
    EXPECT_EQ(ValueText(name, 0, images.configuration), "         ");
    const long place = valueOffset(name, 0) + 6 * 54;
    // The stored text ends with a zero byte, so reading it as a C string stops after "SEVEN".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&images.configuration[static_cast<std::size_t>(place)])), "SEVEN");
}

// The 0xAA fill reveals any stray write. Code 112 is three wide, so "ABCDEFG" keeps "ABC", a zero
// follows at +3, and the bytes at +4 and -1 stay 0xAA.
TEST(ValueText, StoringTextEndsItWithAZeroAndTouchesNothingBeyond)
{
    Images images;
    const CodeDescriptor& descriptor = code(5, 112);
    const auto at = static_cast<std::size_t>(valueOffset(descriptor, 0));
    std::fill(images.configuration.begin(), images.configuration.end(), std::uint8_t{0xAA});
    ASSERT_TRUE(StoreText(descriptor, 0, images.configuration, "ABCDEFG"));
    EXPECT_EQ(images.configuration[at + 2], 'C');
    EXPECT_EQ(images.configuration[at + 3], 0);
    EXPECT_EQ(images.configuration[at + 4], 0xAA);
    EXPECT_EQ(images.configuration[at - 1], 0xAA);
}

TEST(ValueText, NumbersAreKeptLeastSignificantByteFirst)
{
    Images images;
    const CodeDescriptor& address = code(11, 721);
    ASSERT_TRUE(StoreText(address, 0, images.configuration, "3232235777")); // 0xC0A80101
    // The low byte 0x01 comes first and the high byte 0xC0 last, at +3.
    const auto at = static_cast<std::size_t>(valueOffset(address, 0));
    EXPECT_EQ(images.configuration[at], 0x01);
    EXPECT_EQ(images.configuration[at + 3], 0xC0);
}

// An unknown type reads as "Bad data type" and is refused for storing without writing a byte. In a
// four-byte image recipe instance 11 lies outside it, so storing fails and reading gives "". A
// negative instance is refused as well.
TEST(ValueText, BadTypesAndPlacesOutsideTheImageAreRefused)
{
    Images images;
    CodeDescriptor bad = code(2, 201);
    bad.type = 10;
    EXPECT_EQ(ValueText(bad, 0, images.configuration), "Bad data type");
    EXPECT_FALSE(StoreText(bad, 0, images.configuration, "1"));
    EXPECT_TRUE(std::all_of(images.configuration.begin(), images.configuration.end(), [](auto b) { return b == 0; }));

    std::vector<std::uint8_t> tiny(4, 0);
    const CodeDescriptor& recipeName = code(kRecipeFolder, 2);
    EXPECT_FALSE(StoreText(recipeName, 11, tiny, "X"));
    EXPECT_EQ(ValueText(recipeName, 11, tiny), "");
    EXPECT_FALSE(StoreText(recipeName, -100, images.configuration, "X"));
}

// Each folder lists its codes sorted by code number, 268 in all. Folder 0 (Configuration) and
// folder 13 (Recipe) hold none. Folder 25, recipe 12, holds the same ten codes as folder 14.
TEST(Folders, EveryFolderHoldsItsCodesInNumberOrder)
{
    const std::pair<int, std::vector<int>> folders[] = {
        {1, {101, 102, 103, 104}},
        {2, {201, 202, 203}},
        {3, {301, 302, 303, 304, 305, 306}},
        {4, {401, 402, 411, 412, 413}},
        {5, {101, 102, 111, 112, 113, 114, 115, 116, 121, 122, 123, 124, 125, 126, 131, 132, 141, 142, 143, 144, 145, 151, 152, 153, 154, 155, 156, 164, 165}},
        {6, {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 221, 222, 223, 231, 232, 233, 234, 235}},
        {7, {301, 302, 303, 304, 305, 306, 307, 308, 309, 321, 322, 323, 324, 325, 326, 331, 332, 341, 342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 352, 353, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370}},
        {8, {401, 402, 403, 404, 405, 411, 412, 413, 414, 415}},
        {9, {501, 502, 503, 504, 505, 511, 512, 513, 514, 515, 516, 521, 522, 523, 524, 525, 526, 527}},
        {10, {601, 602, 611, 612, 613, 614, 621, 622, 623, 624, 625, 626, 635, 636, 637, 638, 639, 640, 641, 642, 643, 651, 652, 653, 654, 665, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 681, 682, 683, 684, 685, 691, 692, 693, 694, 695}},
        {11, {701, 702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714, 715, 716, 717, 718, 721, 722, 723, 724, 725, 726, 727, 731, 732, 733, 734, 735, 736, 737, 738, 739, 751, 752, 761, 762, 763, 764, 765, 766, 767, 768, 769, 770, 771, 772, 773, 774, 775, 776, 777, 778}},
        {12, {801, 802, 803, 804, 811, 812, 813, 814, 821, 822, 823, 824, 825, 831, 832, 833, 834, 835, 841, 842, 843, 844}},
        {14, {1, 2, 11, 12, 13, 14, 15, 16, 17, 18}},
    };
    std::size_t total = 0;
    for (const auto& [folder, numbers] : folders) {
        std::vector<int> actual;
        for (const CodeDescriptor* descriptor : folderCodes(folder)) {
            actual.push_back(CodeNumber(*descriptor));
            EXPECT_EQ(FolderOf(*descriptor), folder) << descriptor->description;
        }
        EXPECT_EQ(actual, numbers) << "folder " << folder;
        total += actual.size();
    }
    EXPECT_EQ(total, 268u);
    EXPECT_TRUE(folderCodes(0).empty());
    EXPECT_TRUE(folderCodes(13).empty());
    EXPECT_EQ(folderCodes(25).size(), 10u);
    EXPECT_TRUE(folderCodes(26).empty());
}

TEST(Folders, GeneralPurposeStartsWithDateAndTimeAndLeavesOutTheAccessCodes)
{
    // Codes 161 to 163 must be absent from the folder even though their keys, starting at
    // 0x07040000, map to folder 5.
    const auto codes = folderCodes(5);
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(codes[0]->description, "101 Date{O}");
    EXPECT_EQ(codes[1]->description, "102 Time{O}");
    EXPECT_EQ(codes[codes.size() - 2]->description, "164 Level for Security Input");
    EXPECT_EQ(codes.back()->description, "165 Level for Diagnostics Dir.");
    for (const CodeDescriptor* descriptor : codes) {
        EXPECT_NE(CodeNumber(*descriptor), 161);
        EXPECT_NE(CodeNumber(*descriptor), 162);
        EXPECT_NE(CodeNumber(*descriptor), 163);
    }
    // The access codes are in the tables, in the folder's key range, all the same.
    const CodeDescriptor& access = *descriptorOfKey(0x07040000);
    EXPECT_EQ(access.description, "161 Level 1 Access Code");
    EXPECT_EQ(FolderOf(access), 5);
}

TEST(Folders, TableOfFolders)
{
    // Folders 14 to 25 are recipes 1 to 12, so 20 is recipe 7. Folder numbers -1 and 26 give null.
    const std::pair<int, const char*> names[] = {
        {0, "Configuration"}, {1, "Pulse Outputs"}, {5, "General Purpose"}, {8, "Temperature/Density"},
        {12, "Additive Injectors"}, {13, "Recipe"}, {14, "Recipe 1"}, {20, "Recipe 7"}, {25, "Recipe 12"},
    };
    for (const auto& [folder, name] : names)
        EXPECT_EQ(folderInfo(folder)->name, name);
    EXPECT_EQ(folderInfo(26), nullptr);
    EXPECT_EQ(folderInfo(-1), nullptr);
    EXPECT_EQ(folderInfo(14)->instances, 12);
    // A run-data descriptor maps to folder 0, since its groupKey is 0.
    EXPECT_EQ(FolderOf(*descriptorOfKey(0x061F0000)), 0); // run data: groupKey 0
}

TEST(Folders, DirectoryMnemonics)
{
    // The listed folders 0 and 4 read "CF", and 5 and 12 read "SY". A recipe shows its instance
    // plus one in two digits, so instance 6 gives "07".
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "CF"}, {4, 0, "CF"}, {5, 0, "SY"}, {12, 0, "SY"}, {14, 0, "01"}, {14, 6, "07"}, {14, 11, "12"},
    };
    for (const auto& [folder, instance, mnemonic] : cases)
        EXPECT_EQ(DirectoryMnemonic(folder, instance), mnemonic) << folder << "/" << instance;
}

TEST(Folders, EntryChainRunsFolderByFolderAndRecipeByRecipe)
{
    const std::vector<EntryPlace> chain = buildEntryChain();
    // 258 entries outside the recipes plus 12 recipes of 10 codes each: 258 + 120 = 378.
    ASSERT_EQ(chain.size(), 258u + 12u * 10u);
    EXPECT_EQ(chain.front().folder, 1);
    EXPECT_EQ(chain.front().codeNumber, 101);
    int previousFolder = 0;
    int expectedPosition = 0;
    int previousInstance = 0;
    for (const EntryPlace& entry : chain) {
        // Positions start again at 0 whenever the folder or the recipe instance changes, and
        // folders never go down.
        if (entry.folder != previousFolder || entry.instance != previousInstance)
            expectedPosition = 0;
        EXPECT_GE(entry.folder, previousFolder);
        EXPECT_EQ(entry.position, expectedPosition++);
        EXPECT_EQ(entry.codeNumber, CodeNumber(*entry.descriptor));
        EXPECT_EQ(static_cast<std::size_t>(entry.folderCount), folderCodes(entry.folder).size());
        previousFolder = entry.folder;
        previousInstance = entry.instance;
    }
    // The first entry of instance 2, recipe 3, is listed under folder 14 as code 1 of a ten-code
    // folder.
    const auto recipeThree = std::find_if(chain.begin(), chain.end(), [](const EntryPlace& e) { return e.instance == 2; });
    ASSERT_NE(recipeThree, chain.end());
    EXPECT_EQ(recipeThree->folder, 14);
    EXPECT_EQ(recipeThree->folderCount, 10);
    EXPECT_EQ(recipeThree->codeNumber, 1);
    EXPECT_EQ(chain.back().instance, 11);
    EXPECT_EQ(chain.back().codeNumber, 18);
}
