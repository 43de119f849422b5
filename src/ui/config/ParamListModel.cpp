/*
 * Table model over the code entries of the document's selected folder. refill walks the document's
 * entry chain from that folder's first entry and caches the pointers in m_rows; the document keeps
 * ownership, so the rows stay meaningful only until the next refill. data answers display and
 * tooltip text per column, plus custom roles for the entry pointer, its known flag and its
 * changed-since-baseline flag. entryChanged maps an edited entry back to its row and repaints that
 * row.
 */
#include "ui/config/ParamListModel.h"

#include "catalog/Catalogue.h"
#include "config/CrigTenderDoc.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

// Indexed by the Column enum; the fourth heading appears only while the security level is shown.
const char* const kHeadings[] = {"ID  Description", "Value", "Comments", "Sec. Lvl"};
constexpr char kReadOnly[] = "Read Only";
constexpr char kNoComment[] = " ";
constexpr char kNoLevel[] = "N/A";

} // namespace

ParamListModel::ParamListModel(CrigTenderDoc& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document)
{
}

void ParamListModel::refill(bool showSecurityLevel)
{
    // The reset bracket makes views drop their indexes, which matters because the row set and the
    // column count can both change here.
    beginResetModel();
    m_showSecurityLevel = showSecurityLevel;
    m_rows.clear();
    // A folder runs until the chain ends or the next folder (or recipe) starts.
    for (CodeEntry* entry = m_document.firstEntry(m_document.selectedFolder()); entry != nullptr;) {
        m_rows.push_back(entry);
        entry = entry->next;
        // The first entry is pushed before this check, so its own position 0 does not end the
        // walk; the next entry with position 0 is the start of another folder.
        if (entry != nullptr && entry->position == 0)
            break;
    }
    endResetModel();
}

void ParamListModel::entryChanged(const CodeEntry& entry)
{
    // An entry outside the current folder gives -1, so edits elsewhere emit nothing.
    const int row = rowOf(entry);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

CodeEntry* ParamListModel::entryAt(int row) const
{
    // A row out of range gives nullptr, which data turns into an empty answer.
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)] : nullptr;
}

int ParamListModel::rowOf(const CodeEntry& entry) const
{
    // A linear scan compares addresses, so each lookup costs one pass over the rows.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row] == &entry)
            return static_cast<int>(row);
    }
    return -1;
}

QString ParamListModel::valueText(const CrigTenderDoc& document, const CodeEntry& entry)
{
    return toQt(document.EntryDisplayText(entry));
}

QString ParamListModel::commentText(const CodeEntry& entry)
{
    return QString::fromLatin1(catalog::IsReadOnly(*entry.descriptor) ? kReadOnly : kNoComment);
}

QString ParamListModel::securityText(const CrigTenderDoc& document, const CodeEntry& entry)
{
    const int level = document.SecurityLevel(entry);
    return level == 0 ? QString::fromLatin1(kNoLevel) : QString::number(level);
}

int ParamListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ParamListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // This gives four columns with the security level and three without it, because CommentsColumn
    // is 2.
    return m_showSecurityLevel ? SecurityColumn + 1 : CommentsColumn + 1;
}

QVariant ParamListModel::data(const QModelIndex& index, int role) const
{
    const CodeEntry* entry = entryAt(index.row());
    // The column check hides the security column's data while the option is off.
    if (entry == nullptr || index.column() >= columnCount())
        return {};
    if (role == kEntryRole)
        return QVariant::fromValue(static_cast<void*>(const_cast<CodeEntry*>(entry)));
    if (role == kKnownRole)
        return entry->known != 0;
    if (role == kChangedRole)
        return m_document.IsChangedSinceBaseline(*entry);
    // Tooltips carry the same text as the cell, so a truncated value can still be read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case DescriptionColumn:
        return toQt(std::string(entry->descriptor->description));
    case ValueColumn:
        return valueText(m_document, *entry);
    case CommentsColumn:
        return commentText(*entry);
    case SecurityColumn:
        return securityText(m_document, *entry);
    default:
        return {};
    }
}

QVariant ParamListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other orientations, other roles and sections beyond the visible columns go to the base
    // class, which also keeps the kHeadings index in range.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kHeadings[section]);
}

} // namespace rt::ui
