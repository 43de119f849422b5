#pragma once
// "Translation Options": the translation's name and its character set.
#include <QDialog>

class QComboBox;
class QLineEdit;

namespace rt::ui {

class CTransOptionsDlg : public QDialog {
    Q_OBJECT
public:
    CTransOptionsDlg(const QString& name, int charSet, QWidget* parent = nullptr);

    QString name() const;
    int charSet() const;
    QLineEdit* nameField() const { return m_name; }
    QComboBox* charSetList() const { return m_charSet; }

private:
    QLineEdit* m_name;
    QComboBox* m_charSet;
};

} // namespace rt::ui
