#pragma once
// One line of an equation set: what it sets, up to five operands and four
// operators (a fifth field is kept for the file), or a comment.
#include <array>
#include <cstdint>
#include <string>

#include "sidedocs/equations/EquationTables.h"

namespace rt::equations {

struct CEquation {
    std::string text;                // as shown in the list; rebuilt from the fields
    std::int32_t lineType = kTempBool;
    std::uint16_t registerNumber = 1;
    bool disabled = false;
    std::array<double, kOperandSlots> operandValue{};
    std::array<std::int32_t, kOperandSlots> operandKind{};
    std::array<std::int32_t, kOperandSlots> operators{}; // index in the low byte, kNotFlag

    // The line a new insertion starts from: TEMPBOOL 1 set to the byte constant 0.
    static CEquation newLine();
    static CEquation comment(const std::string& text);

    bool isComment() const { return lineType == kComment; }
    // The fields that make the line, without its text.
    bool sameFields(const CEquation& other) const;
    bool operator==(const CEquation&) const = default;
};

} // namespace rt::equations
