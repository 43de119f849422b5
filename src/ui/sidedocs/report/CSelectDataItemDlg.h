#pragma once
// "Select Data Item": the catalogue as a tree of groups and their entries, the
// current entry preselected, the "Offset:" field of the selected entry and
// "&Search..." that walks the tree with "Search for Text".
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <vector>

#include "sidedocs/common/TextSearch.h"
#include "sidedocs/report/DataItemPicker.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rt {
class Prompt;
}

namespace rt::ui {

class CSearchDlg;

class CSelectDataItemDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Select Data Item";

    CSelectDataItemDlg(std::uint32_t currentKey, Prompt& prompt, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    QLabel* offsetLabel() const { return m_offsetLabel; }
    QLineEdit* offsetField() const { return m_offset; }
    QPushButton* searchButton() const { return m_search; }
    CSearchDlg* searchDialog() const;
    // The row of the tree (depth-first) that is selected, if any.
    std::optional<std::size_t> selectedRow() const;
    void selectRow(std::size_t row);
    // The key OK gives; nothing while a group (or nothing) is selected.
    std::optional<std::uint32_t> chosenKey() const;

    void accept() override;

private:
    void fillTree();
    void selectionChanged();
    void openSearch();
    void searchNotice(SearchNotice notice);

    Prompt& m_prompt;
    std::uint32_t m_currentKey;
    std::vector<PickerGroup> m_groups;
    std::vector<QTreeWidgetItem*> m_rows;
    SearchWalk m_walk;
    QTreeWidget* m_tree;
    QLabel* m_offsetLabel;
    QLineEdit* m_offset;
    QPushButton* m_search;
    QPointer<CSearchDlg> m_searchDlg;
};

} // namespace rt::ui
