// Where the catalogue's values lie: every value of every instance and every
// security-level byte has bytes of its own inside its image, recipes repeat 54
// bytes apart, and a text's saved 25-byte window stays inside the image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "catalog/ValueText.h"

using namespace rt::catalog;

namespace {

// Bytes one value takes, from its type and width.
std::size_t bytesOf(const CodeDescriptor& descriptor) { return valueBytes(descriptor.type, descriptor.width); }

// Records which bytes of an image are taken and by whom.
class Occupancy {
public:
    // One owner name per image byte; an empty name marks a free byte.
    explicit Occupancy(std::size_t size) : m_owner(size) {}

    void take(std::size_t offset, std::size_t bytes, const std::string& who)
    {
        // The ASSERT ends this call before any byte past the image is indexed.
        ASSERT_LE(offset + bytes, m_owner.size()) << who;
        for (std::size_t i = offset; i < offset + bytes; ++i) {
            // A failure names the earlier owner and the byte where the two meet.
            EXPECT_TRUE(m_owner[i].empty()) << who << " overlaps " << m_owner[i] << " at " << i;
            m_owner[i] = who;
        }
    }

private:
    std::vector<std::string> m_owner;
};

// A count of 0 and a count of 1 both mean one value.
std::size_t instancesOf(const CodeDescriptor& descriptor)
{
    return descriptor.instanceCount > 1 ? descriptor.instanceCount : 1u;
}

} // namespace

// Marks the bytes of every instance of every value in its own image, chosen by group. A text (type
// 0) also needs its 25-byte saved window, kTextRecordBytes, to end inside the image. Each
// configuration security level takes one further byte, and 266 descriptors have one.
TEST(CatalogueLayout, ValuesAndLevelsNeverOverlapAndStayInsideTheirImage)
{
    Occupancy configuration(kConfigurationImageSize);
    Occupancy runData(kRunDataImageSize);
    int levels = 0;
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        const std::string who(descriptor.description);
        ASSERT_TRUE(descriptor.value.exists()) << who;
        const bool config = !isRunDataGroup(descriptor.group);
        EXPECT_EQ(descriptor.value.image, config ? ImageKind::Configuration : ImageKind::RunData) << who;
        Occupancy& image = config ? configuration : runData;
        for (std::size_t instance = 0; instance < instancesOf(descriptor); ++instance) {
            const long offset = valueOffset(descriptor, static_cast<int>(instance));
            image.take(static_cast<std::size_t>(offset), bytesOf(descriptor), who + " #" + std::to_string(instance));
            if (descriptor.type == 0) {
                const std::size_t imageSize = config ? kConfigurationImageSize : kRunDataImageSize;
                EXPECT_LE(static_cast<std::size_t>(offset) + kTextRecordBytes, imageSize) << who;
            }
        }
        if (config && descriptor.securityLevel.exists()) {
            EXPECT_EQ(descriptor.securityLevel.image, ImageKind::Configuration);
            configuration.take(descriptor.securityLevel.offset, 1, who + " level");
            ++levels;
        }
    }
    EXPECT_EQ(levels, 266);
}

TEST(CatalogueLayout, StorageFormsOfTheValueTypes)
{
    // Bytes per value type 0 to 10 at width 15. Type 10 is no valid type and takes none.
    const std::size_t bytes[] = {16, 1, 2, 4, 4, 8, 1, 2, 4, 1, 0};
    for (std::uint8_t type = 0; type <= 10; ++type)
        EXPECT_EQ(valueBytes(type, 15), bytes[type]) << int{type};
}

TEST(CatalogueLayout, RepeatedRecordsFitTheirStride)
{
    // A repeated value must fit within its stride so that neighbouring instances never overlap; an
    // unrepeated one must report exactly 1, never 0.
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        if (descriptor.instanceCount > 1) {
            EXPECT_LE(bytesOf(descriptor), descriptor.instanceStride) << descriptor.description;
        } else {
            EXPECT_EQ(descriptor.instanceCount, 1) << descriptor.description;
        }
    }
}

TEST(CatalogueLayout, RecipeSevenLiesSixRecordsAfterRecipeOne)
{
    // Every recipe code repeats 12 times, 54 bytes apart, so instance 6 (recipe 7) lies 324 bytes
    // after instance 0, under the mnemonic "07".
    for (const CodeDescriptor* descriptor : folderCodes(kRecipeFolder)) {
        EXPECT_EQ(descriptor->instanceCount, 12);
        EXPECT_EQ(descriptor->instanceStride, 54);
        EXPECT_EQ(valueOffset(*descriptor, 6), valueOffset(*descriptor, 0) + 6 * 54);
    }
    EXPECT_EQ(DirectoryMnemonic(kRecipeFolder, 6), "07");
}

// Only run-data descriptors with a level place are checked. Each must be of type 9 and in group 24
// or 28, and there must be 39 in all. "DA: ROM Bad" in group 24 is one without.
TEST(CatalogueLayout, OnlyAlarmFlagsOfRunDataHaveALevelPlace)
{
    int links = 0;
    for (const CodeDescriptor& descriptor : allDescriptors()) {
        if (!isRunDataGroup(descriptor.group) || !descriptor.securityLevel.exists())
            continue;
        EXPECT_EQ(descriptor.type, 9) << descriptor.description;
        EXPECT_TRUE(descriptor.group == 24 || descriptor.group == 28) << descriptor.description;
        ++links;
    }
    EXPECT_EQ(links, 29 + 10);
}
