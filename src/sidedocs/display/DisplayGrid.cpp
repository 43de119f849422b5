#include "sidedocs/display/DisplayGrid.h"

#include "sidedocs/report/ReportItem.h"

namespace rt::DisplayGrid {

GridRect itemRect(const ReportItem& item, CellSize cell, CellSize itemFont, int zoom, int scrollX, int scrollY)
{
    const int top = ((item.line + 1) * cell.height - itemFont.height) * zoom;
    const int left = item.column * cell.width * zoom;
    const int width = static_cast<int>(item.text.size()) * itemFont.width * zoom;
    const int height = itemFont.height * zoom;
    return {left - kItemMargin - scrollX, top - kItemMargin - scrollY, width + 2 * kItemMargin,
            height + 2 * kItemMargin};
}

} // namespace rt::DisplayGrid
