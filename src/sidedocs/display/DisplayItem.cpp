/*
 * Stores a display item in two forms. The archive body appends the font and the attribute after
 * the report item's fields. The image record gives pixel positions as big-endian 16-bit words,
 * followed by one font byte and one attribute byte. The font helpers map any stored index to a
 * listed name or to a font the display can draw.
 */
#include "sidedocs/display/DisplayItem.h"

namespace rt {

namespace {

constexpr const char* kFontTexts[kDisplayFontCount] = {
    "System Font (6x8)",
    "Impact (18 pt)   ",
    "KRV Bold (8x10)  ",
};

std::uint16_t bigEndian16(const std::uint8_t* at)
{
    // The first byte is the high byte.
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

} // namespace

std::unique_ptr<ReportItem> DisplayItem::clone() const
{
    return std::unique_ptr<ReportItem>(new DisplayItem(*this));
}

void DisplayItem::writeBody(ArchiveWriter& writer) const
{
    ReportItem::writeBody(writer);
    writer.writeI32(font);
    writer.writeI32(attribute);
}

bool DisplayItem::readBody(ArchiveReader& reader)
{
    // Short-circuits, so a failed base read stops before font and attribute are read.
    return ReportItem::readBody(reader) && reader.readI32(font) && reader.readI32(attribute);
}

void DisplayItem::writeRecordPosition(ByteWriter& writer) const
{
    writer.writeU16(static_cast<std::uint16_t>((line + 1) * kPixelsPerLine));
    writer.writeU16(static_cast<std::uint16_t>(column * kPixelsPerColumn));
    writer.writeU8(static_cast<std::uint8_t>(font));
    writer.writeU8(static_cast<std::uint8_t>(attribute));
}

void DisplayItem::readRecordPosition(const std::uint8_t* record)
{
    line = bigEndian16(record) / kPixelsPerLine - 1;
    column = bigEndian16(record + 2) / kPixelsPerColumn;
    font = record[4];
    attribute = record[5];
}

const char* displayFontText(int font)
{
    return font >= 0 && font < kDisplayFontCount ? kFontTexts[font] : "";
}

int drawableFont(std::int32_t font)
{
    // Out-of-range indexes fall back to font 0, so drawing uses only the listed fonts.
    return font >= 0 && font < kDisplayFontCount ? static_cast<int>(font) : 0;
}

} // namespace rt
