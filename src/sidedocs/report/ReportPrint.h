#pragma once
// The printed sample of a report as pages of text lines: each page starts with the
// heading "%s Sample - Printed %s " and shows that page's grid lines with the items'
// texts at their columns. The Qt side paints the lines; nothing here knows a printer.
#include <ctime>
#include <string>
#include <vector>

#include "config/PrintLayout.h"

namespace rt {

class CReport;

namespace ReportPrint {

using Page = std::vector<std::string>;

// The heading with the title and the local time as "%B %d, %Y %H:%M".
std::string heading(const std::string& title, std::time_t when);
// One page per page of the report (lines per page grid lines each, at least one page).
std::vector<Page> pages(const CReport& report, std::time_t when);
// The same pages on a printer whose page holds `linesPerPage` text lines: a report page
// longer than that goes on over further sheets; each heading prints as a title.
std::vector<PrintPage> printPages(const CReport& report, std::time_t when, int linesPerPage);

} // namespace ReportPrint
} // namespace rt
