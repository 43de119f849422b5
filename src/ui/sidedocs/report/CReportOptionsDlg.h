#pragma once
// "Report Options": title, page size (Default, Wide or Custom columns and lines),
// number of pages, the editor's character set and "End with Form Feed:".
#include <QDialog>

#include "sidedocs/report/ReportOptions.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace rt::ui {

class CReportOptionsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Report Options";
    static constexpr int kHelpContext = 320;

    explicit CReportOptionsDlg(const CReport& report, QWidget* parent = nullptr);

    QLineEdit* titleField() const { return m_title; }
    QRadioButton* sizeButton(ReportSize size) const;
    QLineEdit* columnsField() const { return m_columns; }
    QLineEdit* linesField() const { return m_lines; }
    QLineEdit* pagesField() const { return m_pages; }
    QComboBox* characterSetList() const { return m_characterSet; }
    QCheckBox* formFeedBox() const { return m_formFeed; }
    // The fields as the dialog holds them now.
    ReportOptionsFields fields() const;

private:
    void sizeChosen(ReportSize size);
    void showSize();

    ReportOptionsFields m_fields;
    QLineEdit* m_title;
    QButtonGroup* m_sizes;
    QLineEdit* m_columns;
    QLineEdit* m_lines;
    QLineEdit* m_pages;
    QComboBox* m_characterSet;
    QCheckBox* m_formFeed;
};

} // namespace rt::ui
