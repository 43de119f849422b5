#pragma once
// "Edit Text": one translation beside its original, both in the list's font. A
// text with a character the translation's character set cannot hold is refused
// with a message and the dialog stays open, so nothing is silently changed.
#include <QDialog>
#include <string>

#include "platform/Prompt.h"

class QLineEdit;

namespace rt::ui {

class CEditTextDlg : public QDialog {
    Q_OBJECT
public:
    CEditTextDlg(const QFont& font, const QString& original, const QString& text, int charSet, Prompt& prompt,
                 QWidget* parent = nullptr);

    QLineEdit* newTextField() const { return m_newText; }
    // The accepted text in the character set's bytes.
    const std::string& bytes() const { return m_bytes; }

    void accept() override;

private:
    QLineEdit* m_newText;
    int m_charSet;
    Prompt& m_prompt;
    std::string m_bytes;
};

} // namespace rt::ui
