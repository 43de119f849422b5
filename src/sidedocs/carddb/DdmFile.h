#pragma once
// The ".DDM" file of a card database: plain text, one record per line, lines
// ended by CR LF, no header.
#include <string>
#include <string_view>
#include <vector>

namespace rt::carddb {

class DdmFile {
public:
    // No card record is that long; a longer line is refused rather than cut.
    static constexpr std::size_t kMaxLine = 255;
    static constexpr const char* kLineTooLong = "Line %1 is longer than 255 characters: it cannot be a card record.";
    static constexpr const char* kZeroInLine = "Line %1 holds a zero character: it cannot be a card record.";

    // Every run of characters other than CR and LF is a record, in the file's
    // order; empty lines are skipped. False with `error` naming the line (lines
    // counted from 1, a CR LF pair, a lone CR or a lone LF ending one).
    static bool parse(std::string_view text, std::vector<std::string>& records, std::string& error);
    static std::string store(const std::vector<std::string>& records);
};

} // namespace rt::carddb
