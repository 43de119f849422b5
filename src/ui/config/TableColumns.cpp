/*
 * Sets a QTreeWidget's header labels from Latin-1 headings and gives the leading columns their
 * starting widths.
 */
#include "ui/config/TableColumns.h"

#include <QTreeWidget>

namespace rt::ui {

void setTableColumns(QTreeWidget* table, std::span<const char* const> headings, std::span<const int> widths)
{
    QStringList labels;
    for (const char* heading : headings)
        labels << QString::fromLatin1(heading);
    table->setHeaderLabels(labels);
    // Widths beyond the headings are ignored, and columns without a width keep the default.
    for (std::size_t column = 0; column < widths.size() && column < headings.size(); ++column)
        table->setColumnWidth(static_cast<int>(column), widths[column]);
    // Uniform row heights let the view skip measuring each row.
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
}

} // namespace rt::ui
