#pragma once
// The right pane of a configuration frame: the program codes of the selected
// folder with their values. Opening a row asks for that code to be edited. A
// filter box narrows the rows by description, and switches show known codes
// only, or the codes changed since the last opened file or read.
// Each column starts wide enough for its heading and its contents; a width the
// user gives a column is kept, in the profile too.
#include <QPointer>
#include <QWidget>
#include <map>

class QCheckBox;
class QLineEdit;
class QSortFilterProxyModel;
class QTreeView;

namespace rt {
class CrigTenderDoc;
struct CodeEntry;
} // namespace rt

namespace rt::ui {

class ParamListModel;

class CParamListView : public QWidget {
    Q_OBJECT
public:
    explicit CParamListView(CrigTenderDoc& document, bool showSecurityLevel, QWidget* parent = nullptr);
    ~CParamListView() override;

    // Algorithm of every document notice: keep the row where recipes are walked
    // through, else start at the top.
    void refill();
    void setShowSecurityLevel(bool show);
    // The row after an edit.
    void entryChanged(const CodeEntry& entry);

    CodeEntry* selectedEntry() const;
    int selectedRow() const;
    void selectRow(int row);
    // The entry shown in a row of the view (filtered), or none.
    CodeEntry* entryAtRow(int row) const;
    // Opens a row as a double-click or the Enter key does.
    void openRow(int row);

    QTreeView* view() const { return m_view; }
    ParamListModel* listModel() const { return m_model; }
    QLineEdit* filterField() const { return m_filter; }
    QCheckBox* knownOnlyBox() const { return m_knownOnly; }
    QCheckBox* changedOnlyBox() const { return m_changedOnly; }
    void setTabPartner(QWidget* partner) { m_partner = partner; }
    // Wide enough for every column at its starting width.
    QSize sizeHint() const override;

    // Where the widths the user gives the columns are kept ("ColumnWidth0" to "ColumnWidth3").
    static constexpr char kWidthSection[] = "ParamView";
    static constexpr char kWidthValue[] = "ColumnWidth%d";

signals:
    void editRequested(rt::CodeEntry* entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterChanged();
    // Every column at the width the user gave it, else at least as wide as its contents.
    void applyColumnWidths();
    int contentWidth(int column) const;
    void columnResized(int column, int width);

    CrigTenderDoc& m_document;
    ParamListModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QTreeView* m_view;
    QLineEdit* m_filter;
    QCheckBox* m_knownOnly;
    QCheckBox* m_changedOnly;
    QPointer<QWidget> m_partner;
    bool m_showSecurityLevel;
    int m_observer = 0;
    // Columns whose width the user has set.
    std::map<int, int> m_userWidths;
    bool m_settingWidths = false;
};

} // namespace rt::ui
