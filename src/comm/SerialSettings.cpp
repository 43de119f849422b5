/*
 * Parses and formats the mode string "baud,parity,data bits,stop bits". ParseSerialSettings splits
 * at commas, trims each field and checks each non-empty field over the SerialSettings defaults;
 * FormatSerialSettings writes the four fields back. A separate baud index of 0 to 6 names the
 * rates 600 to 38400 and sets the read time-out of one byte.
 */
#include "comm/SerialSettings.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "util/Format.h"

namespace rt {

namespace {

// Six rates; 38400 has no entry here, so it and every unlisted rate get the index one past the
// end, 6.
constexpr std::array<int, 6> kIndexedBaudRates = {600, 1200, 2400, 4800, 9600, 19200};
// One text more than there are indexed rates: index 6 reads "38400".
constexpr std::array<const char*, 7> kBaudTexts = {"600", "1200", "2400", "4800", "9600", "19200", "38400"};

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitFields(const std::string& text)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // Empty fields are kept, so ",,7" gives three fields, the first two empty.
        fields.push_back(trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

std::optional<int> wholeNumber(const std::string& field, int low, int high)
{
    // A leading digit is required because strtol would also accept a sign.
    if (field.empty() || !std::isdigit(static_cast<unsigned char>(field[0])))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(field.c_str(), &end, 10);
    // The whole field must be a number: "9600x" leaves end at 'x' and fails, and a number too
    // large for long sets errno.
    if (*end != '\0' || errno != 0 || value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> parityCode(const std::string& field)
{
    if (field.size() != 1)
        return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])));
    const char* found = std::strchr(kParityLetters, letter);
    // strchr also finds the terminating NUL, so a NUL letter is refused on its own. The position
    // in "NOEMS" is the parity code: "e" gives 2.
    if (letter == '\0' || found == nullptr)
        return std::nullopt;
    return static_cast<int>(found - kParityLetters);
}

std::optional<int> stopBitCount(const std::string& field)
{
    // "1.5" is read as 1, so it comes back as "1" after FormatSerialSettings.
    if (field == "1" || field == "1.5")
        return 1;
    if (field == "2")
        return 2;
    return std::nullopt;
}

} // namespace

std::optional<SerialSettings> ParseSerialSettings(const std::string& text)
{
    const std::vector<std::string> fields = splitFields(text);
    // A fifth field (the retry letter of the mode-string form) is allowed and ignored.
    if (fields.size() > 5 || fields[0].empty())
        return std::nullopt;
    SerialSettings settings;
    const auto baud = wholeNumber(fields[0], 1, 4000000);
    if (!baud)
        return std::nullopt;
    settings.baudRate = *baud;
    if (fields.size() > 1 && !fields[1].empty()) {
        const auto parity = parityCode(fields[1]);
        if (!parity)
            return std::nullopt;
        settings.parity = *parity;
    }
    if (fields.size() > 2 && !fields[2].empty()) {
        const auto bits = wholeNumber(fields[2], 5, 8);
        if (!bits)
            return std::nullopt;
        settings.dataBits = *bits;
    }
    if (fields.size() > 3 && !fields[3].empty()) {
        const auto stop = stopBitCount(fields[3]);
        if (!stop)
            return std::nullopt;
        settings.stopBits = *stop;
    }
    return settings;
}

std::string FormatSerialSettings(const SerialSettings& settings)
{
    // A parity code outside 0 to 4 is written as 'N', which keeps the index inside "NOEMS".
    const int parity = settings.parity >= 0 && settings.parity <= kParitySpace ? settings.parity : kParityNone;
    return format("%d,%c,%d,%d", settings.baudRate, kParityLetters[parity], settings.dataBits,
                  settings.stopBits == 2 ? 2 : 1);
}

int BaudIndexOf(int baudRate)
{
    for (std::size_t i = 0; i < kIndexedBaudRates.size(); ++i) {
        if (kIndexedBaudRates[i] == baudRate)
            return static_cast<int>(i);
    }
    return static_cast<int>(kIndexedBaudRates.size());
}

const char* BaudTextOf(int baudIndex)
{
    // An index outside 0 to 6 reads "38400", the rate BaudIndexOf gives index 6 for.
    if (baudIndex < 0 || baudIndex >= static_cast<int>(kBaudTexts.size()))
        return kBaudTexts.back();
    return kBaudTexts[static_cast<std::size_t>(baudIndex)];
}

int SerialReadTimeoutMs(int baudIndex)
{
    // Slower lines wait longer: index 0 (600 baud) gives 2000 + 1000 = 3000 ms, and index 6 gives
    // 2000 + 142 = 2142 ms.
    return 2000 + 1000 / (baudIndex + 1);
}

} // namespace rt
