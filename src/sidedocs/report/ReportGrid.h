#pragma once
// The editor's cell arithmetic: which cell a point of the view is on, where an item's
// control goes, the scrollable size and the texts that name a cell. The display's
// editor passes its zoom factor.
#include <cstdint>
#include <string>

namespace rt {

class CReport;
class ReportItem;

struct GridCell {
    int line = 0;   // 0-based
    int column = 0; // 0-based
    bool operator==(const GridCell&) const = default;
};

struct CellSize {
    int width = 8;
    int height = 12;
};

struct GridRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const GridRect&) const = default;
};

namespace ReportGrid {

GridCell cellAt(int x, int y, int scrollX, int scrollY, CellSize cell, int zoom = 1);
// A pixel position or size from any numbers a file may hold: held within what a
// window system can place (and so far from int's limits when added up).
constexpr std::int64_t kPixelLimit = (1 << 24) - 1;
int pixels(std::int64_t value);
bool inside(const CReport& report, GridCell cell);
// The whole grid in pixels.
GridRect scrollArea(const CReport& report, CellSize cell, int zoom = 1);
// An item's control: at its cell less the scroll position, as wide as its text.
GridRect itemRect(const ReportItem& item, CellSize cell, int scrollX, int scrollY);

// "Line: %3.3d  Col: %3.3d" and "{Line %d, Col %d}", 1-based.
std::string statusText(GridCell cell);
std::string contextMenuLabel(GridCell cell);

} // namespace ReportGrid
} // namespace rt
