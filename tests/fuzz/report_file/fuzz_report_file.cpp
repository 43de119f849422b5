// The ".RPM" reader of a report definition. A read that fails must leave the report
// as it was; a report read, written and read again must write the same bytes.
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::CReport report;
    report.insertItem(report.makeItem());
    const std::vector<std::uint8_t> before = rt::ReportFile::write(report);
    std::string message;
    if (rt::ReportFile::read({data, size}, report, message)) {
        const std::vector<std::uint8_t> written = rt::ReportFile::write(report);
        rt::CReport again;
        rt::fuzz::check(rt::ReportFile::read(written, again, message), "a written report reads");
        rt::fuzz::check(rt::ReportFile::write(again) == written, "a reread report writes the same bytes");
    } else {
        rt::fuzz::check(!message.empty(), "a failed read says why");
        rt::fuzz::check(rt::ReportFile::write(report) == before, "a failed read leaves the report unchanged");
    }
    return 0;
}
