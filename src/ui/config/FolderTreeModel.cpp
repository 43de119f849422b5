/*
 * Presents the catalog's flat folder numbers as a two-level tree. Folders 1 to 4 sit under folder
 * 0, folders after 13 sit under 13, and the rest are top level. Each index carries its folder
 * number as its internal id, so parent, data and flags need only parentFolder and the children map
 * built once from it. A drag carries the first dragged folder's number as four little-endian
 * bytes, and only top-level folders can be dragged.
 */
#include "ui/config/FolderTreeModel.h"

#include <QApplication>
#include <QIODevice>
#include <QMimeData>
#include <QStyle>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <vector>

#include "catalog/Folders.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

constexpr int kTopLevel = -1;
constexpr int kConfigurationFolder = 0;
constexpr int kLastConfigurationChild = 4;
constexpr int kRecipeParent = 13;

// Children in tree order, by parent folder; made once from parentFolder().
std::map<int, std::vector<int>> makeTree()
{
    std::map<int, std::vector<int>> tree;
    // Folders are added in rising order, so each child list is sorted and a row is the folder's
    // position among its siblings.
    for (int folder = 0; folder < catalog::kFolderCount; ++folder)
        tree[FolderTreeModel::parentFolder(folder)].push_back(folder);
    return tree;
}

const std::map<int, std::vector<int>>& tree()
{
    // The map is built on first use and only once, since the folder layout never changes at run
    // time.
    static const std::map<int, std::vector<int>> kTree = makeTree();
    return kTree;
}

} // namespace

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_parentIcon(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
      m_codesIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView))
{
}

int FolderTreeModel::parentFolder(int folder)
{
    if (folder > kConfigurationFolder && folder <= kLastConfigurationChild)
        return kConfigurationFolder;
    if (folder > kRecipeParent && folder < catalog::kFolderCount)
        return kRecipeParent;
    return kTopLevel;
}

const std::vector<int>& FolderTreeModel::childrenOf(int folder)
{
    // Folders without children share this empty list, so rowCount gives 0 for them.
    static const std::vector<int> kNone;
    const auto found = tree().find(folder);
    return found == tree().end() ? kNone : found->second;
}

QModelIndex FolderTreeModel::indexOfFolder(int folder) const
{
    // parent() passes kTopLevel here for a top-level folder, and this check turns it into the
    // invalid root index.
    if (folder < 0 || folder >= catalog::kFolderCount)
        return {};
    const std::vector<int>& siblings = childrenOf(parentFolder(folder));
    const auto at = std::find(siblings.begin(), siblings.end(), folder);
    return createIndex(static_cast<int>(at - siblings.begin()), 0, static_cast<quintptr>(folder));
}

int FolderTreeModel::folderOf(const QModelIndex& index)
{
    // The invalid root index maps to kTopLevel, whose children are the top-level folders.
    return index.isValid() ? static_cast<int>(index.internalId()) : kTopLevel;
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 exists. A child of any other column, or a negative row, gets no index.
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const std::vector<int>& children = childrenOf(folderOf(parent));
    if (row >= static_cast<int>(children.size()))
        return {};
    return createIndex(row, 0, static_cast<quintptr>(children[static_cast<std::size_t>(row)]));
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    return indexOfFolder(parentFolder(folderOf(child)));
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(childrenOf(folderOf(parent)).size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int folder = folderOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return toQt(std::string(catalog::folderInfo(folder)->name));
    case Qt::DecorationRole:
        // One icon for folders that hold others, one for those that hold codes.
        return rowCount(index) > 0 ? m_parentIcon : m_codesIcon;
    case kFolderRole:
        return folder;
    default:
        return {};
    }
}

Qt::ItemFlags FolderTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    // Only a top-level folder has a number the drag block defines.
    if (parentFolder(folderOf(index)) == kTopLevel)
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList FolderTreeModel::mimeTypes() const
{
    return {QString::fromLatin1(kDragFormat)};
}

bool FolderTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    return data != nullptr && data->hasFormat(QString::fromLatin1(kDragFormat));
}

bool FolderTreeModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&)
{
    return false;
}

QMimeData* FolderTreeModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    // Four zero bytes are made first, then overwritten with the folder number. Folder 13, for
    // example, becomes 0D 00 00 00.
    QByteArray block(4, '\0');
    // Only the first index is written, even when several are passed.
    qToLittleEndian<qint32>(folderOf(indexes.front()), block.data());
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kDragFormat), block);
    return data;
}

} // namespace rt::ui
