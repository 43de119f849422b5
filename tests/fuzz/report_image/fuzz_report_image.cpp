// The report image reader (a file received from the controller). A refused image
// must leave the report as it was; a taken one must give a report whose own image
// reads again, unless an item names no catalogue entry, which refuses the image.
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportFile.h"
#include "sidedocs/report/ReportImage.h"
#include "support/FakePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::CReport report;
    report.insertItem(report.makeItem());
    const std::vector<std::uint8_t> before = rt::ReportFile::write(report);
    const std::string refusal = rt::ReportImage::read({data, size}, report);
    if (!refusal.empty()) {
        rt::fuzz::check(rt::ReportFile::write(report) == before, "a refused image leaves the report unchanged");
        return 0;
    }
    rt::test::FakeProgress progress;
    const rt::ImageResult image = rt::ReportImage::write(report, progress);
    if (rt::ReportImage::itemWithoutEntry(report)) {
        rt::fuzz::check(image.status == rt::ImageResult::Status::Refused && !image.message.empty(),
                        "an item without entry refuses the image");
        return 0;
    }
    rt::fuzz::check(image.status == rt::ImageResult::Status::Made, "a taken report makes an image");
    rt::fuzz::check(image.bytes.size() == rt::ReportImage::sizeBeforeCrc(report) + 4, "the image has its size");
    rt::CReport again;
    rt::fuzz::check(rt::ReportImage::read(image.bytes, again).empty(), "the report's own image reads");
    return 0;
}
