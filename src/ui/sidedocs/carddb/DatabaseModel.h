#pragma once
// The card list's rows, read from the database when shown: one row per record
// (ID, HID card number, PIN, fields 1 to 3) and an empty row after the last one
// for adding a record. Nothing is copied, so thousands of records cost nothing
// until they scroll into view.
#include <QAbstractTableModel>

namespace rt::carddb {
class CDatabase;
}

namespace rt::ui {

class DatabaseModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kId, kHid, kPin, kField1, kField2, kField3, kColumnCount };

    explicit DatabaseModel(const carddb::CDatabase& database, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row of the empty line after the last record.
    int emptyRow() const;
    // Every row again, after the records changed.
    void refresh();

private:
    QString cellText(int row, int column) const;

    const carddb::CDatabase& m_database;
};

} // namespace rt::ui
