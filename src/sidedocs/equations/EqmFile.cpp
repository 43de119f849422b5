/*
 * Converts an equation document to and from the .EQM archive layout: a common document header, a
 * fixed-width name field, the disable-all flag, a line count, then each line behind a class tag.
 * storeLine and loadLine keep one field order per line, which lineBytes and lineFromBytes also use
 * for single lines. Loading tells bytes that end early apart from fields that fail validation,
 * reporting the first with the file path and the second as a format error. The document receives
 * the lines only after all of them are read.
 */
#include "sidedocs/equations/EqmFile.h"

#include <cmath>

#include "config/DocumentHeader.h"
#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/equations/EquationText.h"
#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"
#include "util/Format.h"

namespace rt::equations {
namespace {

// The line type is written first because it decides the rest: a comment carries only its text, any
// other line its register number, three fields for each operand slot and the disabled flag as 1 or
// 0; loadLine reads the same order back.
void storeLine(ArchiveWriter& writer, const CEquation& line)
{
    writer.writeI32(line.lineType);
    if (line.isComment()) {
        writer.writeString(line.text);
        return;
    }
    writer.writeU16(line.registerNumber);
    for (std::size_t i = 0; i < kOperandSlots; ++i) {
        writer.writeF64(line.operandValue[i]);
        writer.writeI32(line.operandKind[i]);
        writer.writeI32(line.operators[i]);
    }
    writer.writeI32(line.disabled ? 1 : 0);
}

// Accepts only bits inside the low byte plus kNotFlag, and only codes that operatorRow knows; any
// other set bit refuses the operator.
bool validOperator(std::int32_t op) { return (op & ~(0xFF | kNotFlag)) == 0 && operatorRow(op) != nullptr; }

// Refuses what no line of the program can hold, so a damaged file never
// reaches the controller's image.
bool validLine(const CEquation& line)
{
    if (line.lineType < 0 || line.lineType >= kLineTypeCount)
        return false;
    // Operand kinds must fall in kNoOperand..kTempFloatRef and values must be finite, so a NaN or
    // infinity read from disk is refused.
    for (std::size_t i = 0; i < kOperandSlots; ++i)
        if (line.operandKind[i] < kNoOperand || line.operandKind[i] > kTempFloatRef
            || !std::isfinite(line.operandValue[i]) || !validOperator(line.operators[i]))
            return false;
    return true;
}

// Truncated means the bytes ran out; Bad means every field was read but validLine refused the
// line. load reports the two with different messages.
enum class LineRead { Ok, Truncated, Bad };

LineRead loadLine(ArchiveReader& reader, CEquation& line)
{
    std::int32_t disabled = 0;
    if (!reader.readI32(line.lineType))
        return LineRead::Truncated;
    // Comment lines return before validLine, so only their type and text are read.
    if (line.isComment())
        return reader.readString(line.text) ? LineRead::Ok : LineRead::Truncated;
    if (!reader.readU16(line.registerNumber))
        return LineRead::Truncated;
    for (std::size_t i = 0; i < kOperandSlots; ++i)
        if (!reader.readF64(line.operandValue[i]) || !reader.readI32(line.operandKind[i])
            || !reader.readI32(line.operators[i]))
            return LineRead::Truncated;
    if (!reader.readI32(disabled))
        return LineRead::Truncated;
    line.disabled = disabled != 0;
    return validLine(line) ? LineRead::Ok : LineRead::Bad;
}

} // namespace

std::vector<std::uint8_t> EqmFile::store(const CEquationDoc& document)
{
    ArchiveWriter writer;
    DocumentHeader header;
    header.identifier = kIdentifier;
    header.description = kDescription;
    writeDocumentHeader(writer, header);
    // The name is cut to kHeaderTextBytes - 1 bytes inside a field of kHeaderTextBytes, so a
    // longer name is stored shortened.
    writer.writeFixedText(std::string_view(document.name()).substr(0, kHeaderTextBytes - 1), kHeaderTextBytes);
    writer.writeI32(document.disableAll() ? 1 : 0);
    writer.writeCount(static_cast<std::uint32_t>(document.lines().size()));
    for (const CEquation& line : document.lines()) {
        writer.writeClassTag(kClassName);
        storeLine(writer, line);
    }
    return writer.bytes();
}

std::vector<std::uint8_t> EqmFile::lineBytes(const CEquation& line)
{
    ArchiveWriter writer;
    storeLine(writer, line);
    return writer.bytes();
}

std::optional<CEquation> EqmFile::lineFromBytes(std::span<const std::uint8_t> bytes)
{
    ArchiveReader reader(bytes);
    CEquation line;
    // Trailing bytes after the line make the clipboard data count as damaged, as does any
    // Truncated or Bad result.
    if (loadLine(reader, line) != LineRead::Ok || !reader.atEnd())
        return std::nullopt;
    EquationText::rebuild(line);
    return line;
}

bool EqmFile::load(std::span<const std::uint8_t> bytes, CEquationDoc& document, const std::string& path,
                   std::string& error, float* version)
{
    ArchiveReader reader(bytes);
    DocumentHeader header;
    std::string name;
    std::int32_t disableAll = 0;
    std::uint32_t count = 0;
    const auto truncated = [&] {
        error = formatMessage(kTruncated, {path});
        return false;
    };
    if (!readDocumentHeader(reader, header))
        return truncated();
    if (header.identifier != kIdentifier) {
        error = kBadFormat;
        return false;
    }
    if (!reader.readFixedText(name, kHeaderTextBytes) || !reader.readI32(disableAll) || !reader.readCount(count))
        return truncated();
    // Lines collect in a local vector and reach the document only through assign, after the whole
    // count is read, so any early return leaves the document as it was.
    std::vector<CEquation> lines;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string className;
        CEquation line;
        if (!reader.readClassTag(className))
            return truncated();
        if (className != kClassName) {
            error = kBadFormat;
            return false;
        }
        const LineRead read = loadLine(reader, line);
        if (read == LineRead::Truncated)
            return truncated();
        if (read == LineRead::Bad) {
            error = kBadFormat;
            return false;
        }
        lines.push_back(std::move(line));
    }
    document.assign(name, disableAll != 0, std::move(lines));
    if (version)
        *version = header.version;
    return true;
}

} // namespace rt::equations
