#pragma once
// A number typed into a field: leading and trailing blanks allowed, an optional
// sign, decimal digits, and a value from low to high.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

std::optional<int> integerFromText(std::string_view text, int low, int high);

// The message of a number field whose value is not an integer from low to high.
std::string integerRangeMessage(int low, int high);

} // namespace rt
