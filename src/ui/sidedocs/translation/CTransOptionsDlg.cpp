/*
 * Lets the user change a translation's name and character set. The caller reads name() and
 * charSet() once the dialog closes. The combo's row number is the character-set number, because
 * the sets are added in order from 0 to CodePage::kCount - 1.
 */
#include "ui/sidedocs/translation/CTransOptionsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"

namespace rt::ui {

CTransOptionsDlg::CTransOptionsDlg(const QString& name, int charSet, QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit(name)), m_charSet(new QComboBox)
{
    setWindowTitle(QStringLiteral("Translation Options"));
    setObjectName(QStringLiteral("CTransOptionsDlg"));
    m_name->setObjectName(QStringLiteral("translationName"));
    // The name is capped at CTranslation::kFileNameChars characters as it is typed.
    m_name->setMaxLength(static_cast<int>(CTranslation::kFileNameChars));
    m_charSet->setObjectName(QStringLiteral("characterSet"));
    // info(set) is dereferenced for each set below kCount, so each of them must have an entry.
    for (int set = 0; set < CodePage::kCount; ++set)
        m_charSet->addItem(QString::fromLatin1(CodePage::info(set)->caption));
    // The given set number is used directly as the combo row.
    m_charSet->setCurrentIndex(charSet);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Translation Name:"), m_name);
    form->addRow(QStringLiteral("Character Set:"), m_charSet);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTransOptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTransOptionsDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString CTransOptionsDlg::name() const { return m_name->text(); }

// Gives the selected row as the set number, or -1 when no row is current.
int CTransOptionsDlg::charSet() const { return m_charSet->currentIndex(); }

} // namespace rt::ui
