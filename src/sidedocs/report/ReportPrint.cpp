/*
 * Lays out the report sample as text. pages cuts the grid into report pages, each a heading
 * followed by that page's grid lines. printPages splits those pages over printer sheets. gridLine
 * builds one line by writing each item's text at its column, clipped to the width. Sizes read from
 * the report are clamped before use.
 */
#include "sidedocs/report/ReportPrint.h"

#include <algorithm>

#include "sidedocs/report/CReport.h"
#include "util/Format.h"

namespace rt::ReportPrint {

namespace {

// No page or line longer than this is laid out, whatever a damaged file claims.
constexpr int kMaxLinesPerPage = 1000;
constexpr int kMaxPages = 1000;
constexpr int kMaxWidth = 1000;

// The grid line with every item of that line written from its column.
std::string gridLine(const CReport& report, int line, int width)
{
    // Starts as `width` spaces. Items outside it are skipped and texts are clipped to the room
    // left: with width 10, column 8 and text "ABCD", only "AB" is written. A later item in the
    // report's order overwrites an earlier one where they overlap.
    std::string text(static_cast<std::size_t>(width), ' ');
    for (const auto& item : report.items()) {
        if (item->line != line || item->column < 0 || item->column >= width)
            continue;
        const std::size_t column = static_cast<std::size_t>(item->column);
        const std::size_t room = text.size() - column;
        text.replace(column, std::min(room, item->text.size()), item->text.substr(0, room));
    }
    // Trailing spaces are dropped, so a line with no text becomes empty.
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

} // namespace

std::string heading(const std::string& title, std::time_t when)
{
    std::tm local{};
    // localtime_r fills the local time, and strftime writes the date into the 64-byte buffer.
    localtime_r(&when, &local);
    char date[64];
    std::strftime(date, sizeof date, "%B %d, %Y %H:%M", &local);
    return format("%s Sample - Printed %s ", title.c_str(), date);
}

std::vector<Page> pages(const CReport& report, std::time_t when)
{
    // Clamping gives at least one line and one page; a width of 0 yields only empty grid lines.
    const int perPage = std::clamp(report.linesPerPage, 1, kMaxLinesPerPage);
    const int pageCount = std::clamp(report.pages, 1, kMaxPages);
    const int width = std::clamp(report.width, 0, kMaxWidth);
    std::vector<Page> result;
    for (int page = 0; page < pageCount; ++page) {
        Page lines{heading(report.title, when)};
        for (int line = 0; line < perPage; ++line)
            lines.push_back(gridLine(report, page * perPage + line, width));
        result.push_back(std::move(lines));
    }
    return result;
}

std::vector<PrintPage> printPages(const CReport& report, std::time_t when, int linesPerPage)
{
    // At least one line per sheet, so the modulo below never divides by zero.
    const std::size_t perSheet = static_cast<std::size_t>(std::max(1, linesPerPage));
    std::vector<PrintPage> sheets;
    for (const Page& page : pages(report, when)) {
        for (std::size_t at = 0; at < page.size(); ++at) {
            if (at % perSheet == 0)
                sheets.emplace_back();
            const PrintLineKind kind = at == 0 ? PrintLineKind::Title : PrintLineKind::Item;
            sheets.back().push_back(PrintLine{static_cast<int>(at % perSheet), page[at], kind});
        }
    }
    return sheets;
}

} // namespace rt::ReportPrint
