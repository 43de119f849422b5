#include "catalog/ValueText.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "util/Format.h"

namespace rt::catalog {
namespace {

constexpr const char* kBadDataType = "Bad data type";

// A front end may switch the process to the user's locale; values on the wire
// and in files always use the decimal point, so formatting and parsing run in
// the "C" locale for this thread.
class CLocaleScope {
public:
    CLocaleScope() : m_previous(cLocale() ? uselocale(cLocale()) : nullptr) {}
    ~CLocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return locale;
    }
    locale_t m_previous;
};

bool isKnownType(std::uint8_t type) { return type <= 9; }

std::size_t placeBytes(const CodeDescriptor& descriptor) { return valueBytes(descriptor.type, descriptor.width); }

bool fits(long offset, std::size_t bytes, std::size_t imageSize)
{
    return offset >= 0 && static_cast<std::size_t>(offset) + bytes <= imageSize;
}

// The image keeps numbers least significant byte first, as the controller does.
std::uint64_t readLittle(const std::uint8_t* at, std::size_t bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = bytes; i-- > 0;)
        value = value << 8 | at[i];
    return value;
}

void writeLittle(std::uint8_t* at, std::size_t bytes, std::uint64_t value)
{
    for (std::size_t i = 0; i < bytes; ++i, value >>= 8)
        at[i] = static_cast<std::uint8_t>(value & 0xFFu);
}

float floatOf(std::uint64_t bits)
{
    const auto narrow = static_cast<std::uint32_t>(bits);
    float value = 0;
    std::memcpy(&value, &narrow, sizeof value);
    return value;
}

double doubleOf(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The 8- and 16-bit forms fill with zeros to the full width when no precision
// is given. The "0" flag of the integer forms is left out: with a precision it
// has no effect on the output.
std::string smallIntegerText(const CodeDescriptor& descriptor, std::uint64_t value)
{
    const int width = descriptor.width;
    const int digits = descriptor.precision != 0 ? descriptor.precision : descriptor.width;
    return rt::format("%*.*d", width, digits, static_cast<int>(value));
}

// Every float uses the fixed form of its type, whatever the descriptor's own
// format says: an exponent form with its precision of 6 would keep only seven
// digits of a value such as SY 814's, and lose the rest on the way to the
// controller and into the listing.
std::string floatText(const CodeDescriptor& descriptor, double value)
{
    return rt::format("%0*.*f", int{descriptor.width}, int{descriptor.precision}, value);
}

std::string textOf(const std::uint8_t* at, std::size_t maxBytes)
{
    const auto* chars = reinterpret_cast<const char*>(at);
    return std::string(chars, strnlen(chars, maxBytes));
}

std::int64_t integerOf(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

} // namespace

long valueOffset(const CodeDescriptor& descriptor, int instance)
{
    if (!descriptor.value.exists())
        return -1;
    return static_cast<long>(descriptor.value.offset) + static_cast<long>(descriptor.instanceStride) * instance;
}

std::string ValueText(const CodeDescriptor& descriptor, int instance, std::span<const std::uint8_t> image)
{
    if (!isKnownType(descriptor.type))
        return kBadDataType;
    const long offset = valueOffset(descriptor, instance);
    if (!fits(offset, placeBytes(descriptor), image.size()))
        return {};
    const std::uint8_t* at = image.data() + offset;
    const CLocaleScope cLocale;
    switch (descriptor.type) {
    case 0:
        return rt::format("%-*.*s", int{descriptor.width}, int{descriptor.precision},
                          textOf(at, descriptor.width).c_str());
    case 3:
    case 8:
        return rt::format("%*.*lu", int{descriptor.width}, int{descriptor.precision},
                          static_cast<unsigned long>(readLittle(at, 4)));
    case 4:
        return floatText(descriptor, floatOf(readLittle(at, 4)));
    case 5:
        return floatText(descriptor, doubleOf(readLittle(at, 8)));
    default:
        return smallIntegerText(descriptor, readLittle(at, placeBytes(descriptor)));
    }
}

bool StoreText(const CodeDescriptor& descriptor, int instance, std::span<std::uint8_t> image, std::string_view text)
{
    if (!isKnownType(descriptor.type))
        return false;
    const long offset = valueOffset(descriptor, instance);
    if (!fits(offset, placeBytes(descriptor), image.size()))
        return false;
    std::uint8_t* at = image.data() + offset;
    if (descriptor.type == 0) {
        const std::size_t length = std::min<std::size_t>(text.size(), descriptor.width);
        std::memcpy(at, text.data(), length);
        at[length] = 0;
        return true;
    }
    const std::string terminated(text);
    const CLocaleScope cLocale;
    if (descriptor.type == 4) {
        const auto value = static_cast<float>(std::strtod(terminated.c_str(), nullptr));
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        writeLittle(at, 4, bits);
    } else if (descriptor.type == 5) {
        const double value = std::strtod(terminated.c_str(), nullptr);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        writeLittle(at, 8, bits);
    } else {
        writeLittle(at, placeBytes(descriptor), static_cast<std::uint64_t>(integerOf(terminated)));
    }
    return true;
}

} // namespace rt::catalog
