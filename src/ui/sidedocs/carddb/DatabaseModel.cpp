/*
 * Reads every cell straight from the database when asked. Rows are record indices plus one empty
 * row at the end, and kFieldOfColumn maps each column to a record field. The model keeps no
 * counts, so refresh must follow any change to the database.
 */
#include "ui/sidedocs/carddb/DatabaseModel.h"

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardRecord.h"
#include "sidedocs/carddb/CardText.h"
#include "sidedocs/carddb/HidCode.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

using carddb::CardRecord;

constexpr const char* kHeaders[] = {"ID Number", "HID #", "PIN", "Field #1", "Field #2", "Field #3"};
// Which record field each column shows; the HID column decodes field 0.
constexpr int kFieldOfColumn[] = {CardRecord::kIdField, CardRecord::kIdField, CardRecord::kPinField, 1, 2, 3};

} // namespace

DatabaseModel::DatabaseModel(const carddb::CDatabase& database, QObject* parent)
    : QAbstractTableModel(parent), m_database(database)
{
}

int DatabaseModel::rowCount(const QModelIndex& parent) const
{
    // With 3 records there are 4 rows: rows 0 to 2 are records and row 3 is the empty row.
    return parent.isValid() ? 0 : emptyRow() + 1;
}

int DatabaseModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

int DatabaseModel::emptyRow() const
{
    return static_cast<int>(m_database.size());
}

QString DatabaseModel::cellText(int row, int column) const
{
    // The empty row and out-of-range cells give an empty string.
    if (row < 0 || row >= emptyRow() || column < 0 || column >= kColumnCount)
        return {};
    const std::string field = CardRecord::field(m_database.record(static_cast<std::size_t>(row)), kFieldOfColumn[column]);
    // The HID column shows only the card number decoded from the ID field.
    if (column == kHid)
        return QString::number(carddb::HidCode::decode(field).card);
    return toQt(carddb::CardText::shown(field));
}

QVariant DatabaseModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return cellText(index.row(), index.column());
}

QVariant DatabaseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kHeaders[section]);
}

void DatabaseModel::refresh()
{
    // A reset with nothing in between makes views query every row again and drops the selection.
    beginResetModel();
    endResetModel();
}

} // namespace rt::ui
