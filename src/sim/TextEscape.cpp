/*
 * Converts byte strings to a one-line text form and back. escapeText doubles each backslash and
 * writes control bytes and DEL as \xHH in uppercase hex; unescapeText reverses this and accepts
 * hex digits in either case. Bytes 0x80 and above pass through unchanged both ways.
 */
#include "sim/TextEscape.h"

#include "util/Format.h"

namespace rt::sim {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string escapeText(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (byte < 0x20 || byte == 0x7F)
            out += rt::format("\\x%02X", byte);
        else
            out += c;
    }
    return out;
}

bool unescapeText(const std::string& text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            i += 1;
            continue;
        }
        if (i + 3 >= text.size() || text[i + 1] != 'x')
            return false;
        const int high = hexValue(text[i + 2]);
        const int low = hexValue(text[i + 3]);
        if (high < 0 || low < 0)
            return false;
        // Example: \x0D gives 0 * 16 + 13, a carriage return.
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return true;
}

} // namespace rt::sim
