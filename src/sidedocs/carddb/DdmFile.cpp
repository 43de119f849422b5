/*
 * Reads and writes the text form of a card database: parse walks the text line by line and refuses
 * all of it at the first bad line, and store writes each record followed by CR LF.
 */
#include "sidedocs/carddb/DdmFile.h"

#include <algorithm>

#include "util/Format.h"

namespace rt::carddb {

bool DdmFile::parse(std::string_view text, std::vector<std::string>& records, std::string& error)
{
    std::vector<std::string> found;
    int line = 1;
    std::size_t position = 0;
    while (position < text.size()) {
        // One pass over the line (find_first_of would search its two characters at every byte).
        const auto lineEnd = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(position), text.end(),
                                          [](char c) { return c == '\r' || c == '\n'; });
        const auto end = static_cast<std::size_t>(lineEnd - text.begin());
        const std::string_view record = text.substr(position, end - position);
        if (record.size() > kMaxLine) {
            error = formatMessage(kLineTooLong, {std::to_string(line)});
            return false;
        }
        if (record.find('\0') != std::string_view::npos) {
            error = formatMessage(kZeroInLine, {std::to_string(line)});
            return false;
        }
        if (!record.empty())
            found.emplace_back(record);
        position = end;
        if (position < text.size()) {
            const bool crLf = text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n';
            position += crLf ? 2 : 1;
            ++line;
        }
    }
    // `records` is replaced only on success, so a refused text leaves it as it was.
    records = std::move(found);
    return true;
}

std::string DdmFile::store(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records)
        text += record + "\r\n";
    return text;
}

} // namespace rt::carddb
