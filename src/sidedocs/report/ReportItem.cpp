/*
 * Holds how a report item is stored. writeBody and readBody move its fields through the document
 * archive in one fixed order that each must mirror, and the record-position pair writes and reads
 * the first six bytes of the item's image record. The name tables turn a type or print condition
 * number into the editor's text, with an empty string outside their ranges.
 */
#include "sidedocs/report/ReportItem.h"

#include "util/BoundedReader.h"

namespace rt {

namespace {

constexpr const char* kTypeNames[] = {
    "Run/Program Data Value",
    "Run/Program Data Description",
    "User-defined Text",
    "Run/Program Data Value (text)",
};

constexpr const char* kPrintConditions[kPrintConditionCount] = {
    "Always print this entry",
    "Print if value is nonzero",
    "Print if reference value is nonzero",
    "Print if indicated batch was delivered",
    "Print if reference register's batch was delivered",
    "Print if this recipe was delivered",
    "Print if reference register's recipe was delivered",
};

std::uint16_t bigEndian16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

} // namespace

std::unique_ptr<ReportItem> ReportItem::clone() const
{
    return std::unique_ptr<ReportItem>(new ReportItem(*this));
}

void ReportItem::writeBody(ArchiveWriter& writer) const
{
    writer.writeI32(line);
    writer.writeI32(column);
    writer.writeI32(type);
    writer.writeU32(dataRegister);
    // The field always keeps its terminator.
    writer.writeFixedText(std::string_view(format).substr(0, kFormatBytes - 1), kFormatBytes);
    writer.writeFixedText(text, kTextBytes);
    writer.writeU32(referenceRegister);
    writer.writeI32(printCondition);
    writer.writeI32(offsetFlag);
}

bool ReportItem::readBody(ArchiveReader& reader)
{
    // Stops at the first field that fails; fields read before it keep their new values.
    return reader.readI32(line) && reader.readI32(column) && reader.readI32(type) && reader.readU32(dataRegister) &&
           reader.readFixedText(format, kFormatBytes) && reader.readFixedText(text, kTextBytes) &&
           reader.readU32(referenceRegister) && reader.readI32(printCondition) && reader.readI32(offsetFlag);
}

void ReportItem::writeRecordPosition(ByteWriter& writer) const
{
    writer.writeU16(static_cast<std::uint16_t>(line + 1));
    writer.writeU16(static_cast<std::uint16_t>(column + 1));
    writer.writeU16(3);
}

void ReportItem::readRecordPosition(const std::uint8_t* record)
{
    line = bigEndian16(record) - 1;
    column = bigEndian16(record + 2) - 1;
}

const char* itemTypeName(int type)
{
    return type >= 0 && type < 4 ? kTypeNames[type] : "";
}

const char* printConditionText(int condition)
{
    return condition >= 0 && condition < kPrintConditionCount ? kPrintConditions[condition] : "";
}

} // namespace rt
