// The ".RPM" reader of a report definition (checks in ReportHarnesses.h).
#include "ReportHarnesses.h"
#include "sidedocs/report/CReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return rt::fuzz::fuzzReportFile<rt::CReport>(data, size);
}
