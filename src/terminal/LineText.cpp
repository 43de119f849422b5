/*
 * Tests and parses terminal and macro lines: case-insensitive keyword prefixes, the argument after
 * a keyword, and decimal numbers read from the start of text. The number readers never fail; they
 * return 0 when no digits start the text and clamp values that do not fit. Each function works on
 * a string_view and copies only the string it returns.
 */
#include "terminal/LineText.h"

#include <cctype>
#include <limits>

namespace rt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The cast to unsigned char keeps toupper in its defined range for bytes above 127, which a signed
// char would make negative.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string_view skipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return text.substr(i);
}

} // namespace

// Only the first word.size() characters of line are compared, so an empty word matches any line,
// and "log file" starts with "LOG".
bool StartsWithNoCase(std::string_view line, std::string_view word)
{
    if (line.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (upper(line[i]) != upper(word[i]))
            return false;
    }
    return true;
}

bool EqualsNoCase(std::string_view line, std::string_view word)
{
    // The size check turns the prefix test into whole-string equality, so "LOGX" does not equal
    // "LOG".
    return line.size() == word.size() && StartsWithNoCase(line, word);
}

std::string TrimLeadingBlanks(std::string_view text) { return std::string(skipBlanks(text)); }

// A length at or past the end yields an empty string rather than an out-of-range substr; for "LOG
// out.txt" and length 3 the result is "out.txt".
std::string ArgumentAfter(std::string_view line, std::size_t length)
{
    return length >= line.size() ? std::string() : TrimLeadingBlanks(line.substr(length));
}

// Blanks are skipped only before the sign, so "- 5" reads 0. The digit check stops LeadingUnsigned
// from skipping blanks again after the sign.
int LeadingInt(std::string_view text)
{
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::uint64_t magnitude = LeadingUnsigned(text.empty() || !isDigit(text[0]) ? std::string_view() : text);
    constexpr std::uint64_t kMaxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // "-2147483648" has magnitude 2147483648, which is past INT_MAX and so returns INT_MIN. Any
    // larger magnitude clamps to INT_MIN or INT_MAX.
    if (magnitude > kMaxMagnitude)
        return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    const int value = static_cast<int>(magnitude);
    return negative ? -value : value;
}

std::uint64_t LeadingUnsigned(std::string_view text)
{
    text = skipBlanks(text);
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < text.size() && isDigit(text[i]); ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // This stops before value * 10 + digit could wrap, and returns the largest value instead;
        // any run of 21 or more digits ends here.
        if (value > (kMax - digit) / 10)
            return kMax;
        value = value * 10 + digit;
    }
    return value;
}

std::string UpperCasePrefix(std::string_view text, std::size_t count)
{
    std::string out(text);
    // The loop stops at whichever comes first, so a count past the end upper-cases the whole text.
    for (std::size_t i = 0; i < out.size() && i < count; ++i)
        out[i] = upper(out[i]);
    return out;
}

} // namespace rt
