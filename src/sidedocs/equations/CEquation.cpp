/*
 * Builds the two starting lines, a default equation and a comment. Compares lines by the fields
 * that make them, without their display text.
 */
#include "sidedocs/equations/CEquation.h"

namespace rt::equations {

CEquation CEquation::newLine()
{
    CEquation line;
    // Only the first operand's kind is set; the other slots stay zero.
    line.operandKind[0] = kByteConstant;
    return line;
}

CEquation CEquation::comment(const std::string& text)
{
    CEquation line;
    line.lineType = kComment;
    line.text = text;
    return line;
}

bool CEquation::sameFields(const CEquation& other) const
{
    if (lineType != other.lineType)
        return false;
    // For a comment only the text counts, since its other fields do not make the line.
    if (isComment())
        return text == other.text;
    return registerNumber == other.registerNumber && disabled == other.disabled
        && operandValue == other.operandValue && operandKind == other.operandKind && operators == other.operators;
}

} // namespace rt::equations
