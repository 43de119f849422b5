/*
 * Converts between view pixels and report cells: cellAt maps a point to a 0-based cell, inside
 * tests it against the report's view size, and the rectangle helpers scale cells to pixels held in
 * range by pixels().
 */
#include "sidedocs/report/ReportGrid.h"

#include <algorithm>

#include "sidedocs/report/CReport.h"
#include "util/Format.h"

namespace rt::ReportGrid {

namespace {

// Integer division that rounds toward minus infinity, so a point left of or above the
// grid is never taken for its first cell.
int floorDivide(int value, int divisor)
{
    const int quotient = value / divisor;
    // Truncating division would put x = -1 in column 0; here -1 divided by 12 gives -1, which
    // inside rejects.
    return (value % divisor != 0 && ((value < 0) != (divisor < 0))) ? quotient - 1 : quotient;
}

} // namespace

int pixels(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, -kPixelLimit, kPixelLimit));
}

GridCell cellAt(int x, int y, int scrollX, int scrollY, CellSize cell, int zoom)
{
    // A zero or negative size or zoom gives {-1, -1}, a cell that inside never accepts.
    if (cell.width <= 0 || cell.height <= 0 || zoom <= 0)
        return {-1, -1};
    // Line comes from y and column from x: x 20 with no scroll, cell width 8 and zoom 2 is column
    // 1.
    return {floorDivide(y + scrollY, zoom * cell.height), floorDivide(x + scrollX, zoom * cell.width)};
}

bool inside(const CReport& report, GridCell cell)
{
    return cell.line >= 0 && cell.column >= 0 && cell.column < report.viewWidth() && cell.line < report.viewLines();
}

GridRect scrollArea(const CReport& report, CellSize cell, int zoom)
{
    return {0, 0, pixels(std::int64_t{report.viewWidth()} * cell.width * zoom),
            pixels(std::int64_t{report.viewLines()} * cell.height * zoom)};
}

GridRect itemRect(const ReportItem& item, CellSize cell, int scrollX, int scrollY)
{
    return {pixels(std::int64_t{item.column} * cell.width - scrollX),
            pixels(std::int64_t{item.line} * cell.height - scrollY),
            pixels(static_cast<std::int64_t>(item.text.size()) * cell.width + 2), cell.height + 2};
}

std::string statusText(GridCell cell)
{
    return format("Line: %3.3d  Col: %3.3d", cell.line + 1, cell.column + 1);
}

std::string contextMenuLabel(GridCell cell)
{
    return format("{Line %d, Col %d}", cell.line + 1, cell.column + 1);
}

} // namespace rt::ReportGrid
