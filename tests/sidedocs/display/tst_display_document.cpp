// The display document: a report with display items, its ".DPM" file and the
// pixel-placed display image, byte for byte, both ways.
#include <gtest/gtest.h>

#include "DisplayTestData.h"
#include "sidedocs/report/ReportFile.h"
#include "support/TestFiles.h"
#include "util/Crc32.h"
#include "util/ImageWriter.h"

using namespace rt;
using namespace rt::test;

namespace {

// Reads a big-endian 16-bit value, the order the image header and item records use.
std::uint16_t u16At(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

// Reads a little-endian 32-bit value, the order the .DPM file uses.
std::uint32_t le32At(const Bytes& b, std::size_t at)
{
    return b[at] | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// Appends the CRC of body as ImageWriter writes it, so a cut body still passes the CRC check and
// fails on a later one.
Bytes withCrc(Bytes body)
{
    ImageWriter crc;
    crc.writeU32(Crc32::of(body));
    body.insert(body.end(), crc.bytes().begin(), crc.bytes().end());
    return body;
}

// The image of one item record and nothing else, as the controller would send it.
Bytes imageWithRecord(std::uint16_t row, std::uint16_t pixelColumn, std::uint8_t font, std::uint8_t attribute)
{
    CDisplay display;
    addDisplayText(display, 0, 0, "X");
    Bytes image = displayImageOf(display);
    // Drops the old CRC and overwrites the item record's bytes 50 to 55: the row and pixel column
    // as big-endian 16-bit values, then the font, then the attribute. withCrc then seals the image
    // again.
    image.resize(image.size() - 4);
    image[50] = static_cast<std::uint8_t>(row >> 8);
    image[51] = static_cast<std::uint8_t>(row);
    image[52] = static_cast<std::uint8_t>(pixelColumn >> 8);
    image[53] = static_cast<std::uint8_t>(pixelColumn);
    image[54] = font;
    image[55] = attribute;
    return withCrc(image);
}

// A new display is the controller's 21-column, 8-line grid on one page. The image header carries 1
// in its first 16 bits, the lines per page at byte 5 and the width at byte 6. A new item starts
// with font 0, attribute 3 and the text "New Item".
TEST(DisplayDocument, ANewDisplayIsTheControllersGridAndSendsItInItsHeader)
{
    CDisplay display;
    EXPECT_EQ(display.width, 21);
    EXPECT_EQ(display.linesPerPage, 8);
    EXPECT_EQ(display.pages, 1);
    EXPECT_EQ(display.viewWidth(), 21);
    EXPECT_EQ(display.viewLines(), 8);
    EXPECT_EQ(display.title, "New Report");
    EXPECT_EQ(display.kind().extension, ".DPM");
    addDisplayText(display, 0, 0, "A");
    const Bytes image = displayImageOf(display);
    ASSERT_GE(image.size(), 50u);
    EXPECT_EQ(u16At(image, 0), 1);
    EXPECT_EQ(image[5], 8) << "lines per page";
    EXPECT_EQ(image[6], 21) << "width";
    const std::unique_ptr<ReportItem> made = display.makeItem();
    const auto& item = static_cast<const DisplayItem&>(*made);
    EXPECT_EQ(item.font, 0);
    EXPECT_EQ(item.attribute, 3);
    EXPECT_EQ(item.text, "New Item");
    EXPECT_STREQ(item.className(), "DisplayItem");
}

TEST(DisplayImage, AnItemIsPlacedByItsBaselineRowAndLeftPixel)
{
    struct Case {
        int line;
        int column;
        int font;
        int attribute;
        std::uint16_t row;
        std::uint16_t pixel;
    };
    const Case cases[] = {
        {0, 0, 0, 3, 8, 0},
        {7, 20, 2, 48, 64, 120},
        {2, 5, 1, 3, 24, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line * 100 + c.column);
        CDisplay display;
        addDisplayText(display, c.line, c.column, "Net", c.font, c.attribute);
        const Bytes image = displayImageOf(display);
        EXPECT_EQ(u16At(image, 50), c.row);
        EXPECT_EQ(u16At(image, 52), c.pixel);
        EXPECT_EQ(image[54], c.font);
        EXPECT_EQ(image[55], c.attribute);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[56]), 2), "%s") << "the rest as for reports";
    }
}

// A line is the row divided by 8, minus 1, and a column is the pixel divided by 6, both rounded
// down. Row 20 gives 20 / 8 - 1 = 1, and pixel 125 gives 20. Row 15 gives 0 and pixel 5 gives 0.
TEST(DisplayImage, AReceivedRecordIsReadByIntegerDivisionOfItsPixels)
{
    struct Case {
        std::uint16_t row;
        std::uint16_t pixel;
        int line;
        int column;
    };
    const Case cases[] = {{20, 13, 1, 2}, {8, 0, 0, 0}, {64, 125, 7, 20}, {15, 5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CDisplay display;
        ASSERT_EQ(ReportImage::read(imageWithRecord(c.row, c.pixel, 2, 48), display), "");
        ASSERT_EQ(display.items().size(), 1u);
        const DisplayItem& item = displayItemAt(display, 0);
        EXPECT_EQ(item.line, c.line);
        EXPECT_EQ(item.column, c.column);
        EXPECT_EQ(item.font, 2);
        EXPECT_EQ(item.attribute, 48);
        // Attribute 48 counts as reverse video.
        EXPECT_TRUE(item.reverseVideo());
        EXPECT_EQ(item.text, "X");
    }
}

TEST(DisplayImage, NoFormFeedItemIsSentWhateverTheFlagSays)
{
    CDisplay display = sampleDisplay();
    ASSERT_EQ(display.endWithFormFeed, 1);
    const Bytes image = displayImageOf(display);
    // The size holds no form-feed item, although sampleDisplay sets the flag. sizeBeforeCrc agrees
    // with the written image minus its four CRC bytes.
    EXPECT_EQ(image.size(), 50u + 2 * 50 + 50 + 6 + 8 + 1 + 4);
    EXPECT_EQ(ReportImage::sizeBeforeCrc(display), image.size() - 4);
    CDisplay back;
    ASSERT_EQ(ReportImage::read(image, back), "");
    // Reading an image back always clears the form-feed flag.
    EXPECT_EQ(back.endWithFormFeed, 0);
}

// Attribute, font, line, column and text all survive writing the image and reading it back.
TEST(DisplayImage, ReverseVideoAndFontsSurviveARoundTrip)
{
    CDisplay back;
    ASSERT_EQ(ReportImage::read(displayImageOf(sampleDisplay()), back), "");
    ASSERT_EQ(back.items().size(), 2u);
    EXPECT_EQ(displayItemAt(back, 0).attribute, 3);
    EXPECT_EQ(displayItemAt(back, 1).attribute, 48);
    EXPECT_EQ(displayItemAt(back, 1).font, 2);
    EXPECT_EQ(displayItemAt(back, 1).line, 3);
    EXPECT_EQ(displayItemAt(back, 1).column, 8);
    EXPECT_EQ(displayItemAt(back, 1).text, "LOADING");
}

// A flipped bit, a body too short for a CRC, and three bodies cut at different points each give
// their own message. Each time the target keeps its own item and width.
TEST(DisplayImage, ADamagedOrCutImageIsRefusedWithTheDisplaysMessagesAndChangesNothing)
{
    const Bytes image = displayImageOf(sampleDisplay());
    Bytes broken = image;
    broken[60] ^= 1;
    const Bytes body(image.begin(), image.end() - 4);
    const std::size_t strings = 50 + 2 * 50 + 50;
    struct Case {
        Bytes image;
        std::string message;
    };
    const Case cases[] = {
        {broken, "CRC of returned database does not match expected value."},
        {Bytes{1, 2, 3}, "CRC of returned database does not match expected value."},
        {withCrc(Bytes(body.begin(), body.begin() + 120)), "The returned display ends before its last item."},
        {withCrc(Bytes(body.begin(), body.begin() + 40)), "The returned display ends before its last item."},
        {withCrc(Bytes(body.begin(), body.begin() + static_cast<long>(strings + 7))),
         "The returned display ends before the texts of its items."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " " + std::to_string(c.image.size()));
        CDisplay target;
        addDisplayText(target, 5, 5, "mine");
        // An exact-size copy: a read past its end is seen by the address sanitizer.
        const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[c.image.size()]);
        std::copy(c.image.begin(), c.image.end(), exact.get());
        // The read fills nothing into target unless the whole image passes, so a refused image
        // leaves target untouched.
        EXPECT_EQ(ReportImage::read({exact.get(), c.image.size()}, target), c.message);
        ASSERT_EQ(target.items().size(), 1u);
        EXPECT_EQ(target.items()[0]->text, "mine");
        EXPECT_EQ(target.width, 21);
    }
}

// The file starts with the display's identifier 30600 as little-endian 32 bits, the title text at
// 8, the width at 94 and the lines per page at 98. The item count is at 157. The first item
// carries its class name "DisplayItem" after the six bytes shown. The second item has only the
// two-byte tag 0x8001 before its body, which is where the file ends.
TEST(DisplayFile, IsTheReportFileWithItsOwnIdentifierAndLongerBodies)
{
    CDisplay display;
    addDisplayText(display, 2, 4, "Temp", 1, 48);
    addDisplayText(display, 5, 0, "Rate");
    const Bytes file = ReportFile::write(display);
    EXPECT_EQ(le32At(file, 0), 30600u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[8])), "RigTender Display Def (.DPM)");
    EXPECT_EQ(le32At(file, 94), 21u);
    EXPECT_EQ(le32At(file, 98), 8u);
    std::size_t at = 157;
    EXPECT_EQ(file[at] | (file[at + 1] << 8), 2) << "the count";
    at += 2;
    EXPECT_EQ(Bytes(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at) + 6),
              (Bytes{0xFF, 0xFF, 0, 0, 11, 0}));
    at += 6;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[at]), 11), "DisplayItem");
    at += 11;
    EXPECT_EQ(le32At(file, at), 2u) << "line";
    // Font and attribute follow the report item's fields, at offsets 66 and 70 of the item body.
    EXPECT_EQ(le32At(file, at + 66), 1u) << "font after the report body";
    EXPECT_EQ(le32At(file, at + 70), 48u) << "attribute";
    at += DisplayItem::kBodyBytes;
    EXPECT_EQ(file[at] | (file[at + 1] << 8), 0x8001);
    EXPECT_EQ(file.size(), at + 2 + DisplayItem::kBodyBytes);
}

// A saved and reloaded display writes the same file bytes as the original.
TEST(DisplayFile, ADiskRoundTripKeepsFontAndReverseVideo)
{
    TempFolder folder;
    const std::string path = folder.file("screen.DPM");
    std::string message;
    ASSERT_TRUE(sampleDisplay().save(path, message)) << message;
    CDisplay back;
    ASSERT_TRUE(back.load(path, message)) << message;
    ASSERT_EQ(back.items().size(), 2u);
    EXPECT_EQ(displayItemAt(back, 1).attribute, 48);
    EXPECT_EQ(displayItemAt(back, 1).font, 2);
    EXPECT_EQ(displayItemAt(back, 0).attribute, 3);
    EXPECT_EQ(ReportFile::write(back), ReportFile::write(sampleDisplay()));
}

// Each load checks the file's identifier, so neither kind accepts the other's file, and the
// refused display stays empty.
TEST(DisplayFile, AReportFileAndADisplayFileAreNotTakenForEachOther)
{
    TempFolder folder;
    std::string message;
    CReport report;
    ASSERT_TRUE(report.save(folder.file("ticket.RPM"), message));
    ASSERT_TRUE(sampleDisplay().save(folder.file("screen.DPM"), message));
    CDisplay display;
    EXPECT_FALSE(display.load(folder.file("ticket.RPM"), message));
    EXPECT_EQ(message, "Unexpected file format.");
    EXPECT_TRUE(display.items().empty());
    EXPECT_FALSE(report.load(folder.file("screen.DPM"), message));
    EXPECT_EQ(message, "Unexpected file format.");
}

// The font texts keep their trailing blanks; a font number with no text gives an empty one.
// drawableFont maps any unknown number, negative ones included, to font 0.
TEST(DisplayItem, FontTextsKeepTheirBlanksAndAStrangeFontDrawsAsTheSystemFont)
{
    EXPECT_STREQ(displayFontText(0), "System Font (6x8)");
    EXPECT_STREQ(displayFontText(1), "Impact (18 pt)   ");
    EXPECT_STREQ(displayFontText(2), "KRV Bold (8x10)  ");
    EXPECT_STREQ(displayFontText(3), "");
    EXPECT_EQ(drawableFont(2), 2);
    EXPECT_EQ(drawableFont(7), 0);
    EXPECT_EQ(drawableFont(-1), 0);
}

} // namespace

#include "sidedocs/display/DisplayGrid.h"

namespace {

TEST(DisplayGrid, AnItemSitsOnTheLowerEdgeOfItsLineInItsOwnFontAtTwiceTheSize)
{
    CDisplay display;
    DisplayItem& item = addDisplayText(display, 1, 3, "Net", 0);
    const CellSize cell{6, 8};
    EXPECT_EQ(DisplayGrid::itemRect(item, cell, cell, 2, 0, 0), (GridRect{36 - 2, 16 - 2, 36 + 4, 16 + 4}));
    // A taller font reaches above its line; the scroll position moves it.
    EXPECT_EQ(DisplayGrid::itemRect(item, cell, CellSize{10, 20}, 2, 4, 6),
              (GridRect{36 - 2 - 4, (16 - 20) * 2 - 2 - 6, 60 + 4, 40 + 4}));
    // cellAt divides by the zoomed cell: 37 / 12 = 3 for the column and 17 / 16 = 1 for the line.
    // Pixels 11 and 15 fall in cell {0, 0}.
    EXPECT_EQ(ReportGrid::cellAt(37, 17, 0, 0, cell, 2), (GridCell{1, 3}));
    EXPECT_EQ(ReportGrid::cellAt(11, 15, 0, 0, cell, 2), (GridCell{0, 0}));
    // The scroll area is 21 columns of 12 pixels by 8 lines of 16 pixels at zoom 2.
    EXPECT_EQ(ReportGrid::scrollArea(display, cell, 2), (GridRect{0, 0, 21 * 12, 8 * 16}));
    // Numbers from a file do not overflow: the rectangle stops at what a window can place.
    DisplayItem& far = addDisplayText(display, 2000000000, 2000000000, "Far");
    // The position is clamped to kPixelLimit instead of wrapping around in the multiplication.
    const GridRect farRect = DisplayGrid::itemRect(far, cell, cell, 2, 0, 0);
    EXPECT_EQ(farRect.x, ReportGrid::kPixelLimit);
    EXPECT_EQ(farRect.y, ReportGrid::kPixelLimit);
    // The width is set directly and recomputeView is called before scrollArea reads it; the area
    // is then clamped to kPixelLimit.
    display.width = 2000000000;
    display.recomputeView();
    EXPECT_EQ(ReportGrid::scrollArea(display, cell, 2).width, ReportGrid::kPixelLimit);
}

} // namespace
