#pragma once
// Small text tests on terminal and macro lines: keywords compare without regard
// to case, arguments follow them after optional blanks.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

bool StartsWithNoCase(std::string_view line, std::string_view word);
bool EqualsNoCase(std::string_view line, std::string_view word);
std::string TrimLeadingBlanks(std::string_view text);
// The text after the first `length` characters, leading blanks removed.
std::string ArgumentAfter(std::string_view line, std::size_t length);
// The decimal number at the start of `text` (after blanks, with an optional
// sign), as the standard text-to-integer conversion reads it, kept within int.
int LeadingInt(std::string_view text);
// The unsigned decimal number at the start of `text` (after blanks); 0 when there
// is none, the largest value when it does not fit.
std::uint64_t LeadingUnsigned(std::string_view text);
// The first `count` characters upper-cased, the rest unchanged.
std::string UpperCasePrefix(std::string_view text, std::size_t count);

} // namespace rt
