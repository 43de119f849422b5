#pragma once
// The ".RPM" file (and, through the document's variant points, the ".DPM" file): the
// common document header, the page settings, the title and the item list with class
// tags.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

class CReport;

namespace ReportFile {

std::vector<std::uint8_t> write(const CReport& report);
// Replaces the document's contents only when the whole file reads; else the message.
bool read(std::span<const std::uint8_t> bytes, CReport& report, std::string& message);

} // namespace ReportFile
} // namespace rt
