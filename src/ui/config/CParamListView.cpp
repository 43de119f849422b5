/*
 * Shows the selected folder's codes from ParamListModel in a branchless tree view, through the
 * ParamFilterModel proxy. The constructor registers a document observer and the destructor removes
 * it. Every notice calls refill, which rebuilds the model, reapplies the column widths and picks a
 * row. Column widths come from m_userWidths, which is loaded from the profile at start and written
 * back by columnResized. m_settingWidths marks resizes made by the code itself, so those are not
 * stored. Tab and Backtab on the view move focus to the tab partner when one is set.
 */
#include "ui/config/CParamListView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "config/CrigTenderDoc.h"
#include "ui/config/ParamListModel.h"
#include "ui/shell/ControllerFonts.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

// refill keeps the previous row only when the selected folder number is at least this. Below it,
// refill goes back to the top row.
constexpr int kFirstRecipeFolder = 13;

// Rows whose description holds the filter text (letter case ignored), and only
// known codes when asked.
class ParamFilterModel : public QSortFilterProxyModel {
public:
    explicit ParamFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
    {
        setFilterCaseSensitivity(Qt::CaseInsensitive);
        setFilterKeyColumn(ParamListModel::DescriptionColumn);
    }

    void setSwitches(bool knownOnly, bool changedOnly)
    {
        m_knownOnly = knownOnly;
        m_changedOnly = changedOnly;
        // invalidateFilter runs filterAcceptsRow again for every row. Without it, a change of the
        // switches alone would not change the rows shown.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // The role data is read from column 0 of the source row, so the switches judge whole rows.
        // The text test runs only after both switches pass.
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (m_knownOnly && !index.data(ParamListModel::kKnownRole).toBool())
            return false;
        if (m_changedOnly && !index.data(ParamListModel::kChangedRole).toBool())
            return false;
        return QSortFilterProxyModel::filterAcceptsRow(row, parent);
    }

private:
    bool m_knownOnly = false;
    bool m_changedOnly = false;
};

} // namespace

CParamListView::CParamListView(CrigTenderDoc& document, bool showSecurityLevel, QWidget* parent)
    : QWidget(parent), m_document(document), m_model(new ParamListModel(document, this)),
      m_proxy(new ParamFilterModel(this)), m_view(new QTreeView(this)), m_filter(new QLineEdit(this)),
      m_knownOnly(new QCheckBox(QStringLiteral("Known values only"), this)),
      m_changedOnly(new QCheckBox(QStringLiteral("Changed only"), this)), m_showSecurityLevel(showSecurityLevel)
{
    setObjectName(QStringLiteral("CParamListView"));
    m_proxy->setSourceModel(m_model);

    m_view->setObjectName(QStringLiteral("paramList"));
    m_view->setModel(m_proxy);
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setStretchLastSection(false);
    m_view->setFont(ControllerFonts::viewFont(ControllerFonts::View::ParamList));
    // The filter catches Tab keys in eventFilter before the tree view can use them to move between
    // items.
    m_view->installEventFilter(this);
    setFocusProxy(m_view);

    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setPlaceholderText(QStringLiteral("Filter by description"));
    m_filter->setClearButtonEnabled(true);
    m_knownOnly->setObjectName(QStringLiteral("knownOnly"));
    m_changedOnly->setObjectName(QStringLiteral("changedOnly"));
    m_changedOnly->setToolTip(QStringLiteral("Codes whose value differs from the last opened file or the last read"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_filter, 1);
    bar->addWidget(m_knownOnly);
    bar->addWidget(m_changedOnly);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);

    // A missing or zero width in the profile is not put in m_userWidths. Such a column gets its
    // computed width in applyColumnWidths instead.
    for (int column = 0; column < static_cast<int>(std::size(ParamListModel::kColumnWidths)); ++column) {
        const int width = m_document.platform().profile.getInt(kWidthSection, format(kWidthValue, column), 0);
        if (width > 0)
            m_userWidths[column] = width;
    }
    // sectionResized also fires for resizes made by the code. columnResized drops those while
    // m_settingWidths is set.
    connect(m_view->header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    connect(m_filter, &QLineEdit::textChanged, this, &CParamListView::filterChanged);
    connect(m_knownOnly, &QCheckBox::toggled, this, &CParamListView::filterChanged);
    connect(m_changedOnly, &QCheckBox::toggled, this, &CParamListView::filterChanged);
    connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            openRow(index.row());
    });

    // The observer is added after the folder is set. refill is then called once directly, so the
    // view is filled without waiting for a notice.
    m_document.setSelectedFolder(1);
    m_observer = m_document.addObserver([this] { refill(); });
    refill();
}

CParamListView::~CParamListView()
{
    // The observer id must be removed, or the document would call refill on a destroyed view.
    m_document.removeObserver(m_observer);
}

void CParamListView::refill()
{
    // The current row is read before the model changes. After the rebuild it is used only as a
    // number, not as an index.
    const int previous = selectedRow();
    m_view->setUpdatesEnabled(false);
    // The columns the refill makes or removes are not the user's resizing.
    m_settingWidths = true;
    m_model->refill(m_showSecurityLevel);
    m_settingWidths = false;
    applyColumnWidths();
    // With folder 15 selected and row 4 current, row 4 is selected again. In folder 2 the top row
    // is. If row 4 no longer exists, selectRow leaves the selection untouched.
    const bool keepRow = m_document.selectedFolder() >= kFirstRecipeFolder && previous >= 0;
    selectRow(keepRow ? previous : 0);
    m_view->setUpdatesEnabled(true);
}

void CParamListView::applyColumnWidths()
{
    m_settingWidths = true;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const auto given = m_userWidths.find(column);
        const int width = given != m_userWidths.end()
                              ? given->second
                              : std::max({ParamListModel::kColumnWidths[column], contentWidth(column),
                                          m_view->columnWidth(column)});
        m_view->setColumnWidth(column, width);
    }
    m_settingWidths = false;
}

int CParamListView::contentWidth(int column) const
{
    // The item view's public entry to the tree's own measure of the rows.
    const QAbstractItemView* rows = m_view;
    // The column is as wide as the larger of its widest row and its heading.
    return std::max(rows->sizeHintForColumn(column), m_view->header()->sectionSizeHint(column));
}

void CParamListView::columnResized(int column, int width)
{
    // A width of 0 is never stored, so it cannot replace a saved width.
    if (m_settingWidths || width <= 0)
        return;
    m_userWidths[column] = width;
    m_document.platform().profile.setInt(kWidthSection, format(kWidthValue, column), width);
}

QSize CParamListView::sizeHint() const
{
    // This adds two frame edges, the vertical scroll bar and every column's current width. A frame
    // of 1, a 16-pixel scroll bar and columns of 60, 200, 80 and 50 give 408.
    int width = 2 * m_view->frameWidth() + m_view->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_model->columnCount(); ++column)
        width += m_view->columnWidth(column);
    return {width, QWidget::sizeHint().height()};
}

void CParamListView::setShowSecurityLevel(bool show)
{
    m_showSecurityLevel = show;
    refill();
}

void CParamListView::entryChanged(const CodeEntry& entry)
{
    m_model->entryChanged(entry);
}

void CParamListView::filterChanged()
{
    // The cast relies on m_proxy always being created as a ParamFilterModel in the constructor.
    // The switches are set before the text, and each call filters again.
    static_cast<ParamFilterModel*>(m_proxy)->setSwitches(m_knownOnly->isChecked(), m_changedOnly->isChecked());
    m_proxy->setFilterFixedString(m_filter->text());
    // If filtering removed the current row, the first remaining row is selected. With no rows
    // left, selectRow does nothing.
    if (selectedRow() < 0)
        selectRow(0);
}

CodeEntry* CParamListView::entryAtRow(int row) const
{
    // The row number is in terms of the filtered view, so it is mapped back to the model's row
    // first. Row -1 or a row past the end gives an invalid index and so nullptr.
    const QModelIndex source = m_proxy->mapToSource(m_proxy->index(row, 0));
    return source.isValid() ? m_model->entryAt(source.row()) : nullptr;
}

CodeEntry* CParamListView::selectedEntry() const
{
    return entryAtRow(selectedRow());
}

int CParamListView::selectedRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CParamListView::selectRow(int row)
{
    const QModelIndex index = m_proxy->index(row, 0);
    if (!index.isValid())
        return;
    m_view->setCurrentIndex(index);
    // ClearAndSelect together with Rows replaces any earlier selection with the whole row, not
    // just column 0.
    m_view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

void CParamListView::openRow(int row)
{
    if (CodeEntry* entry = entryAtRow(row))
        emit editRequested(entry);
}

bool CParamListView::eventFilter(QObject* watched, QEvent* event)
{
    // m_partner is a QPointer, so a destroyed partner reads as null and the keys reach the view as
    // usual.
    if (watched == m_view && event->type() == QEvent::KeyPress && m_partner) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            m_partner->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Returning true consumes the key, so the view does not also act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rt::ui
