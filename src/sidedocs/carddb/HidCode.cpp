/*
 * Converts between a HID card ID and its three parts. encode prints the parts as fixed-width
 * hexadecimal, decode reads them back, forDialog supplies the default for a blank ID, and
 * encodeTyped range-checks the typed text before encoding it.
 */
#include "sidedocs/carddb/HidCode.h"

#include <cctype>
#include <limits>
#include <optional>

#include "util/Format.h"
#include "util/IntegerText.h"

namespace rt::carddb {
namespace {

// Leading hexadecimal digits as a number, held at the largest value when there
// are too many.
std::uint32_t hexPrefix(std::string_view digits)
{
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0)
            break;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) != 0
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        // The value stays at most 2^32 - 1 before each digit, so the 64-bit sum cannot overflow;
        // "1FFFFFFFF" comes back as 4294967295.
        value = std::min<std::uint64_t>(value * 16 + static_cast<std::uint64_t>(digit),
                                        std::numeric_limits<std::uint32_t>::max());
    }
    return static_cast<std::uint32_t>(value);
}

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string HidCode::encode(const HidParts& parts)
{
    // The widths are minimums; the ranges encodeTyped checks (FFF, FF, FFFF) keep each part within
    // them.
    return format("%03X%02X%04X", parts.extended, parts.facility, parts.card);
}

HidParts HidCode::decode(std::string_view id)
{
    id = skipBlanks(id);
    // Measured after the blanks are skipped: "  12" gives all zeros, "00207000A" gives 2, 7 and
    // 10.
    if (id.size() <= 4)
        return {};
    return HidParts{hexPrefix(id.substr(0, 3)), hexPrefix(id.substr(3, 2)), hexPrefix(id.substr(5))};
}

HidParts HidCode::forDialog(std::string_view id)
{
    // A blank ID opens the dialog at 2, 7 and 0.
    return decode(skipBlanks(id).empty() ? std::string_view(kEmptyIdDefault) : id);
}

std::string HidCode::encodeTyped(const HidTyped& typed, std::string& id)
{
    const std::optional<int> extended = integerFromText(typed.extended, 0, kMaxExtended);
    // Returns at the first field out of range, leaving `id` untouched.
    if (!extended)
        return integerRangeMessage(0, kMaxExtended);
    const std::optional<int> facility = integerFromText(typed.facility, 0, kMaxFacility);
    if (!facility)
        return integerRangeMessage(0, kMaxFacility);
    const std::optional<int> card = integerFromText(typed.card, 0, kMaxCard);
    if (!card)
        return integerRangeMessage(0, kMaxCard);
    id = encode(HidParts{static_cast<std::uint32_t>(*extended), static_cast<std::uint32_t>(*facility),
                         static_cast<std::uint32_t>(*card)});
    return {};
}

} // namespace rt::carddb
