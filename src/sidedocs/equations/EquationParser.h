#pragma once
// Reads the expression of an equation line as the user types it, and checks a
// whole line (target, register number, expression) as the edit dialog does.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sidedocs/equations/CEquation.h"

namespace rt::equations {

struct ParsedExpression {
    int result = kParseOk;
    std::array<double, kOperandSlots> operandValue{};
    std::array<std::int32_t, kOperandSlots> operandKind{};
    std::array<std::int32_t, kOperandSlots> operators{};
};

struct LineCheck {
    int result = kParseOk;
    std::string message; // "Error %d - %s", with the range note where one applies
    CEquation line;      // the line with the parsed fields and its rebuilt text
};

class EquationParser {
public:
    // `lineType` limits the operators of a line that sets a register; `set`
    // holds the lines that TEMPBOOL and TEMPFLOAT references may name.
    static ParsedExpression parse(std::string_view text, int lineType, std::span<const CEquation> set);

    // `proposed` gives the type, register number and disabled flag.
    static LineCheck check(const CEquation& proposed, std::string_view expression, std::span<const CEquation> set);

    // The upper-cased text split into tokens, operators set apart from their
    // neighbours (a "-" directly before a digit stays a sign).
    static std::vector<std::string> split(std::string_view text);

private:
    explicit EquationParser(int lineType, std::span<const CEquation> set) : m_lineType(lineType), m_set(set) {}

    int run(const std::vector<std::string>& tokens);
    int take(const std::string& token);
    int takeOperator(int index);
    int takeUnary(int index);
    int addOperator(int index);
    int takeOperand(double value, int kind);
    int classifyOperand(const std::string& token, double& value, int& kind) const;
    int namedOperand(const std::string& token, double& value, int& kind) const;
    bool definesTemporary(int lineType, long number) const;

    int m_lineType;
    std::span<const CEquation> m_set;
    ParsedExpression m_out;
    std::size_t m_operatorCount = 0;
    std::size_t m_operandSlot = 0;
    bool m_expectOperand = true;
    bool m_lastWasOperator = false;
};

} // namespace rt::equations
