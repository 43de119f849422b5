#pragma once
// Headings and starting widths of a result table's columns, given as data.
#include <span>

class QTreeWidget;

namespace rt::ui {

// One heading and width per column; the table gets as many columns as headings.
void setTableColumns(QTreeWidget* table, std::span<const char* const> headings, std::span<const int> widths);

} // namespace rt::ui
