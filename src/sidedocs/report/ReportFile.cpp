/*
 * Saves and loads the report document as an archive: the common document header, five page
 * settings, a fixed-width title and a counted list of class-tagged items. read parses everything
 * into local values and copies them into the report, then recomputes its view, only after the item
 * list has been read to its end, so a failed read leaves the report as it was.
 */
#include "sidedocs/report/ReportFile.h"

#include "config/DocumentHeader.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ItemSample.h"
#include "catalog/Catalogue.h"

namespace rt::ReportFile {

namespace {

constexpr const char* kUnexpectedFormat = "Unexpected file format.";
constexpr const char* kTruncated = "The file ends before its last item.";

struct PageFields {
    std::int32_t width = 0;
    std::int32_t linesPerPage = 0;
    std::int32_t pages = 0;
    std::int32_t characterSet = 0;
    std::int32_t endWithFormFeed = 0;
    std::string title;
};

// The text a stored item shows depends on the catalogue, not only on the file.
void takeCatalogueText(ReportItem& item)
{
    // Other item types, and items whose key names no catalogue entry, keep the text stored in the
    // file.
    if (item.type == kItemUserText)
        return;
    const catalog::CodeDescriptor* entry = ItemSample::entryOf(item.dataRegister);
    if (!entry)
        return;
    if (item.type == kItemDataDescription)
        item.text = std::string(entry->description);
    else if (item.type == kItemDataOption)
        item.text = catalog::optionText(*entry, 0);
}

// False with the message when the list cannot be read.
bool readItems(ArchiveReader& reader, const CReport& report, CReport::Items& items, std::string& message)
{
    // Truncation is the default message, so every failed read below reports it except a wrong
    // class tag.
    message = kTruncated;
    std::uint32_t count = 0;
    if (!reader.readCount(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string className;
        if (!reader.readClassTag(className))
            return false;
        // Each item must carry the report's own item class tag; any other tag is reported as the
        // wrong file format rather than a short file.
        if (className != report.itemClassName()) {
            message = kUnexpectedFormat;
            return false;
        }
        std::unique_ptr<ReportItem> item = report.makeItem();
        if (!item->readBody(reader))
            return false;
        takeCatalogueText(*item);
        items.push_back(std::move(item));
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> write(const CReport& report)
{
    ArchiveWriter writer;
    DocumentHeader header;
    header.identifier = report.fileIdentifier();
    header.description = report.fileDescription();
    writeDocumentHeader(writer, header);
    writer.writeI32(report.width);
    writer.writeI32(report.linesPerPage);
    writer.writeI32(report.pages);
    writer.writeI32(report.characterSet);
    writer.writeI32(report.endWithFormFeed);
    // The title is cut to kMaxTitle characters in a field one byte longer, which leaves room for
    // the terminator.
    writer.writeFixedText(std::string_view(report.title).substr(0, CReport::kMaxTitle), CReport::kMaxTitle + 1);
    writer.writeCount(static_cast<std::uint32_t>(report.items().size()));
    for (const std::unique_ptr<ReportItem>& item : report.items()) {
        writer.writeClassTag(item->className());
        item->writeBody(writer);
    }
    return writer.bytes();
}

bool read(std::span<const std::uint8_t> bytes, CReport& report, std::string& message)
{
    ArchiveReader reader(bytes);
    DocumentHeader header;
    // The header's identifier must be this document's own, so one variant's file does not load as
    // the other.
    if (!readDocumentHeader(reader, header) || header.identifier != report.fileIdentifier()) {
        message = kUnexpectedFormat;
        return false;
    }
    PageFields page;
    CReport::Items items;
    if (!reader.readI32(page.width) || !reader.readI32(page.linesPerPage) || !reader.readI32(page.pages) ||
        !reader.readI32(page.characterSet) || !reader.readI32(page.endWithFormFeed) ||
        !reader.readFixedText(page.title, CReport::kMaxTitle + 1)) {
        message = kTruncated;
        return false;
    }
    if (!readItems(reader, report, items, message))
        return false;
    report.width = page.width;
    report.linesPerPage = page.linesPerPage;
    report.pages = page.pages;
    report.characterSet = page.characterSet;
    report.endWithFormFeed = page.endWithFormFeed;
    report.title = page.title;
    report.replaceItems(std::move(items));
    report.recomputeView();
    return true;
}

} // namespace rt::ReportFile
