/*
 * Supports the editor of one program code. It picks the kind of editor from the code's descriptor,
 * builds the hint, help id and option lines shown beside it, and checks typed text before it is
 * stored. Numbers are parsed with a decimal point whatever the locale and must fill the text apart
 * from blanks; text codes are limited by their high bound, and the time code must also pass the
 * time-string check. The remaining pairs convert between the stored value text and the address and
 * alarm-flag forms the editor shows.
 */
#include "config/EditCheck.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "catalog/Catalogue.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr std::uint8_t kAlarmGroup = 6;
constexpr std::uint8_t kUserAlarmGroup = 7;
constexpr std::uint8_t kSystemGroup = 3;
constexpr std::uint8_t kAddressType = 8;
constexpr std::uint8_t kTextType = 0;
constexpr std::uint8_t kTimeGroup = 11;
constexpr int kTimeCode = 732;
constexpr int kLevelCount = 3;

constexpr int kHelpBase = 10000;
constexpr int kHelpFolderStep = 1000;
constexpr int kFirstSystemFolder = 5;
constexpr int kFirstRecipeFolder = 13;
constexpr int kHelpSystemKind = 1;
constexpr int kHelpRecipeKind = 5;

// Where the time type letter may stand, counted from 0.
constexpr std::size_t kTimeTypeFrom = 5;
constexpr std::size_t kTimeColon = 2;
constexpr std::size_t kTimeMinutes = 3;
constexpr int kMaxHours = 23;
constexpr int kMaxCivilHours = 12;
constexpr int kMinutesPerHour = 60;

constexpr int kSignificantDigits = 6;

bool isFloatType(std::uint8_t type) { return type == 4 || type == 5; }

bool formatWantsGeneral(std::string_view format)
{
    // The first character is skipped; any e, E, g or G after it selects general notation.
    return format.size() > 1 && format.substr(1).find_first_of("eEgG") != std::string_view::npos;
}

std::string limitText(float limit) { return format("%.*g", kSignificantDigits, static_cast<double>(limit)); }

} // namespace

bool EditCheck::HasOptions(const catalog::CodeDescriptor& descriptor)
{
    return descriptor.optionText != catalog::kNoText;
}

EditKind EditCheck::KindOf(const catalog::CodeDescriptor& descriptor)
{
    // Alarm groups are tested first, so an alarm code with option texts still gets the alarm
    // editor; option lists come before the address check.
    if (descriptor.group == kAlarmGroup || descriptor.group == kUserAlarmGroup)
        return EditKind::Alarm;
    if (HasOptions(descriptor))
        return EditKind::List;
    if (descriptor.group == kSystemGroup && descriptor.type == kAddressType)
        return EditKind::IpAddress;
    return EditKind::General;
}

std::string EditCheck::RangeHint(const catalog::CodeDescriptor& descriptor)
{
    // For text codes high is the length limit: 40 gives "Enter up to 40 characters of text".
    if (descriptor.type == kTextType)
        return format("Enter up to %-1.0f characters of text", static_cast<double>(descriptor.high));
    if (HasOptions(descriptor))
        return "Select desired option from list";
    // Only float types show decimals: low 0, high 99.5 and precision 1 give "(0.0 - 99.5)"; other
    // types show no decimals.
    const int precision = isFloatType(descriptor.type) ? descriptor.precision : 0;
    const double low = descriptor.low;
    const double high = descriptor.high;
    if (formatWantsGeneral(descriptor.format))
        return format("(%*.*g - %*.*g)", 0, precision, low, 0, precision, high);
    return format("(%*.*f - %*.*f)", 0, precision, low, 0, precision, high);
}

int EditCheck::HelpContext(const CodeEntry& entry)
{
    int kind = 0;
    if (entry.folder >= kFirstRecipeFolder)
        kind = kHelpRecipeKind;
    else if (entry.folder >= kFirstSystemFolder)
        kind = kHelpSystemKind;
    // Recipe folders add 5000, folders from 5 upward add 1000, the rest add nothing: folder 14
    // code 5 gives 15005, folder 2 code 3 gives 10003.
    return kHelpBase + kHelpFolderStep * kind + entry.codeNumber;
}

std::vector<std::string> EditCheck::LevelChoices()
{
    std::vector<std::string> choices;
    for (int level = 1; level <= kLevelCount; ++level)
        choices.push_back(format("Level %d", level));
    return choices;
}

std::vector<std::string> EditCheck::OptionLines(const catalog::CodeDescriptor& descriptor)
{
    std::vector<std::string> lines;
    // Options run from 0 to high inclusive; a negative high gives no lines.
    if (!HasOptions(descriptor) || descriptor.high < 0)
        return lines;
    const auto last = static_cast<unsigned>(descriptor.high);
    for (unsigned option = 0; option <= last; ++option)
        lines.push_back(format("%0*d %s", int{descriptor.width}, static_cast<int>(option),
                               catalog::optionText(descriptor, option).c_str()));
    return lines;
}

namespace {

// The number at the start of the text (blanks and a "+" before it skipped), and
// where it ended; nothing when there is none. The decimal point whatever the
// user's locale: the controller reads it so.
std::optional<double> numberAtStart(const std::string& text, const char*& stop)
{
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped first; a
    // minus sign is left for it to read.
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    stop = result.ptr;
    // Infinities and NaN that from_chars can read count as no number.
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double EditCheck::LeadingNumber(const std::string& text)
{
    const char* stop = nullptr;
    // Text with no number at its start reads as 0.
    return numberAtStart(text, stop).value_or(0.0);
}

bool EditCheck::IsWholeNumber(const std::string& text)
{
    const char* stop = nullptr;
    if (!numberAtStart(text, stop))
        return false;
    const char* end = text.c_str() + text.size();
    // Trailing blanks are allowed: " +12 " passes, "12abc" does not.
    while (stop < end && std::isspace(static_cast<unsigned char>(*stop)))
        ++stop;
    return stop == end;
}

long EditCheck::MaxTextLength(const catalog::CodeDescriptor& descriptor)
{
    return static_cast<long>(descriptor.high);
}

std::string EditCheck::NumberRangeMessage(const catalog::CodeDescriptor& descriptor)
{
    return formatMessage("Please enter a number between %1 and %2.",
                         {limitText(descriptor.low), limitText(descriptor.high)});
}

bool EditCheck::WantsTimeString(const CodeEntry& entry)
{
    return entry.descriptor->type == kTextType && entry.descriptor->group == kTimeGroup
        && entry.codeNumber == kTimeCode;
}

std::optional<std::string> EditCheck::CheckGeneral(const CodeEntry& entry, std::string& text)
{
    const catalog::CodeDescriptor& descriptor = *entry.descriptor;
    if (descriptor.type != kTextType) {
        // "abc" would be stored as 0 and "12abc" as 12: neither is what was typed.
        if (!IsWholeNumber(text))
            return NumberRangeMessage(descriptor);
        const double value = LeadingNumber(text);
        // Both bounds are inclusive.
        if (value < descriptor.low || value > descriptor.high)
            return NumberRangeMessage(descriptor);
        return std::nullopt;
    }
    const long maximum = MaxTextLength(descriptor);
    // The length is counted in bytes.
    if (static_cast<long>(text.size()) > maximum)
        return formatMessage("Please enter no more than %1 characters.", {std::to_string(maximum)});
    // CheckTimeString may uppercase the type letter in the caller's text, which is why the text is
    // passed by reference.
    if (WantsTimeString(entry) && !CheckTimeString(text))
        return std::string(kTimeStringMessage);
    return std::nullopt;
}

std::optional<std::string> EditCheck::CheckOption(const catalog::CodeDescriptor& descriptor, long index)
{
    if (index < descriptor.low || index > descriptor.high)
        return NumberRangeMessage(descriptor);
    return std::nullopt;
}

bool EditCheck::CheckTimeString(std::string& text)
{
    // The type letter is searched from index 5, so the text needs at least six characters; the
    // colon must sit at index 2.
    if (text.size() <= kTimeTypeFrom)
        return false;
    const auto type = text.find_first_of("AaPpMm", kTimeTypeFrom);
    if (type == std::string::npos || text[kTimeColon] != ':')
        return false;
    text[type] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[type])));
    // Hours are parsed from the start and minutes from index 3: "08:30 PM" gives 8 and 30 with
    // letter P and passes, "13:00 PM" fails the 12-hour limit, and with M any hour up to 23
    // passes.
    const long hours = std::strtol(text.c_str(), nullptr, 10);
    const long minutes = std::strtol(text.c_str() + kTimeMinutes, nullptr, 10);
    if (hours < 0 || hours > kMaxHours || minutes < 0 || minutes >= kMinutesPerHour)
        return false;
    return text[type] == 'M' || hours <= kMaxCivilHours;
}

std::uint32_t EditCheck::AddressOfValue(const std::string& text)
{
    // The address is one decimal number; text that is not a number gives 0.
    return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

std::string EditCheck::ValueOfAddress(std::uint32_t address)
{
    return format("%lu", static_cast<unsigned long>(address));
}

AlarmFlags EditCheck::AlarmFlagsOfValue(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Bits 1, 2 and 4 of the value: 5 sets clearWithoutPasscode and energizeRelay2.
    return AlarmFlags{(value & 1) != 0, (value & 2) != 0, (value & 4) != 0};
}

std::string EditCheck::ValueOfAlarmFlags(const AlarmFlags& flags)
{
    // The inverse of AlarmFlagsOfValue: both relays set without passcode clearing give "6".
    return format("%d", (flags.clearWithoutPasscode ? 1 : 0) + (flags.energizeRelay1 ? 2 : 0)
                            + (flags.energizeRelay2 ? 4 : 0));
}

} // namespace rt
