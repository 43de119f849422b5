#pragma once
// One 50-byte line record of the controller's equation image, and the codes by
// which it names operand types and operators.
#include <array>
#include <cstdint>
#include <optional>

#include "sidedocs/equations/EquationTables.h"
#include "util/ImageReader.h"
#include "util/ImageWriter.h"

namespace rt::equations {

enum ImageOperandType : std::uint8_t {
    kImageNone = 0,
    kImageTempBool = 10,
    kImageTempFloat = 12,
    kImageFloatConstant = 20,
    kImageByteConstant = 25,
    kImageRegister = 253,
};

struct EquationRecord {
    static constexpr std::size_t kSize = 50;

    std::uint16_t number = 0;
    std::uint16_t numberAgain = 0;
    std::uint8_t enabled = 1;
    std::array<std::uint8_t, kOperandSlots> types{};
    std::array<std::uint32_t, kOperandSlots> values{};
    std::array<std::uint32_t, kOperatorSlots> operatorCodes{};

    bool isTerminator() const { return number == 0 && numberAgain == 0; }

    void write(ImageWriter& writer) const;
    bool read(ImageReader& reader);

    // The operand kind of an image type code; nothing for a code no line uses.
    static std::optional<int> kindOfType(std::uint8_t type);
    // A stored operator's code; nothing for an operator the controller cannot take.
    static std::optional<std::uint32_t> codeOfOperator(int storedOperator);
    // The stored operator (index and NOT flag) of a code; nothing for an unknown code.
    static std::optional<int> operatorOfCode(std::uint32_t code);
};

} // namespace rt::equations
