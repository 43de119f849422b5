/*
 * Lays out the printout of an equation set as pages of numbered lines, each page starting with a
 * title row of the set's name and local print time.
 */
#include "sidedocs/equations/EquationPrint.h"

#include <algorithm>

#include "sidedocs/equations/EquationText.h"
#include "util/Format.h"

namespace rt::equations {

std::string EquationPrint::header(const CEquationDoc& document, std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char date[128] = {};
    // strftime returns 0 when it fails or the text does not fit, and then the date is left empty.
    if (std::strftime(date, sizeof date, "%B %d, %Y %H:%M", &local) == 0)
        date[0] = '\0';
    return format("%s - Printed %s", document.name().c_str(), date);
}

std::vector<PrintPage> EquationPrint::pages(const CEquationDoc& document, std::time_t when, int linesPerPage)
{
    // At least kFirstLine + 1 lines per page, so each page holds the title and one item; starting
    // y at perPage forces the first page.
    const int perPage = std::max(linesPerPage, kFirstLine + 1);
    const std::string title = header(document, when);
    std::vector<PrintPage> out;
    int y = perPage;
    for (const CEquation& line : document.lines()) {
        if (y >= perPage) {
            out.push_back(PrintPage{PrintLine{0, title, PrintLineKind::Title}});
            y = kFirstLine;
        }
        out.back().push_back(PrintLine{y++, EquationText::lineText(line), PrintLineKind::Item});
    }
    // A set with no lines still prints one page with its title.
    if (out.empty())
        out.push_back(PrintPage{PrintLine{0, title, PrintLineKind::Title}});
    return out;
}

} // namespace rt::equations
