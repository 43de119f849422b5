/*
 * Lays out a card database printout: line places a record's fields at fixed columns, and layOut
 * fills pages with the title and those lines.
 */
#include "sidedocs/carddb/DatabaseListing.h"

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardRecord.h"
#include "sidedocs/carddb/CardText.h"
#include "sidedocs/common/ListingTitle.h"

namespace rt::carddb {

std::string DatabaseListing::line(const std::string& record)
{
    const CardFields fields = CardRecord::fieldsOf(record);
    std::string bytes;
    std::size_t column = 0;
    for (const std::string* text : {&fields.id, &fields.field1, &fields.field2, &fields.field3}) {
        if (!bytes.empty())
            bytes.append(std::max(column, bytes.size() + 1) - bytes.size(), ' ');
        bytes += *text;
        column += kColumnWidth;
    }
    // An all-blank line gives npos, and npos + 1 is 0, so everything is erased.
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    // Columns are counted in single-byte characters, before conversion can make one character
    // several bytes long.
    return CardText::shown(bytes);
}

std::vector<PrintPage> DatabaseListing::layOut(const CDatabase& database, const std::string& title, std::time_t when)
{
    const std::string heading = listingTitle(title, when);
    std::vector<PrintPage> pages;
    int y = kLinesPerPage;
    for (const std::string& record : database.records()) {
        if (y >= kLinesPerPage) {
            pages.push_back({{0, heading, PrintLineKind::Title}});
            y = kFirstRecordLine;
        }
        pages.back().push_back({y++, line(record), PrintLineKind::Item});
    }
    if (pages.empty())
        pages.push_back({{0, heading, PrintLineKind::Title}});
    return pages;
}

} // namespace rt::carddb
