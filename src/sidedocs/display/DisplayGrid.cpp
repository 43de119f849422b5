#include "sidedocs/display/DisplayGrid.h"

#include <cstdint>

#include "sidedocs/report/ReportItem.h"

namespace rt::DisplayGrid {

GridRect itemRect(const ReportItem& item, CellSize cell, CellSize itemFont, int zoom, int scrollX, int scrollY)
{
    // A file may place an item anywhere: the arithmetic is wide, the result held within int.
    const std::int64_t top = ((std::int64_t{item.line} + 1) * cell.height - itemFont.height) * zoom;
    const std::int64_t left = std::int64_t{item.column} * cell.width * zoom;
    const std::int64_t width = static_cast<std::int64_t>(item.text.size()) * itemFont.width * zoom;
    const std::int64_t height = std::int64_t{itemFont.height} * zoom;
    return {ReportGrid::pixels(left - kItemMargin - scrollX), ReportGrid::pixels(top - kItemMargin - scrollY),
            ReportGrid::pixels(width + 2 * kItemMargin), ReportGrid::pixels(height + 2 * kItemMargin)};
}

} // namespace rt::DisplayGrid
