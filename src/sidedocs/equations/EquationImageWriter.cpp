/*
 * Turns an equation document into the controller's image. write checks the document first: it
 * needs entries, non-comment lines, a constant byte estimate within limit and every line reparsed
 * cleanly. ImageBuilder then encodes each non-comment line into a record while filling the float
 * and byte constant tables. finish lays out the header, records, terminator record, tables, end
 * marks and CRC. controllerOrder rearranges a line into the order the controller evaluates it and
 * appends the ':=' target; EquationImageReader undoes those steps when reading back.
 */
#include "sidedocs/equations/EquationImageWriter.h"

#include <algorithm>
#include <utility>

#include "sidedocs/equations/EquationParser.h"
#include "sidedocs/equations/EquationRegisters.h"
#include "sidedocs/equations/EquationText.h"
#include "util/Format.h"

namespace rt::equations {
namespace {

constexpr std::uint8_t kFormatByte = 5;
constexpr std::uint16_t kBufferWord = 500;
constexpr std::size_t kEndMarkBytes = 4;

int operatorIndex(std::int32_t op) { return op & 0xFF; }

// Keyword values below 4 count as one constant byte in estimate, and every other keyword as four.
bool isByteKeyword(double value) { return value >= 0.0 && value < 4.0; }

// Returns the constant-table bytes one operand adds: 1 for a byte constant, 4 for a float, 0 for
// registers and temporaries.
std::size_t constantBytesOf(std::int32_t kind, double value)
{
    if (kind == kByteConstant || (kind == kKeyword && isByteKeyword(value)))
        return 1;
    if (kind == kFloatConstant || kind == kKeyword)
        return 4;
    return 0;
}

std::size_t firstNull(const CEquation& line)
{
    std::size_t n = 0;
    while (n < kOperatorSlots && operatorIndex(line.operators[n]) != kNull)
        ++n;
    return n;
}

std::size_t operandCount(const CEquation& line)
{
    return static_cast<std::size_t>(std::count_if(line.operandKind.begin(), line.operandKind.end(),
                                                  [](std::int32_t kind) { return kind != kNoOperand; }));
}

void clearOperand(CEquation& line, std::size_t slot)
{
    line.operandKind[slot] = kNoOperand;
    line.operandValue[slot] = 0.0;
}

void copyOperand(CEquation& line, std::size_t to, std::size_t from)
{
    line.operandKind[to] = line.operandKind[from];
    line.operandValue[to] = line.operandValue[from];
}

// Lays out the constants, references and codes of the records as they are written.
class ImageBuilder {
public:
    explicit ImageBuilder(const CEquationDoc& document) : m_document(document) {}

    bool addLine(const CEquation& line, std::uint16_t number);
    void finish(std::size_t total);

    ImageWriter m_writer;
    std::vector<EquationRecord> m_records;
    std::vector<float> m_floats;
    std::vector<std::uint8_t> m_bytes;

private:
    bool encodeOperand(std::int32_t kind, double value, std::uint8_t& type, std::uint32_t& out);
    std::optional<std::uint32_t> temporaryPosition(int lineType, double number) const;

    const CEquationDoc& m_document;
};

// Counts only non-comment lines, the same numbering as the image records, and returns the position
// of the first line with that temporary type and number.
std::optional<std::uint32_t> ImageBuilder::temporaryPosition(int lineType, double number) const
{
    std::uint32_t position = 0;
    for (const CEquation& line : m_document.lines()) {
        if (line.isComment())
            continue;
        if (line.lineType == lineType && line.registerNumber == number)
            return position;
        ++position;
    }
    return std::nullopt;
}

bool ImageBuilder::encodeOperand(std::int32_t kind, double value, std::uint8_t& type, std::uint32_t& out)
{
    if (kind == kKeyword) {
        // A keyword's value is an index into keywords(); it is encoded as that entry's value, as a
        // byte or a float constant.
        const std::size_t index = static_cast<std::size_t>(value);
        if (!(value >= 0.0 && index < keywords().size()))
            return false;
        value = keywords()[index].value;
        kind = keywords()[index].byteConstant ? kByteConstant : kFloatConstant;
    }
    switch (kind) {
    case kNoOperand:
        type = kImageNone;
        out = 0;
        return true;
    case kByteConstant:
        // Byte constants must lie in 0..255. Each operand gets its own table entry, so equal
        // constants are stored again rather than shared.
        if (!(value >= 0.0 && value <= 255.0))
            return false;
        type = kImageByteConstant;
        out = static_cast<std::uint32_t>(m_bytes.size());
        m_bytes.push_back(static_cast<std::uint8_t>(value));
        return true;
    case kFloatConstant:
        type = kImageFloatConstant;
        out = static_cast<std::uint32_t>(m_floats.size());
        m_floats.push_back(static_cast<float>(value));
        return true;
    case kControllerRegister:
        // The value must fit in 32 bits before it is turned into the controller's key.
        if (!(value >= 0.0 && value < 4294967296.0))
            return false;
        type = kImageRegister;
        out = EquationRegisters::deviceKey(static_cast<std::uint32_t>(value));
        return true;
    case kNamedRegister: {
        const std::optional<std::uint32_t> key = EquationRegisters::namedKey(value);
        type = kImageRegister;
        out = key.value_or(0);
        // For an unknown name or temporary the slot gets 0, and the false return makes addLine
        // refuse the line.
        return key.has_value();
    }
    case kTempBoolRef:
    case kTempFloatRef: {
        const std::optional<std::uint32_t> position = temporaryPosition(kind == kTempBoolRef ? kTempBool : kTempFloat, value);
        type = kind == kTempBoolRef ? kImageTempBool : kImageTempFloat;
        out = position.value_or(0);
        return position.has_value();
    }
    default:
        return false;
    }
}

bool ImageBuilder::addLine(const CEquation& source, std::uint16_t number)
{
    std::optional<std::size_t> target;
    const CEquation line = EquationImageWriter::controllerOrder(source, &target);
    EquationRecord record;
    // Records are numbered among non-comment lines from 1, and the number is stored twice.
    record.number = record.numberAgain = number;
    record.enabled = source.disabled ? 0 : 1;
    for (std::size_t i = 0; i < kOperandSlots; ++i)
        if (!encodeOperand(line.operandKind[i], line.operandValue[i], record.types[i], record.values[i]))
            return false;
    // The target is already the controller's own key.
    if (target)
        record.values[*target] = static_cast<std::uint32_t>(line.operandValue[*target]);
    for (std::size_t i = 0; i < kOperatorSlots; ++i) {
        const std::optional<std::uint32_t> code = EquationRecord::codeOfOperator(line.operators[i]);
        if (!code)
            return false;
        record.operatorCodes[i] = *code;
    }
    // A target that found no free slot leaves the line without its ":=".
    if (setsRegister(source.lineType) && !target)
        return false;
    m_records.push_back(record);
    return true;
}

void ImageBuilder::finish(std::size_t total)
{
    // The header holds a 20-byte signature, the enabled-all byte (0 when all lines are disabled),
    // the format byte, the total size, the count of all document lines with comments included, the
    // buffer word and a zero word.
    m_writer.writeFixedText(EquationImageWriter::kSignature, 20);
    m_writer.writeU8(m_document.disableAll() ? 0 : 1);
    m_writer.writeU8(kFormatByte);
    m_writer.writeU16(static_cast<std::uint16_t>(total));
    m_writer.writeU16(static_cast<std::uint16_t>(m_document.lines().size()));
    m_writer.writeU16(kBufferWord);
    m_writer.writeU16(0);
    for (const EquationRecord& record : m_records)
        record.write(m_writer);
    EquationRecord().write(m_writer);
    if (!m_floats.empty()) {
        m_writer.writeU16(kImageFloatConstant);
        m_writer.writeU16(static_cast<std::uint16_t>(m_floats.size()));
        for (const float value : m_floats)
            m_writer.writeF32(value);
    }
    if (!m_bytes.empty()) {
        // The controller reads the byte table in pairs.
        if (m_bytes.size() % 2 != 0)
            m_bytes.push_back(0);
        m_writer.writeU16(kImageByteConstant);
        m_writer.writeU16(static_cast<std::uint16_t>(m_bytes.size()));
        m_writer.writeBytes(m_bytes);
    }
    // A zero type and zero count end the tables, then one closing zero byte follows; the CRC comes
    // after that.
    m_writer.writeU16(0);
    m_writer.writeU16(0);
    m_writer.writeU8(0);
    m_writer.appendCrc();
}

std::size_t writtenSize(const ImageBuilder& builder)
{
    // Gives the exact size finish writes, CRC excluded. For example, 3 records, 2 floats and 3
    // bytes give the header, plus 4 record sizes, plus (4 + 8), plus (4 + 4), plus 4 + 1.
    const std::size_t bytes = builder.m_bytes.size() + builder.m_bytes.size() % 2;
    return EquationImageWriter::kHeaderSize + (builder.m_records.size() + 1) * EquationRecord::kSize
         + (builder.m_floats.empty() ? 0 : 4 + 4 * builder.m_floats.size()) + (bytes == 0 ? 0 : 4 + bytes)
         + kEndMarkBytes + 1;
}

// A line the edit dialog would not take (a file from elsewhere, a register the
// catalogue lacks) never reaches the controller: the first such line's message.
std::string unparsedLine(const CEquationDoc& document)
{
    const std::vector<CEquation>& lines = document.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isComment())
            continue;
        // Each line is checked against all other lines, with itself left out, and with its
        // expression rebuilt from its fields.
        std::vector<CEquation> others = lines;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const LineCheck check = EquationParser::check(lines[i], EquationText::expression(lines[i]), others);
        if (check.result != kParseOk)
            return format("Equation line %zu: %s", i + 1, check.message.c_str());
    }
    return {};
}

} // namespace

CEquation EquationImageWriter::controllerOrder(const CEquation& source, std::optional<std::size_t>* targetSlot)
{
    CEquation line = source;
    line.operators[kOperatorSlots] = kNull;
    const bool temporary = line.lineType == kTempBool || line.lineType == kTempFloat || line.lineType == kNotUsed;
    // A temporary or untyped line holding one bare operand gets IF for a bool temporary or ANOP
    // otherwise; the reader's decode drops it again.
    if (temporary && operandCount(line) == 1 && operatorIndex(line.operators[0]) == kNull)
        line.operators[0] = line.lineType == kTempBool ? kIf : kAnop;
    std::size_t n = firstNull(line);
    if (operatorIndex(line.operators[0]) == kIf) {
        // The controller evaluates the condition first and takes the value last.
        const std::int32_t keptKind = line.operandKind[0];
        const double keptValue = line.operandValue[0];
        const int second = line.operators[1];
        const bool secondUnary = isUnary(second);
        const bool secondNull = operatorIndex(second) == kNull;
        // For operators IF, op1, op2 over operands v, a, b, c (n = 3), operands shift left to a,
        // b, c and operators to op1, op2. IF then goes to slot n - 1 and v to slot n, giving a op1
        // b op2 c IF v.
        if (!secondUnary)
            for (std::size_t i = 0; i + 1 < kOperandSlots; ++i)
                copyOperand(line, i, i + 1);
        if (!secondNull)
            for (std::size_t i = 0; i + 1 < kOperatorSlots; ++i)
                line.operators[i] = line.operators[i + 1];
        clearOperand(line, kOperandSlots - 1);
        line.operators[kOperatorSlots - 1] = kNull;
        line.operators[n - 1] = kIf;
        if (n < kOperandSlots) {
            line.operandKind[n] = keptKind;
            line.operandValue[n] = keptValue;
        }
        // When the second operator is unary, the operands were left in place and only the first
        // two are exchanged.
        if (secondUnary) {
            std::swap(line.operandKind[0], line.operandKind[1]);
            std::swap(line.operandValue[0], line.operandValue[1]);
        }
        // When IF was the only operator, a second IF is placed after it and n counts it.
        if (secondNull && n < kOperatorSlots)
            line.operators[n++] = kIf;
    }
    // Lines that set no register, or that have no free operator slot, get no ':='; addLine then
    // refuses a register-setting line.
    if (!setsRegister(line.lineType) || n >= kOperatorSlots)
        return line;
    std::size_t last = 0;
    for (std::size_t i = 0; i < kOperandSlots; ++i)
        if (line.operandKind[i] != kNoOperand)
            last = i;
    // With the operand slots full there is no room for the target, so targetSlot stays empty.
    if (last + 1 >= kOperandSlots)
        return line;
    line.operators[n] = kAssign;
    line.operandKind[last + 1] = kControllerRegister;
    // The target is stored as the controller's key; addLine writes it unchanged over the encoding
    // of that slot.
    line.operandValue[last + 1] = EquationRegisters::targetKey(line.lineType, line.registerNumber);
    if (targetSlot)
        *targetSlot = last + 1;
    if (last + 2 < kOperandSlots)
        clearOperand(line, last + 2);
    if (n + 1 < kOperatorSlots)
        line.operators[n + 1] = kNull;
    return line;
}

ImageSize EquationImageWriter::estimate(const CEquationDoc& document)
{
    std::size_t lineSize = 0;
    std::size_t constants = 0;
    bool longLine = false;
    bool unevenLine = false;
    for (const CEquation& line : document.lines()) {
        if (line.isComment())
            continue;
        lineSize += EquationRecord::kSize;
        std::size_t lineConstants = 0;
        for (std::size_t i = 0; i < kOperandSlots; ++i)
            lineConstants += constantBytesOf(line.operandKind[i], line.operandValue[i]);
        constants += lineConstants;
        longLine = longLine || lineConstants > 3;
        unevenLine = unevenLine || lineConstants % 4 != 0;
    }
    // The buffer-rule count rounds the constant bytes up to even, adds 4 if any line has more than
    // 3 constant bytes, adds 4 if any line's count is not a multiple of 4, then adds the end
    // marks. For example, one float and one byte constant on two lines give 5 → 6 + 4 + 4 + 4 =
    // 18.
    constants += constants % 2;
    constants += (longLine ? 4 : 0) + (unevenLine ? 4 : 0) + kEndMarkBytes;
    // The total adds the header, one record per non-comment line plus the terminator record, and
    // the closing byte.
    return ImageSize{constants, kHeaderSize + EquationRecord::kSize + lineSize + constants + 1};
}

EquationImageResult EquationImageWriter::write(const CEquationDoc& document)
{
    EquationImageResult result;
    if (document.lines().empty()) {
        result.message = kNoEntries;
        return result;
    }
    const ImageSize size = estimate(document);
    if (std::all_of(document.lines().begin(), document.lines().end(),
                    [](const CEquation& line) { return line.isComment(); })) {
        result.message = kOnlyComments;
        return result;
    }
    if (size.constantBytes > kMaxConstantBytes) {
        result.message = kTooManyConstants;
        return result;
    }
    // Reparsing runs before any encoding, so a line the parser refuses is reported with the
    // parser's message rather than the generic cannot-be-sent one.
    if (const std::string refusal = unparsedLine(document); !refusal.empty()) {
        result.message = refusal;
        return result;
    }
    ImageBuilder builder(document);
    std::uint16_t number = 0;
    for (std::size_t i = 0; i < document.lines().size(); ++i) {
        const CEquation& line = document.lines()[i];
        if (line.isComment())
            continue;
        if (!builder.addLine(line, ++number)) {
            // The message numbers lines among all document lines, comments included, while the
            // record number counts only the others.
            result.message = format("Equation line %zu cannot be sent: %s", i + 1, EquationText::lineText(line).c_str());
            return result;
        }
    }
    // Where the buffer rules count short, the header carries the size really written.
    const std::size_t total = std::max(size.total, writtenSize(builder));
    // kMaxTotal is checked against the larger of the two sizes, which finish then writes into the
    // header.
    if (total > kMaxTotal) {
        result.message = kTooLarge;
        return result;
    }
    builder.finish(total);
    result.ok = true;
    result.bytes = builder.m_writer.bytes();
    return result;
}

} // namespace rt::equations
