/*
 * Edits a copy of an item's fields (ItemFields) and writes them to the item only when OK passes
 * ReportItemEdit::check. Widgets and m_fields are kept in step by a fixed pairing: readFields
 * pulls the editable widgets into m_fields, an edit step (type change, register pick, advanced
 * edit) changes m_fields, and showFields pushes them back. Register picking and advanced editing
 * run through replaceable std::function hooks, which default to the Select Data Item and Advanced
 * Item Options dialogs. A derived dialog adds its rows through form() and writes its own fields in
 * applyOwnFields, after the common ones are applied.
 */
#include "ui/sidedocs/report/CReportItemDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Prompt.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportItem.h"
#include "ui/platform/QtText.h"
#include "ui/sidedocs/report/CAdvancedItemDlg.h"
#include "ui/sidedocs/report/CSelectDataItemDlg.h"

namespace rt::ui {
namespace {

// Only item types 0, 1 and 2 get a row in the type list, and a row's index is its type number.
constexpr int kShownTypes = 3;

QLineEdit* numberField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    // The validator and the four-character limit keep entries in 0..9999; an emptied field still
    // reads back as 0 through toInt.
    field->setValidator(new QIntValidator(0, 9999, field));
    field->setMaxLength(4);
    return field;
}

} // namespace

CReportItemDlg::CReportItemDlg(CReport& report, ReportItem& item, Prompt& prompt, const QFont& editorFont,
                               QWidget* parent)
    : QDialog(parent), m_report(report), m_item(item), m_prompt(prompt), m_fields(ReportItemEdit::fieldsOf(item))
{
    setObjectName(QStringLiteral("CReportItemDlg"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setMinimumWidth(440);
    m_line = numberField(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_column = numberField(this);
    m_column->setObjectName(QStringLiteral("column"));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("itemType"));
    for (int type = 0; type < kShownTypes; ++type)
        m_type->addItem(QString::fromLatin1(itemTypeName(type)));
    m_register = new QLineEdit(this);
    m_register->setObjectName(QStringLiteral("dataRegister"));
    m_register->setReadOnly(true);
    m_change = new QPushButton(QStringLiteral("Change..."), this);
    m_change->setObjectName(QStringLiteral("change"));
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("itemValue"));
    m_value->setMaxLength(static_cast<int>(ReportItemEdit::kMaxValueText));
    m_value->setFont(editorFont);
    m_format = new QLineEdit(this);
    m_format->setObjectName(QStringLiteral("format"));
    m_advanced = new QPushButton(QStringLiteral("Advanced..."), this);
    m_advanced->setObjectName(QStringLiteral("advanced"));

    auto* registerRow = new QHBoxLayout;
    registerRow->addWidget(m_register, 1);
    registerRow->addWidget(m_change);
    m_form = new QFormLayout;
    m_form->addRow(QStringLiteral("Line:"), m_line);
    m_form->addRow(QStringLiteral("Column:"), m_column);
    m_form->addRow(QStringLiteral("Item Type:"), m_type);
    m_form->addRow(QStringLiteral("Data Register:"), registerRow);
    m_form->addRow(QStringLiteral("Item Value:"), m_value);
    m_form->addRow(QStringLiteral("Format:"), m_format);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(m_advanced, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    // The default hooks capture this dialog and open their dialogs modally on the stack, so they
    // only run while this dialog is alive.
    m_picker = [this](std::uint32_t current) { return pickRegister(current); };
    m_advancedEditor = [this](ItemFields& fields) {
        CAdvancedItemDlg dialog(fields, m_prompt, this);
        // The advanced dialog gets the current picker, so a replaced picker also serves registers
        // chosen there.
        dialog.setRegisterPicker(m_picker);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The caller's fields are replaced only on OK; a cancelled advanced dialog leaves them as
        // they were.
        fields = dialog.fields();
        return true;
    };
    showFields();
    // activated fires only on a user's choice, so the setCurrentIndex in showFields does not loop
    // back into typeChosen.
    connect(m_type, &QComboBox::activated, this, [this](int type) { typeChosen(type); });
    connect(m_change, &QPushButton::clicked, this, [this] { changeRegister(); });
    connect(m_advanced, &QPushButton::clicked, this, [this] { editAdvanced(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &CReportItemDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CReportItemDlg::reject);
}

std::optional<std::uint32_t> CReportItemDlg::pickRegister(std::uint32_t current)
{
    CSelectDataItemDlg dialog(current, m_prompt, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenKey();
}

void CReportItemDlg::showFields()
{
    m_line->setText(QString::number(m_fields.line));
    m_column->setText(QString::number(m_fields.column));
    m_type->setCurrentIndex(m_fields.type);
    // For user text the register row is blank and disabled and the value is editable; for any
    // other type the value is read-only and shows the text held in m_fields.
    const bool userText = m_fields.type == kItemUserText;
    m_register->setText(userText ? QString() : toQt(ReportItemEdit::registerText(m_fields.dataRegister, m_fields.type)));
    m_register->setEnabled(!userText);
    m_change->setEnabled(!userText);
    m_value->setText(toQt(m_fields.text));
    m_value->setReadOnly(!userText);
    m_format->setText(toQt(m_fields.format));
}

void CReportItemDlg::readFields()
{
    m_fields.line = m_line->text().toInt();
    m_fields.column = m_column->text().toInt();
    // The value is read back only for user text; for other types m_fields.text keeps what
    // changeType or changeDataRegister left there.
    if (m_fields.type == kItemUserText)
        m_fields.text = fromQt(m_value->text());
    m_fields.format = fromQt(m_format->text());
}

void CReportItemDlg::typeChosen(int type)
{
    // Reading first keeps a typed line, column or format through the type change, since showFields
    // rewrites every widget.
    readFields();
    ReportItemEdit::changeType(m_fields, type);
    showFields();
}

void CReportItemDlg::changeRegister()
{
    if (!m_picker)
        return;
    readFields();
    // The picker starts from the current register; a cancelled pick returns nothing and leaves
    // fields and widgets untouched.
    if (const std::optional<std::uint32_t> key = m_picker(m_fields.dataRegister)) {
        ReportItemEdit::changeDataRegister(m_fields, *key);
        showFields();
    }
}

void CReportItemDlg::editAdvanced()
{
    if (!m_advancedEditor)
        return;
    readFields();
    // The editor works on a copy, so one that changes its argument and then reports cancel leaves
    // m_fields unchanged.
    ItemFields edited = m_fields;
    if (m_advancedEditor(edited))
        m_fields = edited;
}

void CReportItemDlg::accept()
{
    readFields();
    // A non-empty text is the refusal: it is shown as a warning, the dialog stays open with the
    // entered values and the item is not touched.
    const std::string refusal = ReportItemEdit::check(m_report, &m_item, m_fields);
    if (!refusal.empty()) {
        m_prompt.message(refusal, kMsgOk | kMsgIconWarning);
        return;
    }
    ReportItemEdit::apply(m_report, m_item, m_fields);
    // The common fields go in first, then the derived dialog's own, and only then does the dialog
    // close as accepted.
    applyOwnFields(m_item);
    QDialog::accept();
}

} // namespace rt::ui
