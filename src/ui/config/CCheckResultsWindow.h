#pragma once
// "Configuration Check": the findings of the configuration check, errors and
// warnings under headings of their own, each in folder order. A double click on
// a finding asks for its code's edit dialog; the list is checked again after.
#include <QDialog>
#include <vector>

#include "config/ConfigurationCheck.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace rt::ui {

class CCheckResultsWindow : public QDialog {
    Q_OBJECT
public:
    enum Column { FolderColumn, CodeColumn, ValueColumn, MessageColumn };

    explicit CCheckResultsWindow(CrigTenderDoc& document, QWidget* parent = nullptr);
    ~CCheckResultsWindow() override;

    QTreeWidget* table() const { return m_table; }
    QLabel* summary() const { return m_summary; }
    const std::vector<CheckFinding>& findings() const { return m_findings; }
    // The "Errors" and "Warnings" headings.
    QTreeWidgetItem* errorsItem() const;
    QTreeWidgetItem* warningsItem() const;

    // Runs the check again and shows its findings.
    void refresh();
    // As a double click on a finding's row does.
    void openFinding(QTreeWidgetItem* item);

signals:
    void editRequested(rt::CodeEntry* entry);

private:
    CrigTenderDoc& m_document;
    std::vector<CheckFinding> m_findings;
    QLabel* m_summary;
    QTreeWidget* m_table;
    int m_observer = 0;
};

} // namespace rt::ui
