/*
 * Ties the folder tree to one document through a FolderTreeModel: when the current item changes,
 * the chosen folder is written into the document and every view is told, and a document observer
 * puts the tree back to its starting folder whenever the document reports that no folder is
 * selected. During a drag the row under an accepted drag is kept in a persistent index, drawn as
 * selected, and cleared on leave or drop, and the drop itself is ignored. The observer is added in
 * the constructor and removed in the destructor, so the document must outlive the view.
 */
#include "ui/config/CDirectoryTreeView.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QScrollBar>

#include "config/CrigTenderDoc.h"
#include "ui/config/FolderTreeModel.h"
#include "ui/shell/ControllerFonts.h"

namespace rt::ui {
namespace {

constexpr int kConfigurationFolder = 0;
constexpr int kFirstShownFolder = 1;

} // namespace

CDirectoryTreeView::CDirectoryTreeView(CrigTenderDoc& document, QWidget* parent)
    : QTreeView(parent), m_document(document), m_model(new FolderTreeModel(this))
{
    setObjectName(QStringLiteral("CDirectoryTreeView"));
    setModel(m_model);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setFont(ControllerFonts::viewFont(ControllerFonts::View::DirectoryTree));
    setDragEnabled(true);
    // Drop targets are whole folders, never the places between them.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragDropOverwriteMode(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::CopyAction);
    setAutoScroll(true);
    // currentChanged fires only when the index actually moves, which is why selectFolder calls
    // folderChosen itself when the same item is chosen again.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { folderChosen(current); });
    // The first call right after registering gives a fresh document its initial selection without
    // waiting for a change notification.
    m_observer = m_document.addObserver([this] { documentChanged(); });
    documentChanged();
}

CDirectoryTreeView::~CDirectoryTreeView()
{
    m_document.removeObserver(m_observer);
}

void CDirectoryTreeView::documentChanged()
{
    // A document that has just been made (or emptied) shows the first folder.
    if (m_document.selectedFolder() != CrigTenderDoc::kNoFolderSelected)
        return;
    // Collapsing first leaves folder 0's branch as the only one open, whatever was expanded
    // before.
    collapseAll();
    expand(m_model->indexOfFolder(kConfigurationFolder));
    scrollTo(m_model->indexOfFolder(kConfigurationFolder));
    // This goes through setCurrentIndex and folderChosen, so folder 1 becomes the document's
    // selected folder and the guard above returns on later notifications until the document again
    // reports no folder.
    selectFolder(kFirstShownFolder);
}

void CDirectoryTreeView::selectFolder(int folder)
{
    const QModelIndex index = m_model->indexOfFolder(folder);
    // A folder number the model has no row for leaves the current selection untouched.
    if (!index.isValid())
        return;
    if (index == currentIndex()) {
        // Choosing the same item again still has to land in the document.
        folderChosen(index);
        return;
    }
    setCurrentIndex(index);
}

QSize CDirectoryTreeView::sizeHint() const
{
    QSize hint = QTreeView::sizeHint();
    // The widest entry in the single column, plus both frame edges, plus room for the vertical
    // scroll bar, so names stay whole when the bar appears; the height is left as QTreeView
    // computes it.
    hint.setWidth(sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
    return hint;
}

int CDirectoryTreeView::currentFolder() const
{
    return FolderTreeModel::folderOf(currentIndex());
}

void CDirectoryTreeView::folderChosen(const QModelIndex& current)
{
    if (!current.isValid())
        return;
    m_document.setSelectedFolder(FolderTreeModel::folderOf(current));
    m_document.UpdateAllViews();
}

int CDirectoryTreeView::dropTargetFolder() const
{
    // The persistent index turns invalid if its row is removed mid-drag, which then reads as -1.
    return m_dropTarget.isValid() ? FolderTreeModel::folderOf(m_dropTarget) : -1;
}

void CDirectoryTreeView::setDropTarget(const QModelIndex& index)
{
    // Repainting only when the target changes avoids a viewport update on every mouse move over
    // the same row.
    if (index == m_dropTarget)
        return;
    m_dropTarget = index;
    viewport()->update();
}

void CDirectoryTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeView::dragMoveEvent(event);
    // The base class decides acceptance; when it refuses the position, the highlight is cleared
    // instead of following the cursor.
    setDropTarget(event->isAccepted() ? indexAt(event->position().toPoint()) : QModelIndex());
}

void CDirectoryTreeView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QTreeView::dragLeaveEvent(event);
    setDropTarget({});
}

void CDirectoryTreeView::dropEvent(QDropEvent* event)
{
    // Nothing is defined for a folder dropped on a tree: the drag just ends.
    stopAutoScroll();
    // The base dropEvent is skipped, so the view's dragging state and its auto-scroll are ended
    // here by hand.
    setState(NoState);
    setDropTarget({});
    // Ignoring the event tells the drag source that no drop took place.
    event->ignore();
}

void CDirectoryTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The drop target looks chosen while the drag is over it, as the selection does.
    if (index != m_dropTarget) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // Only a copy of the option is marked selected, so other rows are painted unchanged.
    QStyleOptionViewItem highlighted(option);
    highlighted.state |= QStyle::State_Selected;
    QTreeView::drawRow(painter, highlighted, index);
}

bool CDirectoryTreeView::focusNextPrevChild(bool next)
{
    // The QPointer reads as null once the partner is destroyed, so a deleted or hidden partner
    // falls back to the normal focus chain.
    if (m_partner && m_partner->isVisible()) {
        m_partner->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QTreeView::focusNextPrevChild(next);
}

} // namespace rt::ui
