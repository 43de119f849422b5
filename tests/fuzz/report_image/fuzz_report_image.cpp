// The report image reader, a report received from the controller (checks in
// ReportHarnesses.h).
#include "ReportHarnesses.h"
#include "sidedocs/report/CReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return rt::fuzz::fuzzReportImage<rt::CReport>(data, size);
}
