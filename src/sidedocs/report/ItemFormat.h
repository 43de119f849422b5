#pragma once
// The printf-style format of a report item: the check the item dialog runs against
// the value type the item prints, and printing a value with a format that passed it.
#include <string>
#include <string_view>

namespace rt {

enum class FormatCheck {
    Ok = 0,
    InvalidFrame = 1,
    TooLong = 2,
    MissingType = 3,
    MissingModifier = 4,
    TypeMismatch = 5,
    IllegalFlag = 6,
    OutOfRange = 7,
};

namespace ItemFormat {

// The longest format an item stores (its 14-byte field less the terminator).
constexpr std::size_t kMaxLength = 13;
constexpr int kMaxWidth = 80;

// `valueType` is the catalogue's value type 0..9; above 9 nothing is checked.
FormatCheck check(std::string_view format, unsigned valueType);
// "OK", "Invalid frame (percent char missing or duplicated).", ...
const char* message(FormatCheck result);

// The format applied to a text or a number. A format the printer cannot take safely
// (no single plain conversion, or one of another kind) leaves the value as it is.
std::string printText(std::string_view format, const std::string& text);
std::string printNumber(std::string_view format, double value);

} // namespace ItemFormat
} // namespace rt
