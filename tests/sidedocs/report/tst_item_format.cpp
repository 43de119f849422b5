// The format check of report items and printing with a checked format.
#include <gtest/gtest.h>

#include "sidedocs/report/ItemFormat.h"

using namespace rt;

namespace {

// One table row: a format string, the value type code it is checked against, and the result the
// check must give. The same format can pass or fail by type: "%8u" against type 3 reports
// MissingModifier, while "%8lu" against the same type passes.
struct FormatCase {
    const char* format;
    unsigned valueType;
    FormatCheck expected;
};

// The length rows pin the limit: "abcdefghi%10d" has 13 characters and passes, and one more letter
// gives TooLong. Width and precision share a bound: 80 passes and 81 is OutOfRange. A bare "%l"
// and "%8.3" both end before a conversion letter, so both report MissingType.
const FormatCase kCases[] = {
    {"%-8.3f", 4, FormatCheck::Ok},
    {"%8.3d", 4, FormatCheck::TypeMismatch},
    {"%8u", 3, FormatCheck::MissingModifier},
    {"%8lu", 3, FormatCheck::Ok},
    {"%8ld", 8, FormatCheck::Ok},
    {"%8d", 8, FormatCheck::MissingModifier},
    {"%8s", 3, FormatCheck::TypeMismatch},
    {"%d%%", 2, FormatCheck::InvalidFrame},
    {"%5*d", 2, FormatCheck::InvalidFrame},
    {"x*%d", 2, FormatCheck::InvalidFrame},
    {"no percent", 2, FormatCheck::InvalidFrame},
    {"abcdefghi%10d", 2, FormatCheck::Ok},  // 13 characters
    {"abcdefghij%10d", 2, FormatCheck::TooLong}, // 14 characters
    {"%8.3", 4, FormatCheck::MissingType},
    {"%!d", 2, FormatCheck::IllegalFlag},
    {"%#x", 2, FormatCheck::Ok},
    {"%+5d", 7, FormatCheck::Ok},
    {"% 5d", 7, FormatCheck::Ok},
    {"%81d", 2, FormatCheck::OutOfRange},
    {"%80d", 2, FormatCheck::Ok},
    {"%8.81f", 4, FormatCheck::OutOfRange},
    {"%8.80f", 4, FormatCheck::Ok},
    {"%s", 0, FormatCheck::Ok},
    {"%-12s", 0, FormatCheck::Ok},
    {"%d", 0, FormatCheck::TypeMismatch},
    {"%c", 1, FormatCheck::Ok},
    {"%c", 2, FormatCheck::TypeMismatch},
    {"%x", 6, FormatCheck::Ok},
    {"%e", 5, FormatCheck::Ok},
    {"%G", 4, FormatCheck::Ok},
    {"%Lf", 5, FormatCheck::Ok},
    {"%8.3f", 10, FormatCheck::Ok},
    {"%l", 3, FormatCheck::MissingType},
};

TEST(ItemFormat, ChecksEachFormatAsTheItemDialogDoes)
{
    // Each failure prints the format and the type, so a failing row is named in the output without
    // counting rows.
    for (const FormatCase& c : kCases)
        EXPECT_EQ(ItemFormat::check(c.format, c.valueType), c.expected) << c.format << " type " << c.valueType;
}

TEST(ItemFormat, EveryResultHasItsMessage)
{
    // The messages are compared character for character, including their uneven punctuation, so
    // any text change here must be made in both places.
    const std::pair<FormatCheck, const char*> messages[] = {
        {FormatCheck::Ok, "OK"},
        {FormatCheck::InvalidFrame, "Invalid frame (percent char missing or duplicated)."},
        {FormatCheck::TooLong, "Format string exceeds maximum length."},
        {FormatCheck::MissingType, "Missing or invalid type specifier"},
        {FormatCheck::MissingModifier, "Missing required modifier.(ld for Long Integer?)."},
        {FormatCheck::TypeMismatch, "Type specifier does not match item data type"},
        {FormatCheck::IllegalFlag, "Illegal flag character - must be <SPACE>,+, or -"},
        {FormatCheck::OutOfRange, "Entered width/precision value out of range."},
    };
    for (const auto& [result, text] : messages)
        EXPECT_STREQ(ItemFormat::message(result), text);
}

TEST(ItemFormat, PrintsWithTheArgumentTheConversionWants)
{
    // printNumber always takes a double and hands the conversion the argument type it needs.
    // "%-5d" of 42.9 prints "42", so the fraction is dropped, and "%hx" of 255.0 prints "ff". Text
    // after the conversion, such as " gal", is kept.
    EXPECT_EQ(ItemFormat::printNumber("%8.3f", 2.5), "   2.500");
    EXPECT_EQ(ItemFormat::printNumber("%8.3f gal", 2.5), "   2.500 gal");
    EXPECT_EQ(ItemFormat::printNumber("%8lu", 99999.0), "   99999");
    EXPECT_EQ(ItemFormat::printNumber("%-5d|", 42.9), "42   |");
    EXPECT_EQ(ItemFormat::printNumber("%hx", 255.0), "ff");
    EXPECT_EQ(ItemFormat::printText("%-6s|", "ab"), "ab    |");
    EXPECT_EQ(ItemFormat::printText("[%s]", "ab"), "[ab]");
}

// Each of these is rejected before printing: two conversions, "%n", a positional argument, a
// numeric conversion for text, a width of 999 (over 80), "%s" for a number, and a "*" width. The
// value then comes back unformatted, with 2.5 as "2.5" and 2.0 as "2".
TEST(ItemFormat, AFormatThePrinterCannotTakeSafelyLeavesTheValueAsItIs)
{
    // Stored formats come from files and the controller: none of them may reach printf unchecked.
    EXPECT_EQ(ItemFormat::printText("%s%s", "ab"), "ab");
    EXPECT_EQ(ItemFormat::printText("%n", "ab"), "ab");
    EXPECT_EQ(ItemFormat::printText("%1$s", "ab"), "ab");
    EXPECT_EQ(ItemFormat::printText("%d", "ab"), "ab");
    EXPECT_EQ(ItemFormat::printText("%999s", "ab"), "ab");
    EXPECT_EQ(ItemFormat::printNumber("%s", 2.5), "2.5");
    EXPECT_EQ(ItemFormat::printNumber("%*d", 2.0), "2");
}

} // namespace
