/*
 * Shows the card database in a table with whole-row, single selection and no in-place editing.
 * Edits and deletes leave only as the editRequested and deleteRequested signals. Column widths are
 * recomputed from fixed fractions whenever the view resizes. Find opens CSearchDlg, whose notices
 * drive a SearchWalk over the records' shown text. A found record is selected and scrolled into
 * view.
 */
#include "ui/sidedocs/carddb/CDatabaseView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardText.h"
#include "ui/sidedocs/carddb/DatabaseModel.h"

namespace rt::ui {
namespace {

// Each column's share of the width, as a fraction; the last takes the rest.
struct ColumnShare {
    int numerator;
    int denominator;
};
// Five shares cover six columns, and the sixth stretches. In a viewport 800 wide, column 0 gets
// 80, columns 1 and 2 get 50 each, and columns 3 and 4 get 200 each. The last column fills the
// remaining 220.
constexpr ColumnShare kShares[] = {{1, 10}, {1, 16}, {1, 16}, {1, 4}, {1, 4}};

} // namespace

CDatabaseView::CDatabaseView(const carddb::CDatabase& database, const Platform& platform, QWidget* parent)
    : QTableView(parent), m_database(database), m_platform(platform), m_model(new DatabaseModel(database, this))
{
    setObjectName(QStringLiteral("CDatabaseView"));
    setModel(m_model);
    setFont(QFont(QString::fromLatin1(kFontFace)));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights and column widths keep thousands of rows as cheap as a few.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit editRequested(index.row()); });
    // Called here so the widths exist before any resize event.
    fitColumns();
}

void CDatabaseView::fitColumns()
{
    // Integer division truncates: at 805 wide, a 1/16 column gets 50.
    const int width = viewport()->width();
    for (int column = 0; column < static_cast<int>(std::size(kShares)); ++column)
        setColumnWidth(column, width * kShares[column].numerator / kShares[column].denominator);
}

void CDatabaseView::resizeEvent(QResizeEvent* event)
{
    // The base class runs first so that the viewport already has its new width.
    QTableView::resizeEvent(event);
    fitColumns();
}

std::optional<int> CDatabaseView::selectedRow() const
{
    // With single selection at most one row is selected; the first entry is taken.
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.front().row();
}

void CDatabaseView::selectRecordRow(int row)
{
    // An invalid index means the row lies outside 0 to emptyRow, so it is ignored. The empty row
    // itself can be selected.
    const QModelIndex index = m_model->index(row, DatabaseModel::kId);
    if (!index.isValid())
        return;
    selectRow(row);
    setCurrentIndex(index);
    scrollTo(index);
}

void CDatabaseView::refresh(std::optional<int> select)
{
    // The model reset drops the selection, which is why `select` is applied after it.
    m_model->refresh();
    if (select)
        selectRecordRow(*select);
}

CSearchDlg* CDatabaseView::showFind()
{
    // m_search is a QPointer, so it turns null once the dialog is destroyed.
    return CSearchDlg::showFor(m_search, this, &CDatabaseView::searchNotice);
}

void CDatabaseView::searchNotice(SearchNotice notice)
{
    // A Created notice starts no search, and a null m_search leaves no settings to read.
    if (notice == SearchNotice::Created || !m_search)
        return;
    const std::optional<int> current = selectedRow();
    // The empty row is not a record, so a selection there is passed to the walk as no selection.
    const std::optional<std::size_t> selected =
        current && *current < m_model->emptyRow() ? std::optional<std::size_t>(*current) : std::nullopt;
    const auto rowText = [this](std::size_t row) { return carddb::CardText::shown(m_database.record(row)); };
    const std::optional<std::size_t> found =
        m_walk.run(notice, m_search->settings(), m_database.size(), rowText, selected, m_platform.prompt);
    if (!found)
        return;
    // The walk returns a record index, which is also its row.
    selectRecordRow(static_cast<int>(*found));
    setFocus();
}

void CDatabaseView::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeated keys skip the Enter and "." handling, so holding either key acts only once,
    // while held arrow keys still move.
    if (event->isAutoRepeat()) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter without a selection does nothing.
        if (const std::optional<int> row = selectedRow())
            emit editRequested(*row);
        return;
    }
    if (event->key() == Qt::Key_Period) {
        // The signal carries no row; the receiver reads the selection itself.
        emit deleteRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace rt::ui
