#pragma once
// The card list: six columns whose widths keep their shares of the window, one
// row per record and the empty row for adding one. Enter or a double click asks
// to edit the row, "." asks to delete it; Find searches the record texts as the
// search dialog asks.
#include <QPointer>
#include <QTableView>
#include <optional>

#include "platform/Platform.h"
#include "ui/sidedocs/CSearchDlg.h"

namespace rt::carddb {
class CDatabase;
}

namespace rt::ui {

class DatabaseModel;

class CDatabaseView : public QTableView {
    Q_OBJECT
public:
    static constexpr char kFontFace[] = "KRV Bold";

    CDatabaseView(const carddb::CDatabase& database, const Platform& platform, QWidget* parent = nullptr);

    DatabaseModel* databaseModel() const { return m_model; }
    // The selected row (the empty row included), if any.
    std::optional<int> selectedRow() const;
    void selectRecordRow(int row);
    // After the records changed: the list again, with `select` selected.
    void refresh(std::optional<int> select);

    CSearchDlg* showFind();
    CSearchDlg* searchDialog() const { return m_search; }
    void searchNotice(SearchNotice notice);

signals:
    void editRequested(int row);
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    const carddb::CDatabase& m_database;
    Platform m_platform;
    DatabaseModel* m_model;
    QPointer<CSearchDlg> m_search;
    SearchWalk m_walk;
};

} // namespace rt::ui
