/*
 * Splits a card ID into HID extended code, facility code and card number with HidCode::forDialog,
 * and lets them be edited as numbers. OK passes the three raw texts to HidCode::encodeTyped, which
 * writes m_cardId and returns a message. A non-empty message is shown as a warning and the dialog
 * stays open. Only the 26-bit choice can be picked.
 */
#include "ui/sidedocs/carddb/CHidEncodeDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "sidedocs/carddb/HidCode.h"
#include "ui/platform/QtText.h"
#include "ui/shell/HelpContext.h"

namespace rt::ui {
namespace {

using carddb::HidCode;

QLineEdit* numberField(const char* name, std::uint32_t value)
{
    // The field has no validator; the ranges in the labels are judged only when OK calls
    // encodeTyped.
    auto* field = new QLineEdit(QString::number(value));
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

} // namespace

CHidEncodeDlg::CHidEncodeDlg(const std::string& cardId, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt)
{
    setWindowTitle(QStringLiteral("HID Card Data Encoding"));
    setObjectName(QStringLiteral("CHidEncodeDlg"));
    const carddb::HidParts parts = HidCode::forDialog(cardId);
    m_extended = numberField("extendedCode", parts.extended);
    m_facility = numberField("facilityCode", parts.facility);
    m_card = numberField("cardNumber", parts.card);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Extended Code: (0-4095)"), m_extended);
    form->addRow(QStringLiteral("Facility Code: (0-255)"), m_facility);
    form->addRow(QStringLiteral("Card #: (0-65535)"), m_card);
    m_standard = new QRadioButton(QStringLiteral("26-bit (standard)"));
    m_long = new QRadioButton(QStringLiteral("37-bit"));
    m_standard->setChecked(true);
    // accept never reads the format buttons, so this choice does not affect the result.
    m_long->setEnabled(false);
    auto* format = new QGroupBox;
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->addWidget(m_standard);
    formatLayout->addWidget(m_long);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &CHidEncodeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CHidEncodeDlg::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { HelpContext::request(this); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(format);
    layout->addWidget(buttons);
}

void CHidEncodeDlg::accept()
{
    const std::string message = HidCode::encodeTyped(
        {fromQt(m_extended->text()), fromQt(m_facility->text()), fromQt(m_card->text())}, m_cardId);
    // An empty message means the parts were accepted and m_cardId holds the encoded ID.
    if (!message.empty()) {
        m_prompt.message(message, {}, kMsgOk | kMsgIconWarning);
        return;
    }
    QDialog::accept();
}

} // namespace rt::ui
