/*
 * Builds and parses the controller's report image. write refuses an item lacking a catalogue
 * entry, then lays out a header record, one record per sent item, an all-zero record ending the
 * list, the texts of description and user-text items in record order, one zero byte and the
 * CRC-32, stepping the progress per byte. read checks the CRC, reads records up to one whose kind
 * is zero, takes user texts from the string area, and changes the report only once everything has
 * parsed.
 */
#include "sidedocs/report/ReportImage.h"

#include <algorithm>

#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ItemFormat.h"
#include "sidedocs/report/ItemSample.h"
#include "catalog/Catalogue.h"
#include "util/Crc32.h"
#include "util/ImageReader.h"
#include "util/Format.h"
#include "util/ImageWriter.h"

namespace rt::ReportImage {

namespace {

constexpr std::size_t kRecord = ReportItem::kRecordBytes;
constexpr std::size_t kCrcBytes = 4;
constexpr std::size_t kKindAt = 30;
constexpr std::size_t kFormatAt = 6;
constexpr std::size_t kFormatBytes = kKindAt - kFormatAt;
constexpr char kFormFeed = '\f';
// Catalogue groups whose value items are sent with kKindRunValue rather than kKindValue.
constexpr std::uint8_t kGroupsOfRunValues[] = {15, 16, 17, 18};

std::string shortImage(const CReport& report)
{
    return format("The returned %s ends before its last item.", report.imageWord());
}

std::string shortStrings(const CReport& report)
{
    return format("The returned %s ends before the texts of its items.", report.imageWord());
}

bool carriesText(const ReportItem& item)
{
    return item.type == kItemDataDescription || item.type == kItemUserText;
}

std::uint32_t kindOf(const ReportItem& item, const catalog::CodeDescriptor& entry)
{
    if (item.type == kItemDataOption)
        return kKindOption;
    if (item.offsetFlag)
        return kKindOffsetValue;
    const bool run = std::find(std::begin(kGroupsOfRunValues), std::end(kGroupsOfRunValues), entry.group) !=
                     std::end(kGroupsOfRunValues);
    return run ? kKindRunValue : kKindValue;
}

std::uint32_t referenceKey(const ReportItem& item)
{
    return ItemSample::entryOf(item.referenceRegister) ? deviceKey(item.referenceRegister) : 0;
}

// Writes the bytes and steps the progress once per byte; false once the user cancels.
class SteppedWriter {
public:
    explicit SteppedWriter(Progress& progress) : m_progress(progress) {}

    bool add(const ByteWriter& part)
    {
        m_bytes.insert(m_bytes.end(), part.bytes().begin(), part.bytes().end());
        // One step per byte makes the steps add up to the range write sets from sizeOf.
        for (std::size_t i = 0; i < part.size(); ++i)
            m_progress.step();
        return !m_progress.checkCancelled();
    }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }

private:
    Progress& m_progress;
    std::vector<std::uint8_t> m_bytes;
};

// A text as the string area holds it: up to a zero byte, which would end it there
// and shift every later string onto the wrong item.
std::string_view sentText(const ReportItem& item)
{
    const std::string_view text(item.text);
    return text.substr(0, text.find('\0'));
}

bool needsEntry(const ReportItem& item)
{
    return item.type != kItemUserText;
}

// Every item that needs a catalogue entry has one (write() refuses the others).
ImageWriter record(const ReportItem& item, std::uint32_t& textIndex)
{
    ImageWriter w;
    item.writeRecordPosition(w);
    // The format field is kFormatBytes wide, the 24 bytes from offset 6 to the kind at 30, and
    // keeps at most 23 characters plus its terminator.
    w.writeFixedText(std::string_view(item.format).substr(0, kFormatBytes - 1), kFormatBytes);
    std::uint32_t first = deviceKey(item.dataRegister);
    std::uint32_t second = referenceKey(item);
    std::uint32_t kind = kKindText;
    // Description and user-text items send the index of their text in the string area instead of a
    // key and keep kind kKindText; textIndex counts them in sent order, which is also the order of
    // the strings written later.
    if (carriesText(item))
        first = textIndex++;
    else
        kind = kindOf(item, *ItemSample::entryOf(item.dataRegister));
    // For an offset value the reference key goes in the first slot and the data key in the second;
    // itemOf swaps them back.
    if (kind == kKindOffsetValue)
        std::swap(first, second);
    w.writeU32(kind);
    w.writeU32(first);
    w.writeU32(second);
    w.writeU16(static_cast<std::uint16_t>(item.printCondition));
    // Zero padding fills the record to kRecord bytes after the kind, the two keys and the print
    // condition at offsets 30, 34, 38 and 42.
    w.writeFixedText({}, kRecord - w.size());
    return w;
}

ImageWriter headerRecord(const CReport& report)
{
    ImageWriter w;
    w.writeU16(1);
    w.writeFixedText({}, 3);
    // Lines per page lands at byte 5 and width at byte 6, each cut to one byte; read takes them
    // back from there.
    w.writeU8(static_cast<std::uint8_t>(report.linesPerPage));
    w.writeU8(static_cast<std::uint8_t>(report.width));
    w.writeFixedText({}, kRecord - w.size());
    return w;
}

// The items as sent: the form-feed item last when the flag asks for it.
std::vector<const ReportItem*> sentItems(const CReport& report, ReportItem& formFeed)
{
    std::vector<const ReportItem*> items;
    for (const std::unique_ptr<ReportItem>& item : report.items())
        items.push_back(item.get());
    // The form-feed item goes only on a non-empty list, at the last item's line and the last
    // column of the page width; read drops it again by finding a form feed in the last user text.
    if (report.endWithFormFeed && report.sendsFormFeed() && !items.empty()) {
        formFeed.type = kItemUserText;
        formFeed.text = std::string(1, kFormFeed);
        formFeed.line = items.back()->line;
        formFeed.column = report.width - 1;
        items.push_back(&formFeed);
    }
    return items;
}

std::size_t sizeOf(const std::vector<const ReportItem*>& items)
{
    // Header record, item records, terminating record and trailing zero byte, plus each text and
    // its terminator: two items, one a user text "AB", give 50 + 100 + 50 + 1 + 3 = 204.
    std::size_t size = kRecord + kRecord * items.size() + kRecord + 1;
    for (const ReportItem* item : items)
        size += carriesText(*item) ? sentText(*item).size() + 1 : 0;
    return size;
}

std::uint32_t bigEndian32(const std::uint8_t* at)
{
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

std::uint16_t bigEndian16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

std::string cString(const std::uint8_t* at, std::size_t limit)
{
    std::size_t length = 0;
    while (length < limit && at[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char*>(at), length);
}

// The element index back to the document's count from 1.
std::uint32_t documentKey(std::uint32_t key)
{
    const catalog::CodeDescriptor* entry = ItemSample::entryOf(key);
    return entry && entry->instanceCount != 0 ? key + 1 : key;
}

std::unique_ptr<ReportItem> itemOf(const CReport& report, const std::uint8_t* r)
{
    std::unique_ptr<ReportItem> item = report.makeItem();
    item->readRecordPosition(r);
    item->format = cString(r + kFormatAt, ItemFormat::kMaxLength);
    const std::uint32_t kind = bigEndian32(r + kKindAt);
    std::uint32_t first = bigEndian32(r + 34);
    std::uint32_t second = bigEndian32(r + 38);
    if (kind == kKindOffsetValue)
        std::swap(first, second);
    item->dataRegister = first;
    item->printCondition = bigEndian16(r + 42);
    const catalog::CodeDescriptor* reference = ItemSample::entryOf(second);
    item->referenceRegister = reference && reference->instanceCount > 1 ? second + 1 : second;
    item->offsetFlag = kind == kKindOffsetValue ? 1 : 0;
    item->text.clear();
    // Kinds not listed here, kKindText among them, become user-text items whose text comes later
    // from the string area.
    switch (kind) {
    case kKindOffsetValue:
    case kKindRunValue:
    case kKindValue:
        item->type = kItemDataValue;
        item->dataRegister = documentKey(first);
        // refresh without a reset rebuilds the shown text, keeping a received format that still
        // checks against the entry.
        ItemSample::refresh(*item, false);
        break;
    case kKindOption:
        item->type = kItemDataOption;
        item->dataRegister = documentKey(first);
        ItemSample::refresh(*item, false);
        break;
    case kKindDescription: {
        item->type = kItemDataDescription;
        const catalog::CodeDescriptor* entry = ItemSample::entryOf(first);
        // The text comes from the catalogue, and this item's string in the string area is skipped
        // below.
        item->text = entry ? std::string(entry->description) : std::string();
        break;
    }
    default:
        item->type = kItemUserText;
        break;
    }
    return item;
}

} // namespace

std::uint32_t deviceKey(std::uint32_t key)
{
    const catalog::CodeDescriptor* entry = ItemSample::entryOf(key);
    // Only a key whose entry has instances and whose element is nonzero is shifted down by one;
    // any other key passes unchanged.
    return entry && entry->instanceCount != 0 && catalog::elementOfKey(key) != 0 ? key - 1 : key;
}

std::size_t sizeBeforeCrc(const CReport& report)
{
    ReportItem formFeed;
    return sizeOf(sentItems(report, formFeed));
}

const ReportItem* itemWithoutEntry(const CReport& report)
{
    for (const std::unique_ptr<ReportItem>& item : report.items()) {
        if (needsEntry(*item) && !ItemSample::entryOf(item->dataRegister))
            return item.get();
    }
    return nullptr;
}

ImageResult write(const CReport& report, Progress& progress)
{
    // The controller reads such an item as the end of the list and would drop every
    // item after it without a word.
    if (const ReportItem* item = itemWithoutEntry(report))
        return {ImageResult::Status::Refused, {},
                format("The item at Line %d, Col %d has no data register: choose one before sending.",
                       item->line + 1, item->column + 1)};
    ReportItem formFeed;
    const std::vector<const ReportItem*> items = sentItems(report, formFeed);
    progress.setRange(0, static_cast<int>(sizeOf(items)));
    SteppedWriter out(progress);
    const ImageResult cancelled{ImageResult::Status::Cancelled, {}, {}};
    if (!out.add(headerRecord(report)))
        return cancelled;
    std::uint32_t textIndex = 0;
    for (const ReportItem* item : items) {
        if (!out.add(record(*item, textIndex)))
            return cancelled;
    }
    ImageWriter tail;
    tail.writeFixedText({}, kRecord);
    if (!out.add(tail))
        return cancelled;
    for (const ReportItem* item : items) {
        if (!carriesText(*item))
            continue;
        ImageWriter text;
        text.writeFixedText(sentText(*item), sentText(*item).size() + 1);
        if (!out.add(text))
            return cancelled;
    }
    // The trailing zero byte is added directly, so it takes its own progress step.
    out.bytes().push_back(0);
    progress.step();
    ImageWriter crc;
    // The CRC covers every byte before it and lies outside the progress range.
    crc.writeU32(Crc32::of(out.bytes()));
    out.bytes().insert(out.bytes().end(), crc.bytes().begin(), crc.bytes().end());
    return {ImageResult::Status::Made, std::move(out.bytes()), {}};
}

std::string read(std::span<const std::uint8_t> image, CReport& report)
{
    // Fewer than four bytes, or a CRC mismatch, is refused with the report's own CRC message.
    if (image.size() < kCrcBytes || !ImageReader::hasValidCrc(image))
        return report.crcFailure();
    const std::span<const std::uint8_t> data = image.first(image.size() - kCrcBytes);
    // At least the header record must be there, since the page settings come from its bytes 5 and
    // 6.
    if (data.size() < kRecord)
        return shortImage(report);
    CReport::Items items;
    std::size_t at = kRecord;
    for (;; at += kRecord) {
        // A list that runs past the data without a zero-kind record is a short image.
        if (at + kRecord > data.size())
            return shortImage(report);
        if (bigEndian32(&data[at + kKindAt]) == 0)
            break;
        items.push_back(itemOf(report, &data[at]));
    }
    // Strings start after the terminating record; each text-carrying item consumes one
    // zero-terminated string, in record order.
    std::size_t strings = at + kRecord;
    for (const std::unique_ptr<ReportItem>& item : items) {
        if (!carriesText(*item))
            continue;
        // The min keeps the search start within the data when the strings reach exactly its end.
        const auto end = std::find(data.begin() + static_cast<std::ptrdiff_t>(std::min(strings, data.size())),
                                   data.end(), std::uint8_t{0});
        if (end == data.end())
            return shortStrings(report);
        const std::size_t stop = static_cast<std::size_t>(end - data.begin());
        // Description items skip their string, keeping the catalogue text set in itemOf.
        if (item->type == kItemUserText)
            item->text.assign(reinterpret_cast<const char*>(&data[strings]), stop - strings);
        strings = stop + 1;
    }
    // A last user-text item holding a form feed is the one write appends, so it is dropped and the
    // flag set instead.
    const bool formFeed = !items.empty() && items.back()->type == kItemUserText &&
                          items.back()->text.find(kFormFeed) != std::string::npos;
    if (formFeed)
        items.pop_back();
    report.endWithFormFeed = formFeed ? 1 : 0;
    report.linesPerPage = data[5];
    report.width = data[6];
    report.replaceItems(std::move(items));
    report.recomputeView();
    return {};
}

} // namespace rt::ReportImage
