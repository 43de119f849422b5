/*
 * Edits a copy of the item's fields, which fields() returns after OK. showFields pushes m_fields
 * into the widgets, and readFields pulls the restriction and offset choices back. The reference
 * register changes only through the picker behind "Change...". accept accepts only when
 * ReportItemEdit::checkAdvanced returns an empty refusal.
 */
#include "ui/sidedocs/report/CAdvancedItemDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Prompt.h"
#include "sidedocs/report/ReportItem.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

CAdvancedItemDlg::CAdvancedItemDlg(const ItemFields& fields, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_fields(fields)
{
    setObjectName(QStringLiteral("CAdvancedItemDlg"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setProperty("helpContext", kHelpContext);
    m_reference = new QLineEdit(this);
    m_reference->setObjectName(QStringLiteral("referenceRegister"));
    // Read-only: the reference changes only through the picker.
    m_reference->setReadOnly(true);
    m_change = new QPushButton(QStringLiteral("Change..."), this);
    m_change->setObjectName(QStringLiteral("change"));
    m_restriction = new QComboBox(this);
    m_restriction->setObjectName(QStringLiteral("restrictions"));
    // One entry per print condition, so the combo index equals the condition number used at
    // setCurrentIndex.
    for (int condition = 0; condition < kPrintConditionCount; ++condition)
        m_restriction->addItem(QString::fromLatin1(printConditionText(condition)));
    m_offset = new QCheckBox(QStringLiteral("Use reference register's value as the offset for this item"), this);
    m_offset->setObjectName(QStringLiteral("useAsOffset"));
    auto* referenceRow = new QHBoxLayout;
    referenceRow->addWidget(m_reference, 1);
    referenceRow->addWidget(m_change);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Reference Register:"), referenceRow);
    form->addRow(QStringLiteral("Restrictions:"), m_restriction);
    form->addRow(m_offset);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAdvancedItemDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAdvancedItemDlg::reject);
    connect(m_change, &QPushButton::clicked, this, [this] { changeReference(); });
    showFields();
}

void CAdvancedItemDlg::showFields()
{
    m_reference->setText(toQt(ReportItemEdit::registerText(m_fields.referenceRegister, kItemDataValue)));
    m_restriction->setCurrentIndex(m_fields.printCondition);
    // When the offset box is not allowed, the flag is cleared in m_fields too, so the fields
    // handed back match the disabled, unchecked box.
    const bool enabled = ReportItemEdit::offsetCheckEnabled(m_fields);
    if (!enabled)
        m_fields.offsetFlag = false;
    m_offset->setEnabled(enabled);
    m_offset->setChecked(m_fields.offsetFlag);
}

void CAdvancedItemDlg::readFields()
{
    m_fields.printCondition = m_restriction->currentIndex();
    m_fields.offsetFlag = m_offset->isChecked();
}

void CAdvancedItemDlg::changeReference()
{
    // Without a picker, "Change..." does nothing.
    if (!m_picker)
        return;
    // Reads the widgets first so that showFields after a pick does not undo unsaved restriction or
    // offset choices.
    readFields();
    // The picker gets the current register. An empty result leaves everything unchanged.
    if (const std::optional<std::uint32_t> key = m_picker(m_fields.referenceRegister)) {
        m_fields.referenceRegister = *key;
        showFields();
    }
}

void CAdvancedItemDlg::accept()
{
    // The reference register is already in m_fields, so only the other two widgets need reading
    // before the check.
    readFields();
    const std::string refusal = ReportItemEdit::checkAdvanced(m_fields);
    if (!refusal.empty()) {
        // On refusal the dialog stays open with the user's values.
        m_prompt.message(refusal, kMsgOk | kMsgIconWarning);
        return;
    }
    QDialog::accept();
}

} // namespace rt::ui
