/*
 * Parses a typed integer within a range and words the message shown when the value is refused.
 */
#include "util/IntegerText.h"

#include <charconv>

#include "util/Format.h"

namespace rt {

std::optional<int> integerFromText(std::string_view text, int low, int high)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars reads a leading '-' but not '+', so a single '+' is dropped here first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "" and a lone "+" are refused, and so is trailing text ("12a" stops early). A value too
    // large for int reports an error, and anything outside low..high is refused: "  +42 " with
    // 0..100 gives 42, "101" gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::string integerRangeMessage(int low, int high)
{
    return format("Please enter an integer between %d and %d.", low, high);
}

} // namespace rt
