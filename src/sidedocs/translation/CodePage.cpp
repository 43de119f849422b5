/*
 * Converts a translation's bytes to and from UTF-8 with iconv, and makes capitals. Each Converter
 * takes a handle from a per-thread cache that opens one handle per direction and resets it before
 * each use. toUtf8 replaces bytes it cannot convert and goes on; fromUtf8 stops at the first
 * character the set cannot hold. Capitals go through UTF-32: upperUtf8 converts to UTF-32LE,
 * uppercases each code point in a C.UTF-8 locale and converts back. upper runs that round trip on
 * the set's bytes.
 */
#include "sidedocs/translation/CodePage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cwctype>
#include <iconv.h>
#include <locale.h>
#include <map>

#include "util/Format.h"

namespace rt {
namespace {

// Indexed by set number; the second field is the name passed to iconv_open.
constexpr std::array<CodePage::Info, CodePage::kCount> kSets = {{
    {"Default  (1252 - ISO Latin-1)", "CP1252", "KRV Bold", "1252"},
    {"Cyrillic (866 - Russian DOS)", "CP866", "KRV 866 Bold (DOS Cyrillic)", "866"},
    {"Cyrillic (1251 - Russian Windows)", "CP1251", "KRV 1251 Bold (Cyrillic)", "1251"},
    {"East European (1250)", "CP1250", "KRV 1250 Bold (Central Europe)", "1250"},
    {"Greek (1253)", "CP1253", "KRV 1253 Bold (Greek)", "1253"},
}};

constexpr char kUtf8[] = "UTF-8";
constexpr char kUtf32[] = "UTF-32LE";
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The converters a thread has opened, kept for its life: a search converts every
// row, and opening a converter costs more than the conversion.
class ConverterCache {
public:
    // Runs when the thread ends and closes only the handles that opened.
    ~ConverterCache()
    {
        for (auto& [key, handle] : m_handles) {
            if (handle != kNone)
                iconv_close(handle);
        }
    }

    // The converter in its initial state; kNone when the system has none.
    iconv_t get(const char* to, const char* from)
    {
        // Keyed by both names. A failed open is stored as kNone too, so it is not retried.
        const std::string key = std::string(to) + '|' + from;
        auto found = m_handles.find(key);
        if (found == m_handles.end())
            found = m_handles.emplace(key, iconv_open(to, from)).first;
        // iconv with null buffers returns the converter to its initial state, so one conversion's
        // state never carries into the next.
        if (found->second != kNone)
            iconv(found->second, nullptr, nullptr, nullptr, nullptr);
        return found->second;
    }

    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

private:
    std::map<std::string, iconv_t> m_handles;
};

// One conversion with a converter of the thread's cache.
class Converter {
public:
    Converter(const char* to, const char* from)
    {
        // thread_local gives each thread its own cache, so a handle is never shared between
        // threads.
        thread_local ConverterCache cache;
        m_handle = cache.get(to, from);
    }

    bool valid() const { return m_handle != ConverterCache::kNone; }

    // Converts as much as it can; returns false at the first input it cannot
    // convert, with `in` left at that input.
    bool convert(std::string_view& in, std::string& out)
    {
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        std::array<char, 256> buffer{};
        // Converts through a 256-byte buffer. E2BIG only means the buffer filled, so its bytes are
        // appended and the loop goes on; any other error stops with `in` at the byte that failed.
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(m_handle, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                in = std::string_view(inPtr, inLeft);
                return false;
            }
        }
        in = {};
        return true;
    }

private:
    iconv_t m_handle;
};

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead)
{
    // UTF-8 lead bytes: 0xF0 and up start four bytes, 0xE0 three, 0xC0 two. For example, 0xD0
    // gives 2.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

locale_t unicodeLocale()
{
    // Opened once and reused. It is null when the system has no C.UTF-8 locale, and upperUtf8 then
    // changes only ASCII letters.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

std::u32string toUtf32(std::string_view text)
{
    std::string bytes;
    Converter converter(kUtf32, kUtf8);
    if (!converter.valid())
        return {};
    // On invalid input the conversion stops, and only the code points before it are kept.
    converter.convert(text, bytes);
    std::u32string result(bytes.size() / 4, U'\0');
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + 4 * i);
        // Each four bytes form one little-endian code point: bytes 41 00 00 00 give U+0041.
        result[i] = static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<unsigned>(b[3]) << 24));
    }
    return result;
}

std::string fromUtf32(const std::u32string& text)
{
    std::string bytes;
    for (const char32_t c : text) {
        // Low byte first, matching the UTF-32LE the converter reads.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((c >> shift) & 0xFF));
    }
    std::string result;
    Converter converter(kUtf8, kUtf32);
    std::string_view in(bytes);
    if (converter.valid())
        converter.convert(in, result);
    return result;
}

} // namespace

const CodePage::Info* CodePage::info(int charSet)
{
    if (charSet < 0 || charSet >= kCount)
        return nullptr;
    return &kSets[static_cast<std::size_t>(charSet)];
}

std::string CodePage::toUtf8(std::string_view bytes, int charSet)
{
    const Info* set = info(charSet);
    if (set == nullptr)
        return {};
    Converter converter(kUtf8, set->converter);
    std::string result;
    if (!converter.valid())
        return result;
    // Each byte the set leaves undefined becomes one replacement sequence, and conversion resumes
    // after it, so every input byte is accounted for in the output.
    while (!converter.convert(bytes, result)) {
        result += kReplacement;
        bytes.remove_prefix(1);
    }
    return result;
}

std::optional<std::string> CodePage::fromUtf8(std::string_view text, int charSet, std::string* refused)
{
    const Info* set = info(charSet);
    if (set == nullptr)
        return std::nullopt;
    Converter converter(set->converter, kUtf8);
    std::string result;
    if (!converter.valid())
        return std::nullopt;
    if (!converter.convert(text, result)) {
        // The refused text starts at the failing byte and spans its UTF-8 sequence length, cut to
        // what is left. A two-byte Cyrillic letter refused by CP1252 gives both its bytes; a stray
        // byte gives one.
        if (refused != nullptr)
            *refused = std::string(text.substr(0, std::min(text.size(), sequenceLength(static_cast<unsigned char>(text.front())))));
        return std::nullopt;
    }
    return result;
}

std::string CodePage::cannotHoldText(const std::string& character, int charSet)
{
    const Info* set = info(charSet);
    // An out-of-range set is named as "?".
    return formatMessage("The character \"%1\" cannot be written in the character set %2. Replace it, or choose "
                         "another character set in the translation's options.",
                         {character, set != nullptr ? set->caption : "?"});
}

std::string CodePage::upperUtf8(std::string_view text)
{
    std::u32string wide = toUtf32(text);
    const locale_t locale = unicodeLocale();
    for (char32_t& c : wide) {
        // Without the locale, only code points below 0x80 change, through towupper in the current
        // locale.
        if (locale != static_cast<locale_t>(nullptr))
            c = static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
        else if (c < 0x80)
            c = static_cast<char32_t>(towupper(static_cast<wint_t>(c)));
    }
    return fromUtf32(wide);
}

std::string CodePage::upper(std::string_view bytes, int charSet)
{
    // The whole text is taken only if it converts back and keeps its byte count; otherwise each
    // byte is capitalized on its own.
    const std::optional<std::string> whole = fromUtf8(upperUtf8(toUtf8(bytes, charSet)), charSet);
    if (whole && whole->size() == bytes.size())
        return *whole;
    std::string result;
    result.reserve(bytes.size());
    // Character by character, so one letter without a capital in the set keeps
    // its own byte and never shifts the others.
    for (const char byte : bytes) {
        const std::string one(1, byte);
        const std::optional<std::string> capital = fromUtf8(upperUtf8(toUtf8(one, charSet)), charSet);
        // A byte is replaced only by a one-byte capital; if its capital cannot be held or takes
        // more bytes, the byte stays as it was.
        result += capital && capital->size() == 1 ? *capital : one;
    }
    return result;
}

} // namespace rt
