/*
 * A single-selection list with one row per line of the document, in the document's order. The view
 * holds a reference to the document, which must outlive it. refresh rebuilds every row from
 * scratch.
 */
#include "ui/sidedocs/equations/CEquationView.h"

#include "sidedocs/equations/CEquationDoc.h"
#include "ui/platform/FixedPitchFont.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

CEquationView::CEquationView(const equations::CEquationDoc& document, QWidget* parent)
    : QListWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("CEquationView"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(FixedPitchFont::font());
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit editRequested(); });
    // The initial fill selects nothing.
    refresh(std::nullopt);
}

void CEquationView::refresh(std::optional<std::size_t> select)
{
    clear();
    for (const equations::CEquation& line : m_document.lines())
        addItem(toQt(line.text));
    // After clear no row is selected, so a missing or out-of-range index leaves the list without a
    // selection.
    if (select && *select < m_document.size())
        setCurrentRow(static_cast<int>(*select));
}

std::optional<std::size_t> CEquationView::selectedLine() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Single selection means at most one item; its row equals the line index because rows are
    // added in line order.
    return static_cast<std::size_t>(row(selected.front()));
}

} // namespace rt::ui
