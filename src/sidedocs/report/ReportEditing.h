#pragma once
// What the report editor does to the document, without a window: new items, the
// clipboard's private format and plain text, paste at the view origin or at a cell,
// cut, and drops of a dragged item. The view maps its events onto these.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sidedocs/report/ReportGrid.h"

namespace rt {

class CReport;
class ReportItem;

// What the clipboard or a drop offers: the private format, plain text, or both.
struct ClipboardContent {
    std::optional<std::vector<std::uint8_t>> privateItem;
    std::optional<std::string> text;
};

// A paste's outcome: the new item, or the message that refused it.
struct PasteResult {
    ReportItem* item = nullptr;
    std::string refusal;
};

namespace ReportEditing {

constexpr const char* kClipboardFormat = "RigTenderReportEntry";

// A new item at the cell, put in the document (which is modified): "Insert New Item"
// at line 1, column 1, and "Insert New Here".
ReportItem& insertNew(CReport& report, GridCell cell);
// The item dialog on a new item was cancelled: the item goes again when another
// item shares its cell. Whether it went.
bool newItemCancelled(CReport& report, ReportItem& item);

// The private format: every stored field and the whole text.
std::vector<std::uint8_t> encode(const ReportItem& item);
// An item of the report's class from the private format; nothing when it is not one.
std::unique_ptr<ReportItem> decode(const CReport& report, std::span<const std::uint8_t> bytes);
// Plain text as an item's text: every carriage return and line feed a blank, and
// nothing from a zero byte on.
std::string textOfPlain(const std::string& text);

// "&Paste": at the view origin, refused over an item there.
PasteResult pasteAtOrigin(CReport& report, GridCell origin, const ClipboardContent& content);
// "&Paste Here": at a clicked cell, without the occupancy check.
PasteResult pasteAt(CReport& report, GridCell cell, const ClipboardContent& content);
// Cut: the item leaves the document (modified); the item that takes the focus next.
ReportItem* cut(CReport& report, ReportItem& item);

// A drop on a cell: the dragged item moves there or a copy is made there; plain text
// makes a user-text item. Refused (nullptr) outside the grid. The dragged item is out
// of the document during the drag and comes back in any case.
ReportItem* drop(CReport& report, std::unique_ptr<ReportItem>& dragged, GridCell cell, bool copy);
ReportItem* dropText(CReport& report, const std::string& text, GridCell cell);

} // namespace ReportEditing
} // namespace rt
