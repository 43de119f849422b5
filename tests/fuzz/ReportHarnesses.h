#pragma once
// The checks of the report family's two readers, for the report and for the display
// (one harness source per reader and document, as each harness is its own program).
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/report/ReportFile.h"
#include "sidedocs/report/ReportImage.h"
#include "support/FakePlatform.h"

namespace rt::fuzz {

// The ".RPM"/".DPM" reader. A read that fails must leave the document as it was; a
// document read, written and read again must write the same bytes.
template <class Document>
int fuzzReportFile(const std::uint8_t* data, std::size_t size)
{
    Document document;
    document.insertItem(document.makeItem());
    const std::vector<std::uint8_t> before = ReportFile::write(document);
    std::string message;
    if (ReportFile::read({data, size}, document, message)) {
        const std::vector<std::uint8_t> written = ReportFile::write(document);
        Document again;
        check(ReportFile::read(written, again, message), "a written document reads");
        check(ReportFile::write(again) == written, "a reread document writes the same bytes");
    } else {
        check(!message.empty(), "a failed read says why");
        check(ReportFile::write(document) == before, "a failed read leaves the document unchanged");
    }
    return 0;
}

// The image reader (a file received from the controller). A refused image must leave
// the document as it was; a taken one must give a document whose own image reads
// again, unless an item names no catalogue entry, which refuses the image.
template <class Document>
int fuzzReportImage(const std::uint8_t* data, std::size_t size)
{
    Document document;
    document.insertItem(document.makeItem());
    const std::vector<std::uint8_t> before = ReportFile::write(document);
    const std::string refusal = ReportImage::read({data, size}, document);
    if (!refusal.empty()) {
        check(ReportFile::write(document) == before, "a refused image leaves the document unchanged");
        return 0;
    }
    test::FakeProgress progress;
    const ImageResult image = ReportImage::write(document, progress);
    if (ReportImage::itemWithoutEntry(document)) {
        check(image.status == ImageResult::Status::Refused && !image.message.empty(),
              "an item without entry refuses the image");
        return 0;
    }
    check(image.status == ImageResult::Status::Made, "a taken document makes an image");
    check(image.bytes.size() == ReportImage::sizeBeforeCrc(document) + 4, "the image has its size");
    Document again;
    check(ReportImage::read(image.bytes, again).empty(), "the document's own image reads");
    return 0;
}

} // namespace rt::fuzz
