#pragma once
// "Edit Report Item": line and column, the item type, the data register with
// "Change...", the value text (in the editor font), the format and "Advanced...".
// OK runs the checks in their order, each failure a message that keeps the dialog
// open; only then the item takes the fields.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "sidedocs/report/ReportItemEdit.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace rt {
class CReport;
class Prompt;
class ReportItem;
} // namespace rt

namespace rt::ui {

class CReportItemDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Edit Report Item";

    // `item` is in the report or about to join it.
    CReportItemDlg(CReport& report, ReportItem& item, Prompt& prompt, const QFont& editorFont,
                   QWidget* parent = nullptr);

    QLineEdit* lineField() const { return m_line; }
    QLineEdit* columnField() const { return m_column; }
    QComboBox* typeList() const { return m_type; }
    QLineEdit* registerField() const { return m_register; }
    QPushButton* changeButton() const { return m_change; }
    QLineEdit* valueField() const { return m_value; }
    QLineEdit* formatField() const { return m_format; }
    QPushButton* advancedButton() const { return m_advanced; }
    const ItemFields& fields() const { return m_fields; }

    // Asks for a data register ("Select Data Item" unless replaced); nothing when cancelled.
    using RegisterPicker = std::function<std::optional<std::uint32_t>(std::uint32_t current)>;
    void setRegisterPicker(RegisterPicker picker) { m_picker = std::move(picker); }
    // Edits the advanced fields ("Advanced Item Options" unless replaced); whether confirmed.
    using AdvancedEditor = std::function<bool(ItemFields& fields)>;
    void setAdvancedEditor(AdvancedEditor editor) { m_advancedEditor = std::move(editor); }

    void accept() override;

protected:
    // The rows of the dialog, for a derived dialog's own fields.
    QFormLayout* form() const { return m_form; }
    // After the checks passed and the item took the common fields: a derived
    // dialog's own fields.
    virtual void applyOwnFields(ReportItem& item) { static_cast<void>(item); }

private:
    void readFields();
    void showFields();
    void typeChosen(int type);
    void changeRegister();
    std::optional<std::uint32_t> pickRegister(std::uint32_t current);
    void editAdvanced();

    CReport& m_report;
    ReportItem& m_item;
    Prompt& m_prompt;
    ItemFields m_fields;
    RegisterPicker m_picker;
    AdvancedEditor m_advancedEditor;
    QLineEdit* m_line;
    QLineEdit* m_column;
    QComboBox* m_type;
    QLineEdit* m_register;
    QPushButton* m_change;
    QLineEdit* m_value;
    QLineEdit* m_format;
    QPushButton* m_advanced;
    QFormLayout* m_form;
};

} // namespace rt::ui
