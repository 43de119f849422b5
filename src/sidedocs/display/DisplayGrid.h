#pragma once
// The display editor's geometry: the grid drawn at a zoom factor, and an item's
// rectangle with its baseline on the lower edge of its line, in its own font's
// character width and text height.
#include "sidedocs/report/ReportGrid.h"

namespace rt {

class ReportItem;

namespace DisplayGrid {

constexpr int kZoom = 2;
// Pixels added on every side of an item's rectangle.
constexpr int kItemMargin = 2;

// `cell` is the grid's cell (font 0); `itemFont` the character width and text height
// of the item's own font.
GridRect itemRect(const ReportItem& item, CellSize cell, CellSize itemFont, int zoom, int scrollX, int scrollY);

} // namespace DisplayGrid
} // namespace rt
