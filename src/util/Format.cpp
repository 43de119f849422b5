/*
 * Builds std::string text in two ways. The printf-style path runs vsnprintf once on a copy of the
 * argument list to measure the output, then again to fill a buffer of exactly that size; format is
 * the variadic front end that hands its list to formatV. The message path replaces numbered
 * placeholders in a template with the given texts.
 */
#include "util/Format.h"

#include <cstdio>
#include <vector>

namespace rt {

std::string formatV(const char* fmt, std::va_list args)
{
    std::va_list copy;
    // The measuring pass uses up the va_list it is given, so it works on a copy and leaves args
    // untouched for the filling pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A negative count (an encoding error) and an empty result both give an empty string.
    if (needed <= 0)
        return {};
    // One extra byte for the terminating NUL that vsnprintf writes; the returned string is built
    // from `needed` characters and leaves that NUL out.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

std::string format(const char* fmt, ...)
{
    std::va_list args;
    va_start(args, fmt);
    std::string text = formatV(fmt, args);
    va_end(args);
    return text;
}

std::string formatMessage(const std::string& pattern, std::initializer_list<std::string> args)
{
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only the single digit after '%' is read, so with one argument "%10" becomes the first
        // text followed by "0".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number past the given texts falls through, and the '%' is copied as it is: "%3"
            // with two texts stays "%3".
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace rt
