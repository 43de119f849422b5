/*
 * Carries out the report editor's changes to the document: new items, the clipboard's private byte
 * format and plain text, cut, and drops of dragged items. Every path that adds an item goes
 * through place, which sets the cell, hands ownership to the report and marks it modified. Paste
 * and text drop share itemOf, which prefers the private format and falls back to plain text.
 */
#include "sidedocs/report/ReportEditing.h"

#include <algorithm>

#include "sidedocs/report/CReport.h"
#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"

namespace rt::ReportEditing {

namespace {

constexpr const char* kOriginTaken =
    "Cannot paste over existing item- there is already an item at view origin (top-left).";

ReportItem& place(CReport& report, std::unique_ptr<ReportItem> item, GridCell cell)
{
    item->line = cell.line;
    item->column = cell.column;
    ReportItem& placed = report.insertItem(std::move(item));
    report.modified = true;
    return placed;
}

std::unique_ptr<ReportItem> itemOf(const CReport& report, const ClipboardContent& content)
{
    // Private bytes that fail to decode, such as another report class's, fall through to the plain
    // text when there is some.
    if (content.privateItem) {
        if (std::unique_ptr<ReportItem> item = decode(report, *content.privateItem))
            return item;
    }
    if (!content.text)
        return nullptr;
    std::unique_ptr<ReportItem> item = report.makeItem();
    item->text = textOfPlain(*content.text);
    return item;
}

} // namespace

ReportItem& insertNew(CReport& report, GridCell cell)
{
    return place(report, report.makeItem(), cell);
}

bool newItemCancelled(CReport& report, ReportItem& item)
{
    // An item alone on its cell stays; it is removed only when another item has the same line and
    // column, and true means it was removed.
    const bool shared = std::any_of(report.items().begin(), report.items().end(), [&item](const auto& other) {
        return other.get() != &item && other->line == item.line && other->column == item.column;
    });
    return shared && report.removeItem(&item) != nullptr;
}

std::vector<std::uint8_t> encode(const ReportItem& item)
{
    ArchiveWriter writer;
    writer.writeClassTag(item.className());
    item.writeBody(writer);
    // The text is written again after the body, and decode takes the item's text from this
    // trailing string rather than from the body's fixed-size field.
    writer.writeString(item.text);
    return writer.bytes();
}

std::unique_ptr<ReportItem> decode(const CReport& report, std::span<const std::uint8_t> bytes)
{
    ArchiveReader reader(bytes);
    std::string className;
    std::unique_ptr<ReportItem> item = report.makeItem();
    std::string text;
    // Any read that fails, or a class tag other than the report's item class, yields nothing
    // rather than a partly read item.
    if (!reader.readClassTag(className) || className != item->className() || !item->readBody(reader) ||
        !reader.readString(text))
        return nullptr;
    item->text = text;
    return item;
}

std::string textOfPlain(const std::string& text)
{
    std::string result = text;
    // Line breaks become blanks so the text stays on one line: "a\r\nb" gives "a  b".
    std::replace_if(result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // A zero byte would end the text in every file the item goes to.
    result.erase(std::find(result.begin(), result.end(), '\0'), result.end());
    return result;
}

PasteResult pasteAtOrigin(CReport& report, GridCell origin, const ClipboardContent& content)
{
    // An occupied origin gives the refusal message and no item, and the report is not touched.
    if (report.findItemAt(origin.line, origin.column))
        return {nullptr, kOriginTaken};
    return pasteAt(report, origin, content);
}

PasteResult pasteAt(CReport& report, GridCell cell, const ClipboardContent& content)
{
    std::unique_ptr<ReportItem> item = itemOf(report, content);
    // Nothing usable on the clipboard gives an empty result: no item and no refusal message.
    if (!item)
        return {};
    return {&place(report, std::move(item), cell), {}};
}

ReportItem* cut(CReport& report, ReportItem& item)
{
    const auto& items = report.items();
    const auto at = std::find_if(items.begin(), items.end(), [&item](const auto& other) { return other.get() == &item; });
    if (at == items.end())
        return nullptr;
    // The index is taken before removal; afterwards the same index names the item that followed,
    // or wraps to the first when the cut item was last: cutting B from A, B, C gives C, cutting C
    // gives A.
    const std::size_t index = static_cast<std::size_t>(at - items.begin());
    report.removeItem(&item);
    report.modified = true;
    if (items.empty())
        return nullptr;
    return items[index < items.size() ? index : 0].get();
}

ReportItem* drop(CReport& report, std::unique_ptr<ReportItem>& dragged, GridCell cell, bool copy)
{
    // Outside the grid the dragged item goes back at the cell it still holds, so it is not lost.
    if (!ReportGrid::inside(report, cell)) {
        report.insertItem(std::move(dragged));
        return nullptr;
    }
    if (copy) {
        // For a copy the original returns unchanged at its old cell and only the clone is placed
        // at the drop cell.
        std::unique_ptr<ReportItem> made = dragged->clone();
        report.insertItem(std::move(dragged));
        return &place(report, std::move(made), cell);
    }
    return &place(report, std::move(dragged), cell);
}

ReportItem* dropText(CReport& report, const std::string& text, GridCell cell)
{
    if (!ReportGrid::inside(report, cell))
        return nullptr;
    return pasteAt(report, cell, ClipboardContent{std::nullopt, text}).item;
}

} // namespace rt::ReportEditing
