#pragma once
// The options of an equation set: its name and "Disable all initially at download".
#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace rt::equations {
class CEquationDoc;
}

namespace rt::ui {

class CEquationOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEquationOptionsDlg(const equations::CEquationDoc& document, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return m_name; }
    QCheckBox* disableAllBox() const { return m_disableAll; }
    // Writes the dialog's values into the set, marking it modified when they differ.
    void applyTo(equations::CEquationDoc& document) const;

private:
    QLineEdit* m_name;
    QCheckBox* m_disableAll;
};

} // namespace rt::ui
