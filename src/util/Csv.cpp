/*
 * Writes and parses comma-separated text. quoted() and row() produce fields quoted only when
 * needed, in rows that end in CRLF. parse() is a single-pass state machine that tracks whether it
 * is inside quotes, splits fields on commas and records on CR, LF or CRLF, and keeps the physical
 * line each record starts on. An unclosed quote makes parse() fail and report the line where that
 * quote opened.
 */
#include "util/Csv.h"

namespace rt::Csv {

std::string quoted(const std::string& field)
{
    // Quotes only a field that holds a comma, quote or line break; any other field is returned as
    // it is.
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string result = "\"";
    for (const char c : field) {
        // Embedded quotes are doubled, so say "hi" becomes "say ""hi""".
        if (c == '"')
            result += '"';
        result += c;
    }
    return result + '"';
}

std::string row(const std::vector<std::string>& fields)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i == 0 ? "" : ",") + quoted(fields[i]);
    return text + "\r\n";
}

std::optional<std::vector<Record>> parse(std::string_view text, int& badLine)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<Record> records;
    Record record;
    std::string field;
    bool inQuotes = false;
    bool fieldStarted = false;
    int line = 1;
    record.line = line;
    // A line that started no field and holds no fields is skipped, so blank lines give no record;
    // "a," still gives two fields, the second one empty.
    auto endRecord = [&] {
        if (fieldStarted || !record.fields.empty()) {
            record.fields.push_back(std::move(field));
            records.push_back(std::move(record));
        }
        record = Record{};
        record.line = line;
        field.clear();
        fieldStarted = false;
    };
    int quoteLine = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool crLf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (inQuotes) {
            // A doubled quote inside quotes is one literal quote, and the second one is consumed
            // here.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
                // Line breaks inside a quoted field still advance the count, so later records keep
                // their true line numbers.
                if (c == '\n' || (c == '\r' && !crLf))
                    ++line;
            }
        } else if (c == '"') {
            inQuotes = true;
            quoteLine = line;
            fieldStarted = true;
        } else if (c == ',') {
            record.fields.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
        } else if (c == '\r' || c == '\n') {
            // CRLF counts as one line break, not two.
            if (crLf)
                ++i;
            ++line;
            endRecord();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (inQuotes) {
        badLine = quoteLine;
        return std::nullopt;
    }
    endRecord();
    return records;
}

} // namespace rt::Csv
