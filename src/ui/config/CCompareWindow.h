#pragma once
// "Compare": every program code whose value or security level differs between
// the document and another side (its controller, read into a hidden document,
// or another ".ml" file), with a check box per row. The chosen codes are
// written to the controller one by one through the single-code write, or the
// other side's values are taken into the document.
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "config/ConfigCompare.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace rt::ui {

class CCompareWindow : public QDialog {
    Q_OBJECT
public:
    // Runs a piece of work that talks to the controller unless another one is
    // under way; false when it could not run.
    using Exclusive = std::function<bool(const std::function<void()>&)>;

    enum Column { FolderColumn, CodeColumn, DescriptionColumn, ThisColumn, OtherColumn };

    CCompareWindow(CrigTenderDoc& document, std::unique_ptr<CrigTenderDoc> other, const QString& otherName,
                   Exclusive exclusive, QWidget* parent = nullptr);
    ~CCompareWindow() override;

    QTreeWidget* table() const { return m_table; }
    QPushButton* writeButton() const { return m_write; }
    QPushButton* takeButton() const { return m_take; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    const std::vector<CodeDifference>& differences() const { return m_differences; }

    // Compares again and shows the rows, all unchecked.
    void refresh();
    void selectAll();
    // "Write selected to controller": PC (and XC for a differing level) of each
    // checked code whose value the document knows.
    void writeSelected();
    // "Take selected into this document".
    void takeSelected();

private:
    std::vector<CodeDifference> checkedDifferences() const;
    void updateButtons();

    CrigTenderDoc& m_document;
    std::unique_ptr<CrigTenderDoc> m_other;
    Exclusive m_exclusive;
    std::vector<CodeDifference> m_differences;
    QLabel* m_summary;
    QTreeWidget* m_table;
    QPushButton* m_selectAll;
    QPushButton* m_write;
    QPushButton* m_take;
    int m_observer = 0;
};

} // namespace rt::ui
