#pragma once
// One item of a display definition: a report item that is drawn in one of the
// display's three fonts, normal or in reverse video. Its image record places it by
// pixels (baseline row, left column) instead of by line and column.
#include <cstdint>
#include <memory>

#include "sidedocs/report/ReportItem.h"

namespace rt {

class DisplayItem : public ReportItem {
public:
    static constexpr const char* kClassName = "DisplayItem";
    static constexpr std::size_t kBodyBytes = ReportItem::kBodyBytes + 8;
    static constexpr std::int32_t kNormal = 3;
    static constexpr std::int32_t kReverseVideo = 48;
    // The controller's pixels per grid line and column.
    static constexpr int kPixelsPerLine = 8;
    static constexpr int kPixelsPerColumn = 6;

    DisplayItem() = default;

    std::unique_ptr<ReportItem> clone() const override;
    const char* className() const override { return kClassName; }
    void writeBody(ArchiveWriter& writer) const override;
    bool readBody(ArchiveReader& reader) override;
    void writeRecordPosition(ByteWriter& writer) const override;
    void readRecordPosition(const std::uint8_t* record) override;

    // "Display in Reverse Video" is checked above the normal attribute and stores 48.
    bool reverseVideo() const { return attribute > kNormal; }
    static std::int32_t attributeFor(bool reverse) { return reverse ? kReverseVideo : kNormal; }

    std::int32_t font = 0; // 0..2, see displayFontText
    std::int32_t attribute = kNormal;

protected:
    DisplayItem(const DisplayItem&) = default;
    DisplayItem& operator=(const DisplayItem&) = default;
};

// The fonts as "Edit Display Item" lists them (with their trailing blanks).
constexpr int kDisplayFontCount = 3;
const char* displayFontText(int font);
// A stored font index as one the display can draw (a file may hold any number).
int drawableFont(std::int32_t font);

} // namespace rt
