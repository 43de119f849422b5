/*
 * Shows the original read-only beside the editable translation, both in the given font. On OK,
 * accept converts the UTF-8 text into the character set's bytes through CodePage and closes only
 * when that works, leaving those bytes in m_bytes for the caller.
 */
#include "ui/sidedocs/translation/CEditTextDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "sidedocs/translation/CodePage.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

CEditTextDlg::CEditTextDlg(const QFont& font, const QString& original, const QString& text, int charSet,
                           Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_newText(new QLineEdit(text)), m_charSet(charSet), m_prompt(prompt)
{
    setWindowTitle(QStringLiteral("Edit Text"));
    setObjectName(QStringLiteral("CEditTextDlg"));
    auto* originalField = new QLineEdit(original);
    originalField->setReadOnly(true);
    originalField->setObjectName(QStringLiteral("originalText"));
    originalField->setFont(font);
    m_newText->setObjectName(QStringLiteral("newText"));
    m_newText->setFont(font);
    m_newText->setMinimumWidth(420);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Original Text:"), originalField);
    form->addRow(QStringLiteral("New Text:"), m_newText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CEditTextDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CEditTextDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_newText->setFocus();
}

void CEditTextDlg::accept()
{
    std::string refused;
    // refused collects the characters the set cannot hold, and the warning message names them.
    const std::optional<std::string> bytes = CodePage::fromUtf8(fromQt(m_newText->text()), m_charSet, &refused);
    if (!bytes) {
        m_prompt.message(CodePage::cannotHoldText(refused, m_charSet), {}, kMsgOk | kMsgIconWarning);
        // After a refusal the dialog stays open, focus returns to the text, and m_bytes keeps its
        // earlier value.
        m_newText->setFocus();
        return;
    }
    m_bytes = *bytes;
    QDialog::accept();
}

} // namespace rt::ui
