#pragma once
// "Advanced Item Options": the reference register with "Change...", the print
// condition ("Restrictions:") and whether the reference register's value is the
// item's offset. OK runs the advanced checks; a failure keeps the dialog open.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "sidedocs/report/ReportItemEdit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace rt {
class Prompt;
}

namespace rt::ui {

class CAdvancedItemDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Advanced Item Options";
    static constexpr int kHelpContext = 330;

    CAdvancedItemDlg(const ItemFields& fields, Prompt& prompt, QWidget* parent = nullptr);

    QLineEdit* referenceField() const { return m_reference; }
    QPushButton* changeButton() const { return m_change; }
    QComboBox* restrictionList() const { return m_restriction; }
    QCheckBox* offsetBox() const { return m_offset; }
    const ItemFields& fields() const { return m_fields; }

    using RegisterPicker = std::function<std::optional<std::uint32_t>(std::uint32_t current)>;
    void setRegisterPicker(RegisterPicker picker) { m_picker = std::move(picker); }

    void accept() override;

private:
    void readFields();
    void showFields();
    void changeReference();

    Prompt& m_prompt;
    ItemFields m_fields;
    RegisterPicker m_picker;
    QLineEdit* m_reference;
    QPushButton* m_change;
    QComboBox* m_restriction;
    QCheckBox* m_offset;
};

} // namespace rt::ui
