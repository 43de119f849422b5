/*
 * Parses the controller's equation image in a fixed order: header, then fixed-size records up to a
 * terminator record, then float and byte constant tables up to a zero type and count. Each record
 * is decoded into a line; its ':=' target is turned back into a line type and register, controller
 * keys become named or document registers, and a trailing IF value moves back to the front.
 * Constant indexes are replaced by table values, and temporary references are numbered, only after
 * every line exists, since both refer to other parts of the image. Any failure clears lines and
 * warnings and leaves only the error.
 */
#include "sidedocs/equations/EquationImageReader.h"

#include <algorithm>
#include <array>

#include "sidedocs/equations/EquationImageWriter.h"
#include "sidedocs/equations/EquationRecord.h"
#include "sidedocs/equations/EquationRegisters.h"
#include "sidedocs/equations/EquationText.h"
#include "util/Format.h"
#include "util/ImageReader.h"

namespace rt::equations {
namespace {

constexpr std::size_t kSignatureBytes = 20;
constexpr std::size_t kCrcBytes = 4;

// Keeps only the low byte, so flags held above it don't affect operator comparisons.
int operatorIndex(std::int32_t op) { return op & 0xFF; }

// Returns the highest slot index holding an operand; this is 0 both when the line has none and
// when only slot 0 is used.
std::size_t lastOperand(const CEquation& line)
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < kOperandSlots; ++i)
        if (line.operandKind[i] != kNoOperand)
            last = i;
    return last;
}

class ImageParse {
public:
    // The last four bytes, the CRC, are cut off the view; read() checks the size first, so the
    // span is never shorter than kCrcBytes here.
    explicit ImageParse(std::span<const std::uint8_t> bytes) : m_reader(bytes.first(bytes.size() - kCrcBytes)) {}

    bool run(ImageReadResult& out);

private:
    // Sets the error from the pattern with the 1-based line number as %1 and returns false, so
    // callers can return its result directly.
    bool fail(ImageReadResult& out, const char* pattern, std::size_t line = 0);
    bool readRecords(ImageReadResult& out);
    bool readTables(ImageReadResult& out);
    bool decode(const EquationRecord& record, CEquation& line) const;
    void findTarget(CEquation& line, ImageReadResult& out) const;
    void nameRegisters(CEquation& line, ImageReadResult& out) const;
    static void restoreCondition(CEquation& line);
    bool resolveConstants(ImageReadResult& out);
    bool numberTemporaries(ImageReadResult& out);

    ImageReader m_reader;
    std::vector<EquationRecord> m_records;
    std::vector<float> m_floats;
    std::vector<std::uint8_t> m_bytes;
};

bool ImageParse::fail(ImageReadResult& out, const char* pattern, std::size_t line)
{
    out.error = formatMessage(pattern, {std::to_string(line)});
    return false;
}

bool ImageParse::run(ImageReadResult& out)
{
    std::string signature;
    std::uint8_t enabledAll = 0;
    if (!m_reader.readFixedText(signature, kSignatureBytes) || !m_reader.readU8(enabledAll)
        || !m_reader.skip(EquationImageWriter::kHeaderSize - kSignatureBytes - 1))
        return fail(out, EquationImageReader::kCutShort);
    if (signature != EquationImageWriter::kSignature)
        return fail(out, EquationImageReader::kNotEquations);
    // The image stores an enabled-all byte, the inverse of the document flag: 0 means all lines
    // are disabled.
    out.disableAll = enabledAll == 0;
    if (!readRecords(out) || !readTables(out))
        return false;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        CEquation line;
        if (!decode(m_records[i], line))
            return fail(out, EquationImageReader::kBadLine, i + 1);
        // findTarget must run before nameRegisters so the target's key is cleared rather than
        // renamed as an ordinary operand.
        findTarget(line, out);
        nameRegisters(line, out);
        restoreCondition(line);
        out.lines.push_back(line);
    }
    // Constants and temporaries are resolved after all lines exist, because a temporary reference
    // points at another line by its position.
    if (!resolveConstants(out) || !numberTemporaries(out))
        return false;
    for (CEquation& line : out.lines)
        EquationText::rebuild(line);
    return true;
}

bool ImageParse::readRecords(ImageReadResult& out)
{
    for (;;) {
        EquationRecord record;
        if (!record.read(m_reader))
            return fail(out, EquationImageReader::kCutShort);
        if (record.isTerminator())
            return true;
        m_records.push_back(record);
    }
}

bool ImageParse::readTables(ImageReadResult& out)
{
    for (;;) {
        std::uint16_t type = 0;
        std::uint16_t count = 0;
        if (!m_reader.readU16(type) || !m_reader.readU16(count))
            return fail(out, EquationImageReader::kCutShort);
        std::uint8_t closingZero = 0;
        // A zero type and zero count end the tables and must be followed by one more zero byte.
        if (type == 0 && count == 0)
            return m_reader.readU8(closingZero) || fail(out, EquationImageReader::kCutShort);
        const std::size_t width = type == kImageFloatConstant ? 4 : 1;
        // The remaining-bytes check covers the whole table before the loop, so the unchecked reads
        // below cannot run short. An unknown table type is refused with the same cut-short
        // message.
        if ((type != kImageFloatConstant && type != kImageByteConstant) || m_reader.remaining() < count * width)
            return fail(out, EquationImageReader::kCutShort);
        for (std::uint16_t i = 0; i < count; ++i) {
            if (type == kImageFloatConstant) {
                float value = 0.0f;
                m_reader.readF32(value);
                m_floats.push_back(value);
            } else {
                std::uint8_t value = 0;
                m_reader.readU8(value);
                m_bytes.push_back(value);
            }
        }
    }
}

bool ImageParse::decode(const EquationRecord& record, CEquation& line) const
{
    // Every line starts untyped; findTarget or numberTemporaries gives it a type, and a line with
    // neither stays kNotUsed.
    line.lineType = kNotUsed;
    line.disabled = record.enabled == 0;
    for (std::size_t i = 0; i < kOperandSlots; ++i) {
        const std::optional<int> kind = EquationRecord::kindOfType(record.types[i]);
        if (!kind)
            return false;
        line.operandKind[i] = *kind;
        // Values stay raw image words here: a constant is still its table index and a register is
        // still its controller key.
        line.operandValue[i] = *kind == kNoOperand ? 0.0 : static_cast<double>(record.values[i]);
    }
    for (std::size_t i = 0; i < kOperatorSlots; ++i) {
        const std::optional<int> op = EquationRecord::operatorOfCode(record.operatorCodes[i]);
        if (!op)
            return false;
        line.operators[i] = *op;
    }
    // The IF or ANOP a single-operand line was given is the writer's, not the user's.
    if (operatorIndex(line.operators[0]) == kIf || operatorIndex(line.operators[0]) == kAnop)
        line.operators[0] = kNull;
    return true;
}

void ImageParse::findTarget(CEquation& line, ImageReadResult& out) const
{
    // Only an exact kAssign code counts. The last operand on the line is taken as the target and
    // removed, whether or not the catalogue knows it.
    const auto assign = std::find(line.operators.begin(), line.operators.begin() + kOperatorSlots, kAssign);
    if (assign == line.operators.begin() + kOperatorSlots)
        return;
    *assign = kNull;
    const std::size_t last = lastOperand(line);
    const std::optional<LineTarget> target = line.operandKind[last] == kControllerRegister
                                                 ? EquationRegisters::targetOfKey(static_cast<std::uint32_t>(line.operandValue[last]))
                                                 : std::nullopt;
    line.operandKind[last] = kNoOperand;
    line.operandValue[last] = 0.0;
    // An unknown target leaves the line kNotUsed with a warning instead of refusing the image.
    if (!target) {
        out.warnings.push_back(EquationImageReader::kRegisterNotFound);
        return;
    }
    line.lineType = target->lineType;
    line.registerNumber = static_cast<std::uint16_t>(target->registerNumber);
}

void ImageParse::nameRegisters(CEquation& line, ImageReadResult& out) const
{
    for (std::size_t i = 0; i < kOperandSlots; ++i) {
        if (line.operandKind[i] != kControllerRegister)
            continue;
        const std::uint32_t key = static_cast<std::uint32_t>(line.operandValue[i]);
        // A key with a named meaning becomes kNamedRegister. Otherwise the controller key is
        // mapped to its document key, or set to 0 with a warning when that key is invalid.
        if (const std::optional<double> named = EquationRegisters::namedValueOfKey(key)) {
            line.operandKind[i] = kNamedRegister;
            line.operandValue[i] = *named;
            continue;
        }
        const std::uint32_t documentKey = EquationRegisters::documentKey(key);
        if (EquationRegisters::isValidKey(documentKey)) {
            line.operandValue[i] = documentKey;
        } else {
            out.warnings.push_back(EquationImageReader::kRegisterNotFound);
            line.operandValue[i] = 0.0;
        }
    }
}

void ImageParse::restoreCondition(CEquation& line)
{
    // This reverses controllerOrder. For operators op1, op2, IF over operands a, b, c, v, the IF
    // in slot 2 is cleared, everything shifts right one slot and v returns to slot 0, giving v IF
    // a op1 b op2 c.
    std::size_t at = 1;
    while (at < kOperatorSlots && operatorIndex(line.operators[at]) != kIf)
        ++at;
    if (at < kOperatorSlots) {
        line.operators[at] = kNull;
        const std::size_t last = lastOperand(line);
        const std::int32_t kind = line.operandKind[last];
        const double value = line.operandValue[last];
        for (std::size_t i = last; i > 0; --i) {
            line.operandKind[i] = line.operandKind[i - 1];
            line.operandValue[i] = line.operandValue[i - 1];
            line.operators[i] = line.operators[i - 1];
        }
        line.operandKind[0] = kind;
        line.operandValue[0] = value;
        line.operators[0] = kIf;
    }
    // A lone value that the writer gave an IF reads back as the value alone.
    if (operatorIndex(line.operators[0]) == kIf && line.operandKind[1] == kNoOperand
        && operatorIndex(line.operators[1]) == kNull)
        line.operators[0] = kNull;
}

bool ImageParse::resolveConstants(ImageReadResult& out)
{
    for (std::size_t n = 0; n < out.lines.size(); ++n) {
        CEquation& line = out.lines[n];
        for (std::size_t i = 0; i < kOperandSlots; ++i) {
            // The value is still a table index from decode; an index past the end of its table
            // refuses the whole image.
            const std::size_t index = static_cast<std::size_t>(line.operandValue[i]);
            if (line.operandKind[i] == kByteConstant) {
                if (index >= m_bytes.size())
                    return fail(out, EquationImageReader::kConstantMissing, n + 1);
                line.operandValue[i] = m_bytes[index];
            } else if (line.operandKind[i] == kFloatConstant) {
                if (index >= m_floats.size())
                    return fail(out, EquationImageReader::kConstantMissing, n + 1);
                line.operandValue[i] = m_floats[index];
            }
        }
    }
    return true;
}

bool ImageParse::numberTemporaries(ImageReadResult& out)
{
    // Bool and float temporaries each get numbers from 1 in order of first reference. For example,
    // the first reference to a float temporary at line position 5 makes that line TempFloat 1, and
    // later references to position 5 reuse 1.
    std::array<std::uint16_t, 2> nextNumber{1, 1};
    for (std::size_t n = 0; n < out.lines.size(); ++n) {
        for (std::size_t i = 0; i < kOperandSlots; ++i) {
            const std::int32_t kind = out.lines[n].operandKind[i];
            if (kind != kTempBoolRef && kind != kTempFloatRef)
                continue;
            const std::size_t position = static_cast<std::size_t>(out.lines[n].operandValue[i]);
            const int tempType = kind == kTempBoolRef ? kTempBool : kTempFloat;
            if (position >= out.lines.size())
                return fail(out, EquationImageReader::kTemporaryMissing, n + 1);
            CEquation& defining = out.lines[position];
            if (defining.lineType == kNotUsed) {
                defining.lineType = tempType;
                defining.registerNumber = nextNumber[kind == kTempBoolRef ? 0 : 1]++;
            } else if (defining.lineType != tempType) {
                return fail(out, EquationImageReader::kTemporaryMissing, n + 1);
            }
            out.lines[n].operandValue[i] = defining.registerNumber;
        }
    }
    return true;
}

} // namespace

ImageReadResult EquationImageReader::read(std::span<const std::uint8_t> bytes)
{
    ImageReadResult out;
    // The size limits and the CRC are checked on the whole buffer, CRC included, before any
    // parsing.
    if (bytes.size() > kMaxImageBytes) {
        out.error = kTooLarge;
        return out;
    }
    if (bytes.size() < EquationImageWriter::kHeaderSize + kCrcBytes) {
        out.error = kCutShort;
        return out;
    }
    if (!ImageReader::hasValidCrc(bytes)) {
        out.error = kCrcMismatch;
        return out;
    }
    ImageParse parse(bytes);
    out.ok = parse.run(out);
    if (!out.ok) {
        out.lines.clear();
        out.warnings.clear();
    }
    return out;
}

} // namespace rt::equations
