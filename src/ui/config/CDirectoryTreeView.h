#pragma once
// The left pane of a configuration frame: the folder tree. Choosing a folder
// makes it the document's selected folder and tells the other views.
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

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void documentChanged();
    void folderChosen(const QModelIndex& current);

    CrigTenderDoc& m_document;
    FolderTreeModel* m_model;
    QPointer<QWidget> m_partner;
    int m_observer = 0;
};

} // namespace rt::ui
