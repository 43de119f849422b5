#pragma once
// The printout of a card database: a title line with the date on every page,
// then one line per record with its ID and fields 1 to 3 in columns.
#include <ctime>
#include <string>
#include <vector>

#include "config/PrintLayout.h"

namespace rt::carddb {

class CDatabase;

class DatabaseListing {
public:
    static constexpr int kLinesPerPage = 55;
    static constexpr int kFirstRecordLine = 2;
    // Columns start this many letter widths apart.
    static constexpr std::size_t kColumnWidth = 14;

    static std::vector<PrintPage> layOut(const CDatabase& database, const std::string& title, std::time_t when);
    // The ID and fields 1 to 3, each at its column; a text longer than its
    // column pushes the next one on rather than being cut or overprinted.
    static std::string line(const std::string& record);
};

} // namespace rt::carddb
