#pragma once
// The printed sample of a report as pages of text lines: each page starts with the
// heading "%s Sample - Printed %s " and shows that page's grid lines with the items'
// texts at their columns. The Qt side paints the lines; nothing here knows a printer.
#include <ctime>
#include <string>
#include <vector>

namespace rt {

class CReport;

namespace ReportPrint {

using Page = std::vector<std::string>;

// The heading with the title and the local time as "%B %d, %Y %H:%M".
std::string heading(const std::string& title, std::time_t when);
// One page per page of the report (lines per page grid lines each, at least one page).
std::vector<Page> pages(const CReport& report, std::time_t when);

} // namespace ReportPrint
} // namespace rt
