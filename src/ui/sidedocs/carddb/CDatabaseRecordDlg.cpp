/*
 * Builds the dialog that edits one card record. It opens with the record's fields shown as text,
 * or all blank for the empty row. On OK each typed field is turned back into stored bytes and then
 * passed to CardRecord::check. The record is kept and the dialog closed only when the check
 * accepts it. Any refusal is shown as a warning through the prompt and the dialog stays open.
 */
#include "ui/sidedocs/carddb/CDatabaseRecordDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "sidedocs/carddb/CardText.h"
#include "ui/platform/QtText.h"
#include "ui/sidedocs/carddb/CHidEncodeDlg.h"

namespace rt::ui {
namespace {

using carddb::CardFields;
using carddb::CardText;

QLineEdit* textField(const char* name, const std::string& bytes)
{
    // The field shows the record's bytes as display text; typedFields reverses this with
    // CardText::stored.
    auto* field = new QLineEdit(toQt(CardText::shown(bytes)));
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumWidth(320);
    return field;
}

} // namespace

// The HID runner defaults to a modal exec; setHidDialogRunner replaces it.
CDatabaseRecordDlg::CDatabaseRecordDlg(const std::string& record, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_runHid([](CHidEncodeDlg& dialog) { return dialog.exec(); })
{
    setWindowTitle(QStringLiteral("Edit Database Record"));
    setObjectName(QStringLiteral("CDatabaseRecordDlg"));
    // An empty record skips fieldsOf and starts from default CardFields, so the empty row opens
    // with every field blank.
    const CardFields fields = record.empty() ? CardFields{} : carddb::CardRecord::fieldsOf(record);
    m_id = textField("cardId", fields.id);
    m_pin = textField("pin", fields.pin);
    // The validator only lets digits be typed; since "[0-9]*" also matches nothing, an empty PIN
    // is not refused here.
    m_pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pin));
    m_fields[0] = textField("field1", fields.field1);
    m_fields[1] = textField("field2", fields.field2);
    m_fields[2] = textField("field3", fields.field3);
    m_hid = new QPushButton(QStringLiteral("< Enter in HID Format..."));
    m_hid->setObjectName(QStringLiteral("hidFormat"));
    // Without autoDefault, Enter in a field does not press the HID button, so it goes to OK.
    m_hid->setAutoDefault(false);
    connect(m_hid, &QPushButton::clicked, this, &CDatabaseRecordDlg::enterHidFormat);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Raw Card Data:"), m_id);
    form->addRow(QString(), m_hid);
    form->addRow(QStringLiteral("PIN #:"), m_pin);
    form->addRow(new QLabel(QStringLiteral("Additional data fields associated with this card")));
    form->addRow(QStringLiteral("Field 1:"), m_fields[0]);
    form->addRow(QStringLiteral("Field 2:"), m_fields[1]);
    form->addRow(QStringLiteral("Field 3:"), m_fields[2]);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDatabaseRecordDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDatabaseRecordDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_id->setFocus();
}

void CDatabaseRecordDlg::enterHidFormat()
{
    // The HID dialog starts from the ID as currently typed, not from the saved record.
    CHidEncodeDlg dialog(fromQt(m_id->text()), m_prompt, this);
    // On cancel the typed ID is left as it was.
    if (m_runHid(dialog) == QDialog::Accepted)
        m_id->setText(toQt(dialog.cardId()));
}

bool CDatabaseRecordDlg::typedFields(CardFields& fields)
{
    // The two arrays pair by index in the order ID, PIN, fields 1 to 3. The first field whose text
    // cannot be stored stops the loop and gets focus, and later fields are not converted.
    std::string* targets[] = {&fields.id, &fields.pin, &fields.field1, &fields.field2, &fields.field3};
    QLineEdit* sources[] = {m_id, m_pin, m_fields[0], m_fields[1], m_fields[2]};
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        std::string refusal;
        std::optional<std::string> bytes = CardText::stored(fromQt(sources[i]->text()), refusal);
        if (!bytes) {
            m_prompt.message(refusal, {}, kMsgOk | kMsgIconWarning);
            sources[i]->setFocus();
            return false;
        }
        *targets[i] = std::move(*bytes);
    }
    return true;
}

void CDatabaseRecordDlg::accept()
{
    CardFields fields;
    if (!typedFields(fields))
        return;
    // The check sees the stored bytes, so its rules apply to what would be saved, not to the shown
    // text.
    const carddb::RecordCheck checked = carddb::CardRecord::check(fields);
    if (!checked.accepted()) {
        m_prompt.message(checked.message, {}, kMsgOk | kMsgIconWarning);
        return;
    }
    // m_record is set only here, so record() stays empty until an accept succeeds.
    m_record = checked.record;
    QDialog::accept();
}

} // namespace rt::ui
