#pragma once
// "Edit Equation Line": what the line sets, its register number, its expression
// (parsed as it is typed, the parse message and the resulting line shown
// live), "Disable", a keypad that types at the caret, and "@&Register..." that
// types a catalogue entry's key. OK takes only a line that parses.
#include <QDialog>
#include <QMap>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "sidedocs/equations/CEquation.h"
#include "sidedocs/equations/EquationParser.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace rt {
class Prompt;
}

namespace rt::ui {

class CEquationLineDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Edit Equation Line";
    // What each keypad button types at the caret; the button shows it without blanks.
    static const std::vector<const char*>& keypadTexts();

    // `set` holds the other lines of the set, which references may name.
    CEquationLineDlg(const equations::CEquation& line, std::vector<equations::CEquation> set, Prompt& prompt,
                     QWidget* parent = nullptr);

    QComboBox* targetList() const { return m_target; }
    QSpinBox* registerField() const { return m_register; }
    QLineEdit* expressionField() const { return m_expression; }
    QCheckBox* disableBox() const { return m_disable; }
    QLabel* lineText() const { return m_lineText; }
    QLabel* parseMessage() const { return m_message; }
    QPushButton* keypadButton(const QString& typed) const { return m_keypad.value(typed); }
    QPushButton* registerButton() const { return m_registerButton; }

    // The line as the fields make it now (its text rebuilt).
    const equations::LineCheck& current() const { return m_check; }

    // Asks for a catalogue key; the register pick dialog unless replaced.
    void setRegisterPicker(std::function<std::optional<std::uint32_t>()> picker) { m_picker = std::move(picker); }

    void accept() override;

private:
    QWidget* buildKeypad();
    void typeAtCaret(const QString& text);
    void pickRegister();
    void recheck();
    equations::CEquation proposed() const;

    Prompt& m_prompt;
    equations::CEquation m_original;
    std::vector<equations::CEquation> m_set;
    equations::LineCheck m_check;
    std::function<std::optional<std::uint32_t>()> m_picker;
    QComboBox* m_target;
    QSpinBox* m_register;
    QLineEdit* m_expression;
    QCheckBox* m_disable;
    QLabel* m_lineText;
    QLabel* m_message;
    QPushButton* m_registerButton;
    QMap<QString, QPushButton*> m_keypad;
};

} // namespace rt::ui
