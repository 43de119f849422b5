#pragma once
// The fixed tree of folders into which a configuration's program codes are
// grouped: the four "CF" folders under "Configuration", the "SY" folders at the
// top, and "Recipe 1" to "Recipe 12" under "Recipe". Each item carries its
// folder number.
#include <QAbstractItemModel>
#include <QIcon>
#include <vector>

namespace rt::ui {

class FolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kFolderRole = Qt::UserRole + 1;
    // The private drag format: a 4-byte block holding a top-level folder's number.
    static constexpr char kDragFormat[] = "rackPilotData";

    explicit FolderTreeModel(QObject* parent = nullptr);

    // The folder above a folder, -1 for a top-level one (and outside 0 to 25).
    static int parentFolder(int folder);
    QModelIndex indexOfFolder(int folder) const;
    static int folderOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    // A folder dragged over the tree finds every folder a drop target, so that the
    // tree can show where it is; the drop itself does nothing.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    // The folders under a folder (-1: the top level), in tree order.
    static const std::vector<int>& childrenOf(int folder);

    // Made once: the style makes a new icon at every request, and a new icon
    // decodes its pictures again whenever a view measures or paints a row.
    QIcon m_parentIcon;
    QIcon m_codesIcon;
};

} // namespace rt::ui
