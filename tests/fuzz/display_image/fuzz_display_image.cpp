// The display image reader, "USERDISP.CFG" received from the controller (checks in
// ReportHarnesses.h).
#include "ReportHarnesses.h"
#include "sidedocs/display/CDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return rt::fuzz::fuzzReportImage<rt::CDisplay>(data, size);
}
