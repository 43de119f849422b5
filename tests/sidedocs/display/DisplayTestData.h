/*
 * Builds the display documents and images that the display tests compare against. addDisplayText
 * creates an item through the display's own makeItem, sets its grid place, text, font and
 * attribute, and inserts it. sampleDisplay is the two-item document the CLI and document tests
 * share. displayImageOf writes a display's controller image with a fake progress. displayItemAt
 * views a stored item as a DisplayItem again.
 */
#pragma once
// Display documents and images the display tests share.
#include <string>
#include <vector>

#include "sidedocs/display/CDisplay.h"
#include "sidedocs/report/ReportImage.h"
#include "support/FakePlatform.h"

namespace rt::test {

using Bytes = std::vector<std::uint8_t>;

inline DisplayItem& addDisplayText(CDisplay& display, int line, int column, const std::string& text, int font = 0,
                                   int attribute = DisplayItem::kNormal)
{
    auto item = display.makeItem();
    auto& shown = static_cast<DisplayItem&>(*item);
    shown.line = line;
    shown.column = column;
    shown.text = text;
    shown.font = font;
    shown.attribute = attribute;
    // The returned reference is the item as stored in the display, not the moved-from pointer.
    return static_cast<DisplayItem&>(display.insertItem(std::move(item)));
}

// A normal and a reverse-video text, the form-feed flag set (a display ignores it).
inline CDisplay sampleDisplay()
{
    CDisplay display;
    addDisplayText(display, 0, 0, "GROSS", 0);
    addDisplayText(display, 3, 8, "LOADING", 2, DisplayItem::kReverseVideo);
    return display;
}

inline Bytes displayImageOf(const CDisplay& display)
{
    FakeProgress progress;
    return ReportImage::write(display, progress).bytes;
}

// Takes a CReport so it also reads items of displays loaded back from files or images.
inline const DisplayItem& displayItemAt(const CReport& display, std::size_t index)
{
    return static_cast<const DisplayItem&>(*display.items().at(index));
}

} // namespace rt::test
