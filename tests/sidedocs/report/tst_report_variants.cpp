// The variant points a derived document (the display) uses: its own item class with
// more fields in the file body, the clipboard and the image record, its own file
// identifier, and no form-feed item. A small derived pair stands in for the display.
#include <gtest/gtest.h>

#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportEditing.h"
#include "sidedocs/report/ReportFile.h"
#include "sidedocs/report/ReportImage.h"
#include "support/FakePlatform.h"

using namespace rt;

namespace {

class PixelItem : public ReportItem {
public:
    const char* className() const override { return "PixelItem"; }
    std::unique_ptr<ReportItem> clone() const override { return std::make_unique<PixelItem>(*this); }
    // The extra font field is written after the base body. readBody reads it in the same order, so
    // both sides must keep the base part first.
    void writeBody(ArchiveWriter& writer) const override
    {
        ReportItem::writeBody(writer);
        writer.writeI32(font);
    }
    bool readBody(ArchiveReader& reader) override { return ReportItem::readBody(reader) && reader.readI32(font); }
    void writeRecordPosition(ByteWriter& writer) const override
    {
        writer.writeU16(static_cast<std::uint16_t>((line + 1) * 8));
        writer.writeU16(static_cast<std::uint16_t>(column * 6));
        writer.writeU8(static_cast<std::uint8_t>(font));
        writer.writeU8(3);
    }
    void readRecordPosition(const std::uint8_t* record) override
    {
        line = ((record[0] << 8) | record[1]) / 8 - 1;
        column = ((record[2] << 8) | record[3]) / 6;
        font = record[4];
    }

    PixelItem() = default;
    PixelItem(const PixelItem&) = default;
    std::int32_t font = 0;
};

class PixelDocument : public CReport {
public:
    // Every new item is a PixelItem, which the casts in addItem and in the tests rely on.
    std::unique_ptr<ReportItem> makeItem() const override
    {
        auto item = std::make_unique<PixelItem>();
        item->text = "New Item";
        return item;
    }
    std::int32_t fileIdentifier() const override { return 30600; }
    const char* fileDescription() const override { return "Pixel Def"; }
    const char* itemClassName() const override { return "PixelItem"; }
    bool sendsFormFeed() const override { return false; }
};

PixelItem& addItem(PixelDocument& document, int line, int column, int font)
{
    auto item = document.makeItem();
    item->line = line;
    item->column = column;
    static_cast<PixelItem&>(*item).font = font;
    // insertItem returns the stored item, which is cast back so the caller can set or check its
    // font.
    return static_cast<PixelItem&>(document.insertItem(std::move(item)));
}

TEST(ReportVariants, TheFileCarriesTheDerivedItemsAndIdentifier)
{
    PixelDocument document;
    addItem(document, 0, 0, 2);
    const std::vector<std::uint8_t> file = ReportFile::write(document);
    // The file starts with the document's identifier as a little-endian 16-bit value.
    EXPECT_EQ(file[0] | (file[1] << 8), 30600);
    PixelDocument back;
    std::string message;
    ASSERT_TRUE(ReportFile::read(file, back, message)) << message;
    ASSERT_EQ(back.items().size(), 1u);
    EXPECT_EQ(static_cast<const PixelItem&>(*back.items()[0]).font, 2);
    CReport report;
    // A plain CReport does not accept this file, because its identifier or item class differs, and
    // the read fails with the format message.
    EXPECT_FALSE(ReportFile::read(file, report, message));
    EXPECT_EQ(message, "Unexpected file format.");
}

TEST(ReportVariants, TheImageTakesTheDerivedPositionAndNoFormFeed)
{
    PixelDocument document;
    addItem(document, 0, 0, 1);
    test::FakeProgress progress;
    const ImageResult image = ReportImage::write(document, progress);
    ASSERT_EQ(image.status, ImageResult::Status::Made);
    // The expected size holds one item record and no form-feed item, even though the report's
    // form-feed flag is set, because sendsFormFeed returns false.
    EXPECT_EQ(image.bytes.size(), 50u + 50 + 9 + 50 + 1 + 4) << "the flag is set, yet no form-feed item";
    // In these expectations the record position starts at offset 50. Byte 51 is the low byte of (0
    // + 1) × 8, byte 53 is the low byte of 0 × 6, and byte 54 is font 1.
    EXPECT_EQ(image.bytes[50 + 1], 8);
    EXPECT_EQ(image.bytes[50 + 3], 0);
    EXPECT_EQ(image.bytes[50 + 4], 1);
    PixelDocument back;
    ASSERT_EQ(ReportImage::read(image.bytes, back), "");
    ASSERT_EQ(back.items().size(), 1u);
    const auto& item = static_cast<const PixelItem&>(*back.items()[0]);
    EXPECT_EQ(item.line, 0);
    EXPECT_EQ(item.column, 0);
    EXPECT_EQ(item.font, 1);
}

TEST(ReportVariants, CopiesKeepTheDerivedFields)
{
    PixelDocument document;
    PixelItem& source = addItem(document, 3, 3, 2);
    // The pasted item is decoded from the private bytes through the document's own item class, so
    // the font is kept.
    const PasteResult pasted = ReportEditing::pasteAt(document, {5, 5}, {ReportEditing::encode(source), {}});
    ASSERT_NE(pasted.item, nullptr);
    EXPECT_EQ(static_cast<PixelItem&>(*pasted.item).font, 2);
    // Copying the document clones each item through its clone override, so the second item keeps
    // its font.
    const PixelDocument copy = document;
    EXPECT_EQ(static_cast<const PixelItem&>(*copy.items()[1]).font, 2);
    std::unique_ptr<ReportItem> dragged = document.removeItem(&source);
    // A copy drop also clones through the derived class, so the new item at {7, 0} carries font 2.
    ReportItem* dropped = ReportEditing::drop(document, dragged, {7, 0}, true);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(static_cast<PixelItem&>(*dropped).font, 2);
}

} // namespace
