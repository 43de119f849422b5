#pragma once
// Asks for the controller's access code before a transfer logs in with it. The code
// lives only in the masked field until the caller takes it.
#include <QDialog>
#include <string>

class QLineEdit;

namespace rt::ui {

class CPasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit CPasswordDialog(QWidget* parent = nullptr);
    ~CPasswordDialog() override;

    // The typed code; the field is cleared so that no copy stays in the dialog.
    std::string takeAccessCode();
    QLineEdit* codeField() const { return m_code; }

private:
    QLineEdit* m_code;
};

} // namespace rt::ui
