// The ".DPM" reader of a display definition (checks in ReportHarnesses.h).
#include "ReportHarnesses.h"
#include "sidedocs/display/CDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return rt::fuzz::fuzzReportFile<rt::CDisplay>(data, size);
}
