#pragma once
// The left pane of a configuration frame: the folder tree. Choosing a folder
// makes it the document's selected folder and tells the other views. A folder
// dragged over it highlights the folder under the cursor as drop target and
// scrolls near the edges; dropping it has no effect.
#include <QPointer>
#include <QTreeView>

namespace rt {
class CrigTenderDoc;
}

namespace rt::ui {

class FolderTreeModel;

class CDirectoryTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit CDirectoryTreeView(CrigTenderDoc& document, QWidget* parent = nullptr);
    ~CDirectoryTreeView() override;

    FolderTreeModel* folderModel() const { return m_model; }
    // Tab moves the focus to this widget instead of along the window's chain.
    void setTabPartner(QWidget* partner) { m_partner = partner; }
    void selectFolder(int folder);
    int currentFolder() const;
    // Wide enough for every folder name beside its icon.
    QSize sizeHint() const override;
    // The folder highlighted under a drag passing over; -1 when none is.
    int dropTargetFolder() const;

protected:
    bool focusNextPrevChild(bool next) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void documentChanged();
    void folderChosen(const QModelIndex& current);
    void setDropTarget(const QModelIndex& index);

    CrigTenderDoc& m_document;
    FolderTreeModel* m_model;
    QPointer<QWidget> m_partner;
    QPersistentModelIndex m_dropTarget;
    int m_observer = 0;
};

} // namespace rt::ui
