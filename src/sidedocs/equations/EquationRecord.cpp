/*
 * Moves one equation line record to and from the image in a fixed field order, and converts
 * between image type codes and operand kinds, and between operator codes and stored operators.
 */
#include "sidedocs/equations/EquationRecord.h"

namespace rt::equations {
namespace {

struct KindCode {
    std::uint8_t type;
    int kind;
};

// Type codes missing from this table give nothing from kindOfType.
constexpr KindCode kKindCodes[] = {
    {kImageNone, kNoOperand},         {kImageTempBool, kTempBoolRef},       {kImageTempFloat, kTempFloatRef},
    {kImageFloatConstant, kFloatConstant}, {kImageByteConstant, kByteConstant}, {kImageRegister, kControllerRegister},
};

} // namespace

// Field order is number, numberAgain, enabled flag, operand types, operand values, operator codes,
// then a zero word; read follows the same order.
void EquationRecord::write(ImageWriter& writer) const
{
    writer.writeU16(number);
    writer.writeU16(numberAgain);
    writer.writeU8(enabled);
    for (const std::uint8_t type : types)
        writer.writeU8(type);
    for (const std::uint32_t value : values)
        writer.writeU32(value);
    for (const std::uint32_t code : operatorCodes)
        writer.writeU32(code);
    writer.writeU32(0);
}

bool EquationRecord::read(ImageReader& reader)
{
    // The && chain stops reading at the first failed field; the last four bytes are skipped
    // without checking them.
    bool ok = reader.readU16(number) && reader.readU16(numberAgain) && reader.readU8(enabled);
    for (std::uint8_t& type : types)
        ok = ok && reader.readU8(type);
    for (std::uint32_t& value : values)
        ok = ok && reader.readU32(value);
    for (std::uint32_t& code : operatorCodes)
        ok = ok && reader.readU32(code);
    return ok && reader.skip(4);
}

std::optional<int> EquationRecord::kindOfType(std::uint8_t type)
{
    for (const KindCode& row : kKindCodes)
        if (row.type == type)
            return row.kind;
    return std::nullopt;
}

std::optional<std::uint32_t> EquationRecord::codeOfOperator(int storedOperator)
{
    const OperatorRow* row = operatorRow(storedOperator);
    // A stored operator is an operator index in its low byte plus the NOT flag; any other bit set,
    // or an index with no row, gives nothing.
    if (row == nullptr || (storedOperator & ~(0xFF | kNotFlag)) != 0)
        return std::nullopt;
    if (!(storedOperator & kNotFlag))
        return row->code;
    // Only AND, XOR and OR can carry NOT; their code is raised by kNotCodeOffset.
    if (!canTakeNotFlag(storedOperator & 0xFF))
        return std::nullopt;
    return row->code + kNotCodeOffset;
}

std::optional<int> EquationRecord::operatorOfCode(std::uint32_t code)
{
    // Code 0 marks an empty operator slot.
    if (code == 0)
        return kNull; // an empty slot
    // The first matching row wins, so 0x10C, shared by IF and IFF, comes back as IF.
    for (std::size_t i = 0; i < operators().size(); ++i) {
        const int index = static_cast<int>(i);
        if (operators()[i].code == code)
            return index;
        if (canTakeNotFlag(index) && static_cast<std::uint32_t>(operators()[i].code + kNotCodeOffset) == code)
            return index | kNotFlag;
    }
    return std::nullopt;
}

} // namespace rt::equations
