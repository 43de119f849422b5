/*
 * Turns a stored equation line (operator codes, operand kinds and operand values) back into text.
 * tokens walks the operator slots in order and pairs each operator with the next operand slot.
 * expression joins the tokens with spaces. shownExpression swaps each "@" register key for its
 * description and puts every other token in capitals. lineText puts the line type's name, and a
 * number where the type has one, in front of the shown expression. Comment lines skip all of this
 * and keep their stored text.
 */
#include "sidedocs/equations/EquationText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "sidedocs/equations/EquationRegisters.h"
#include "util/Format.h"

namespace rt::equations {
namespace {

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string word(int storedOperator)
{
    const OperatorRow* row = operatorRow(storedOperator);
    return row ? std::string(row->word) : std::string("???");
}

// The low byte is the operator's table index and the higher bits are flags, so 0x103 reads as AND
// with kNotFlag set.
int index(int storedOperator) { return storedOperator & 0xFF; }

// A lone "@" does not count as a key; a key is "@" followed by the digits that operandText writes
// for a controller register.
bool isKeyToken(const std::string& token) { return token.size() > 1 && token[0] == '@'; }

// Whole numbers in range; anything else (a damaged file) shows as a plain number.
bool asInt(double value, long& out)
{
    // The negated less-than also rejects NaN. The bound keeps the value inside the signed 32-bit
    // range. For example, 3.7 passes and truncates to 3, while 3e9 fails.
    if (!(std::fabs(value) < 2147483648.0))
        return false;
    out = static_cast<long>(value);
    return true;
}

} // namespace

std::string EquationText::operandText(double value, int kind)
{
    long whole = 0;
    switch (kind) {
    case kKeyword:
        if (asInt(value, whole) && whole >= 0 && static_cast<std::size_t>(whole) < keywords().size())
            return std::string(keywords()[static_cast<std::size_t>(whole)].word);
        return "???";
    case kByteConstant:
        // A whole byte constant prints as an integer, so 12.0 gives "12"; a value outside the
        // range prints with %G.
        return asInt(value, whole) ? format("%ld", whole) : format("%G", value);
    case kFloatConstant:
        return format("%G", value);
    case kControllerRegister:
        return value >= 0.0 && value < 4294967296.0 ? format("@%08lu", static_cast<unsigned long>(value)) : "???";
    case kNamedRegister: {
        const std::string text = EquationRegisters::namedText(value);
        return text.empty() ? "???" : text;
    }
    case kTempBoolRef:
    case kTempFloatRef:
        // A temporary reference prints its number after the name, so kTempFloatRef with 2.0 gives
        // "TEMPFLOAT2"; a number that cannot be read shows as 0.
        return format("%s%ld", kind == kTempBoolRef ? "TEMPBOOL" : "TEMPFLOAT", asInt(value, whole) ? whole : 0L);
    default:
        return {};
    }
}

std::vector<std::string> EquationText::tokens(const CEquation& line)
{
    std::vector<std::string> out;
    const auto operand = [&](std::size_t slot) {
        if (slot < kOperandSlots && line.operandKind[slot] != kNoOperand)
            out.push_back(operandText(line.operandValue[slot], line.operandKind[slot]));
    };
    const int first = index(line.operators[0]);
    // A line whose first operator is := holds no expression, so nothing is emitted.
    if (first == kAssign)
        return out;
    // Slot 0 is the left operand of the first operator; a unary first operator has none, so slot 0
    // is not shown.
    if (!isUnary(first))
        operand(0);
    std::size_t slot = 0;
    for (std::size_t i = 0; i < kOperatorSlots; ++i) {
        const int op = line.operators[i];
        // The walk stops at the first empty slot or at :=, which ends the expression; the target
        // after := is not part of the tokens.
        if (index(op) == kNull || index(op) == kAssign)
            break;
        out.push_back(word(op));
        // A flagged AND, OR or XOR prints "NOT" as a separate word after the operator, as the user
        // types it.
        if (op & kNotFlag)
            out.push_back("NOT");
        // When IF is followed by a unary operator, both words are emitted before one operand, and
        // the loop skips the second operator slot.
        if (index(op) == kIf && i + 1 < kOperatorSlots && isUnary(line.operators[i + 1])) {
            ++i;
            out.push_back(word(line.operators[i]));
        }
        // slot counts loop passes rather than operator slots, so an IF pair uses a single operand
        // slot.
        operand(++slot);
    }
    return out;
}

std::string EquationText::expression(const CEquation& line)
{
    std::string text;
    for (const std::string& token : tokens(line))
        text += (text.empty() ? "" : " ") + token;
    return text;
}

std::string EquationText::shownExpression(const CEquation& line)
{
    std::string text;
    for (const std::string& token : tokens(line)) {
        // The digits after "@" are read as the register number whose description replaces the key.
        const std::string shown = isKeyToken(token)
                                      ? EquationRegisters::description(
                                            static_cast<std::uint32_t>(std::strtoul(token.c_str() + 1, nullptr, 10)))
                                      : upper(token);
        text += (text.empty() ? "" : " ") + shown;
    }
    return text;
}

std::string EquationText::lineText(const CEquation& line)
{
    if (line.isComment())
        return line.text;
    const LineTypeRow& row = lineTypeRow(line.lineType);
    const std::string name(row.name);
    const std::string shown = shownExpression(line);
    // The first four types show their register number after the name, e.g. register 3 gives name,
    // then "3 = ", then the expression.
    if (line.lineType <= kUserFloat)
        return format("%s%d = %s", name.c_str(), line.registerNumber, shown.c_str());
    // Every timer line has register number 1; its name carries which timer it sets.
    if (line.lineType >= kTimer1 && line.lineType <= kTimer8)
        return format("%s%d = %s", name.c_str(), line.lineType - kTimer1 + 1, shown.c_str());
    // An alarm line has no "=": it is the name followed by the expression.
    if (line.lineType == kUserAlarm)
        return format("%s %s", name.c_str(), shown.c_str());
    return format("%s = %s", name.c_str(), shown.c_str());
}

std::string EquationText::commentText(const std::string& typed)
{
    // rfind at position 0 tests for a prefix, so the lead is never doubled; "abc" becomes ";  abc"
    // and ";  abc" stays as it is.
    return typed.rfind(kCommentLead, 0) == 0 ? typed : kCommentLead + typed;
}

} // namespace rt::equations
