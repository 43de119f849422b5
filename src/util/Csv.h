#pragma once
// RFC 4180 text as spreadsheets write and read it: fields separated by commas,
// quoted when they hold a comma, a quote or a line break, quotes doubled inside.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::Csv {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Record {
    std::vector<std::string> fields;
    int line = 0; // the text line (from 1) where the record starts
};

// The field as one cell of a row: quoted only when it must be.
std::string quoted(const std::string& field);
// One row of cells ended by CR LF.
std::string row(const std::vector<std::string>& fields);

// Splits the text (a leading byte order mark skipped) into records; empty lines
// give none. Nothing when a quoted field never closes, with `badLine` the line
// where it opened.
std::optional<std::vector<Record>> parse(std::string_view text, int& badLine);

} // namespace rt::Csv
