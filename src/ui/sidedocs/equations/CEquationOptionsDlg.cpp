/*
 * Shows an equation set's name and its disable-all flag. applyTo writes back only the values that
 * differ from the document, so pressing OK with nothing changed calls no setter.
 */
#include "ui/sidedocs/equations/CEquationOptionsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "sidedocs/equations/CEquationDoc.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

CEquationOptionsDlg::CEquationOptionsDlg(const equations::CEquationDoc& document, QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit(toQt(document.name()))),
      m_disableAll(new QCheckBox(QStringLiteral("Disable all initially at download")))
{
    setObjectName(QStringLiteral("CEquationOptionsDlg"));
    // The window title is left empty.
    setWindowTitle(QString());
    m_name->setObjectName(QStringLiteral("setName"));
    // The name is limited to kNameChars Qt characters as typed.
    m_name->setMaxLength(static_cast<int>(equations::kNameChars));
    m_disableAll->setChecked(document.disableAll());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Equation Set Name:"), m_name);
    form->addRow(m_disableAll);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CEquationOptionsDlg::applyTo(equations::CEquationDoc& document) const
{
    const std::string name = fromQt(m_name->text());
    // The setter runs only on a real change; this matters because the header says setting marks
    // the set modified.
    if (name != document.name())
        document.setName(name);
    if (m_disableAll->isChecked() != document.disableAll())
        document.setDisableAll(m_disableAll->isChecked());
}

} // namespace rt::ui
