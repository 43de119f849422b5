/*
 * Checks and applies a report item's printf-style format. findConversion locates the single
 * conversion: after "%" it skips non-letters (flags, width, precision) to the first letter. That
 * letter is either a modifier from "FLNhl" followed by the conversion letter, or the conversion
 * letter itself. check uses these pieces to give the item dialog its FormatCheck answer. Printing
 * rebuilds the format from the same pieces with a length modifier of its own and passes snprintf
 * an argument of the matching type. When the format cannot be rebuilt, text is returned unchanged
 * and numbers print with "%g".
 */
#include "sidedocs/report/ItemFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace rt::ItemFormat {

namespace {

// Indexed by FormatCheck's value, so the order must follow the enum from 0 to 7.
constexpr const char* kMessages[] = {
    "OK",
    "Invalid frame (percent char missing or duplicated).",
    "Format string exceeds maximum length.",
    "Missing or invalid type specifier",
    "Missing required modifier.(ld for Long Integer?).",
    "Type specifier does not match item data type",
    "Illegal flag character - must be <SPACE>,+, or -",
    "Entered width/precision value out of range.",
};

constexpr std::string_view kModifiers = "FLNhl";
constexpr std::string_view kFlags = " #+-";
constexpr std::string_view kIntegerConversions = "diouxX";
constexpr std::string_view kFloatConversions = "feEgG";

bool isIn(std::string_view set, char c)
{
    // A zero character never counts as a member of a set.
    return c != '\0' && set.find(c) != std::string_view::npos;
}

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The pieces of a format around its one conversion.
struct Conversion {
    std::size_t percent = 0; // where "%" is
    std::size_t letter = 0;  // the first letter after it
    char modifier = '\0';
    char conversion = '\0';
    std::size_t end = 0; // just after the conversion letter
};

std::optional<Conversion> findConversion(std::string_view format)
{
    Conversion c;
    c.percent = format.find('%');
    if (c.percent == std::string_view::npos)
        return std::nullopt;
    c.letter = c.percent + 1;
    // Everything between "%" and the first letter is the directive. For "%-8.2lf" the letter is
    // the 'l' at index 5 and the conversion is 'f'.
    while (c.letter < format.size() && !isLetter(format[c.letter]))
        ++c.letter;
    if (c.letter >= format.size())
        return std::nullopt;
    std::size_t at = c.letter;
    if (isIn(kModifiers, format[at])) {
        c.modifier = format[at];
        ++at;
    }
    // A modifier with nothing after it, such as "%5l", has no conversion.
    if (at >= format.size())
        return std::nullopt;
    c.conversion = format[at];
    c.end = at + 1;
    return c;
}

// The number the digits from `at` spell, up to the first non-digit; saturates.
int numberAt(std::string_view text, std::size_t at)
{
    long value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        value = std::min(value * 10 + (text[at] - '0'), 100000L);
    return static_cast<int>(value);
}

bool widthOrPrecisionTooBig(std::string_view format, const Conversion& c)
{
    // For "%-8.2lf" the directive is "-8.2": the flag is skipped, the width is 8 and the precision
    // is 2.
    const std::string_view directive = format.substr(c.percent + 1, c.letter - c.percent - 1);
    std::size_t at = 0;
    while (at < directive.size() && isIn(kFlags, directive[at]))
        ++at;
    const int width = numberAt(directive, at);
    const std::size_t dot = directive.find('.');
    // Without a dot there is no precision; a precision is held to the same limit of 80 as the
    // width.
    const int precision = dot == std::string_view::npos ? 0 : numberAt(directive, dot + 1);
    return width > kMaxWidth || precision > kMaxWidth;
}

FormatCheck checkConversion(const Conversion& c, unsigned valueType)
{
    const bool integer = isIn(kIntegerConversions, c.conversion);
    switch (valueType) {
    case 0:
        // Type 0 takes only %s. Types 1, 6 and 9 take integer conversions or %c, types 2 and 7
        // take integers only, and types 4 and 5 take floating conversions.
        return c.conversion == 's' ? FormatCheck::Ok : FormatCheck::TypeMismatch;
    case 1:
    case 6:
    case 9:
        return integer || c.conversion == 'c' ? FormatCheck::Ok : FormatCheck::TypeMismatch;
    case 2:
    case 7:
        return integer ? FormatCheck::Ok : FormatCheck::TypeMismatch;
    case 3:
    case 8:
        if (!integer)
            return FormatCheck::TypeMismatch;
        // Types 3 and 8 need the 'l' modifier: "%d" gives MissingModifier, "%ld" gives Ok and "%f"
        // gives TypeMismatch.
        return c.modifier == 'l' ? FormatCheck::Ok : FormatCheck::MissingModifier;
    case 4:
    case 5:
        return isIn(kFloatConversions, c.conversion) ? FormatCheck::Ok : FormatCheck::TypeMismatch;
    default:
        // Value types above 9 pass without a check.
        return FormatCheck::Ok;
    }
}

// Flags, width and precision only, in that order: what the printer passes on.
bool isPlainDirective(std::string_view directive)
{
    std::size_t at = 0;
    // Accepts flags including '0', then digits, one dot and more digits; anything else, such as a
    // second dot, makes the directive not plain.
    while (at < directive.size() && (isIn(kFlags, directive[at]) || directive[at] == '0'))
        ++at;
    while (at < directive.size() && isDigit(directive[at]))
        ++at;
    if (at < directive.size() && directive[at] == '.')
        ++at;
    while (at < directive.size() && isDigit(directive[at]))
        ++at;
    return at == directive.size();
}

// The format rebuilt with a length modifier of our own for `lengthModifier`, so that
// the argument passed always matches it; nothing when the format is not plain.
std::optional<std::string> rebuilt(std::string_view format, std::string_view allowed, const char* lengthModifier,
                                   char& conversion)
{
    // More than one "%" (so also "%%"), or a "*" that would take an extra argument, is refused, so
    // snprintf reads only the one argument passed.
    if (format.find('%') != format.rfind('%') || format.find('*') != std::string_view::npos)
        return std::nullopt;
    const std::optional<Conversion> c = findConversion(format);
    if (!c || !isIn(allowed, c->conversion))
        return std::nullopt;
    const std::string_view directive = format.substr(c->percent + 1, c->letter - c->percent - 1);
    if (!isPlainDirective(directive) || widthOrPrecisionTooBig(format, *c))
        return std::nullopt;
    conversion = c->conversion;
    std::string out(format.substr(0, c->percent + 1));
    out += directive;
    // The user's modifier is dropped and this one takes its place: "%5ld" for an integer becomes
    // "%5lld" with a long long argument, and "%8.2Lf" becomes "%8.2f" with a double.
    out += lengthModifier;
    out += c->conversion;
    // The text after the conversion is copied as it is; it contains no "%" because only one was
    // allowed.
    out += format.substr(c->end);
    return out;
}

// The format is one the functions above put together from checked pieces.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename T>
std::string printChecked(const std::string& format, T value)
{
    // Measures first with a null buffer, then prints into a buffer of that size plus the
    // terminator; a negative length gives an empty text.
    const int length = std::snprintf(nullptr, 0, format.c_str(), value);
    if (length < 0)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}
#pragma GCC diagnostic pop

long long toInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // Clamped inside the long long range, about 9.22e18, so the conversion is defined; NaN, which
    // clamp cannot order, was already turned into 0.
    constexpr double kLimit = 9.0e18;
    return static_cast<long long>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

FormatCheck check(std::string_view format, unsigned valueType)
{
    const std::size_t percent = format.find('%');
    // Exactly one "%" and no "*" are allowed, so "%d%%" is an invalid frame.
    if (percent == std::string_view::npos || format.find('%', percent + 1) != std::string_view::npos ||
        format.find('*') != std::string_view::npos)
        return FormatCheck::InvalidFrame;
    // The length is checked after the frame, so a long format with two "%" reports the frame error
    // first.
    if (format.size() > kMaxLength)
        return FormatCheck::TooLong;
    const std::optional<Conversion> c = findConversion(format);
    if (!c)
        return FormatCheck::MissingType;
    const char first = percent + 1 < format.size() ? format[percent + 1] : '\0';
    // The character after "%" must be a digit, a flag or the first letter itself. "%-5d" and "%5d"
    // pass, while "%.2f" gives IllegalFlag because '.' is none of these.
    if (!isDigit(first) && percent + 1 != c->letter && !isIn(kFlags, first))
        return FormatCheck::IllegalFlag;
    if (widthOrPrecisionTooBig(format, *c))
        return FormatCheck::OutOfRange;
    return checkConversion(*c, valueType);
}

const char* message(FormatCheck result)
{
    // The eight messages line up with the enum values 0 to 7.
    return kMessages[static_cast<int>(result)];
}

std::string printText(std::string_view format, const std::string& text)
{
    char conversion = '\0';
    const std::optional<std::string> plain = rebuilt(format, "s", "", conversion);
    // A text format must be a plain %s, or the text comes back unformatted; "%-10s" pads "ab" with
    // eight trailing spaces.
    return plain ? printChecked(*plain, text.c_str()) : text;
}

std::string printNumber(std::string_view format, double value)
{
    char conversion = '\0';
    // The kinds are tried in turn: floating, then integer (passed as a long long), then %c (the
    // low byte of the whole value). "%5.1f" with 3.14159 gives "  3.1".
    if (std::optional<std::string> plain = rebuilt(format, kFloatConversions, "", conversion))
        return printChecked(*plain, value);
    if (std::optional<std::string> plain = rebuilt(format, kIntegerConversions, "ll", conversion))
        return printChecked(*plain, toInteger(value));
    if (std::optional<std::string> plain = rebuilt(format, "c", "", conversion))
        return printChecked(*plain, static_cast<int>(static_cast<unsigned char>(toInteger(value))));
    // Any other format, including a text conversion, prints the value with "%g", so 2.5 gives
    // "2.5".
    return printChecked(std::string("%g"), value);
}

} // namespace rt::ItemFormat
