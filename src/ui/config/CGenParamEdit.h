#pragma once
// The dialog that edits one program code: its description, the security level
// when the code has one, the new value with the accepted range, the code's note
// and its current value. The value is refused, and the dialog stays open, when
// it lies outside the code's limits. The other edit dialogs derive from it.
#include <QDialog>
#include <string>

#include "platform/Prompt.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace rt {
struct CodeEntry;
}

namespace rt::ui {

class CGenParamEdit : public QDialog {
    Q_OBJECT
public:
    CGenParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent = nullptr);

    // Set by the caller before the dialog runs.
    void setCurrentValue(const std::string& value) { m_currentValue = value; }
    void setLevelIndex(int index) { m_levelIndex = index; }
    void setNote(const std::string& note) { m_note = note; }
    void setRangeHint(const std::string& hint) { m_rangeHint = hint; }
    void setHelpContext(int context);

    int levelIndex() const { return m_levelIndex; }
    const std::string& newValue() const { return m_newValue; }
    int helpContext() const { return m_helpContext; }
    // The value text the edit leaves, in the form the controller takes.
    virtual std::string resultText() const { return m_newValue; }

    // Fills the controls from the fields, then runs modally.
    int exec() override;
    // Reads the controls back and checks them; refused entries keep it open.
    void accept() override;

    QLabel* descriptionLabel() const { return m_description; }
    QComboBox* levelList() const { return m_levels; }
    QLineEdit* valueField() const { return m_value; }
    QLabel* rangeLabel() const { return m_range; }
    QLabel* noteLabel() const { return m_noteLabel; }
    QLabel* currentLabel() const { return m_current; }

protected:
    // What the kinds of dialog show in place of the value box, and how they read it back.
    virtual void fillValue();
    // False, with the message shown, when the entry is refused.
    virtual bool readValue();
    // Hides the general value rows ("Enter New Value:", "Valid Range:", "Current Value:").
    void hideValueRows(bool hideRange, bool hideCurrent);
    QGridLayout* valueArea() const { return m_valueArea; }
    bool refuse(const std::string& message, QWidget* focus);

    const CodeEntry& m_entry;
    Prompt& m_prompt;
    std::string m_currentValue;
    std::string m_newValue;

private:
    std::string m_rangeHint;
    std::string m_note;
    int m_levelIndex = 0;
    int m_helpContext = 0;
    QLabel* m_description;
    QComboBox* m_levels;
    QLabel* m_valuePrompt;
    QLineEdit* m_value;
    QLabel* m_rangePrompt;
    QLabel* m_range;
    QLabel* m_noteLabel;
    QLabel* m_currentPrompt;
    QLabel* m_current;
    QGridLayout* m_valueArea;
};

} // namespace rt::ui
