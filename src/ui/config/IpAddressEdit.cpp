/*
 * Shows an IPv4 address as four digit fields separated by dot labels and converts between those
 * fields and one 32-bit value whose high byte is the first field. setAddress splits the value by
 * shifting each field's byte down, and address() folds the fields back by shifting the running
 * value left eight bits per field.
 */
#include "ui/config/IpAddressEdit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace rt::ui {
namespace {

constexpr int kOctetBits = 8;
constexpr std::uint32_t kOctetMask = 0xFF;

} // namespace

IpAddressEdit::IpAddressEdit(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (std::size_t i = 0; i < m_octets.size(); ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto* field = new QLineEdit(QStringLiteral("0"), this);
        field->setObjectName(QStringLiteral("octet%1").arg(i));
        // Each field accepts only whole numbers from 0 to kOctetMask, that is 255, and is capped
        // at three characters.
        field->setValidator(new QIntValidator(0, static_cast<int>(kOctetMask), field));
        field->setMaxLength(3);
        field->setAlignment(Qt::AlignRight);
        // The width fits four digit advances plus a small margin, so three digits never scroll.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
        m_octets[i] = field;
        layout->addWidget(field);
    }
    layout->addStretch(1);
    // Focusing the whole widget puts the cursor in the first field.
    setFocusProxy(m_octets[0]);
}

void IpAddressEdit::setAddress(std::uint32_t address)
{
    for (std::size_t i = 0; i < m_octets.size(); ++i) {
        // The first field takes the top byte: with four fields the shifts are 24, 16, 8 and 0, so
        // 0x0A000001 shows as 10, 0, 0, 1.
        const auto shift = static_cast<unsigned>(kOctetBits * (m_octets.size() - 1 - i));
        m_octets[i]->setText(QString::number((address >> shift) & kOctetMask));
    }
}

std::uint32_t IpAddressEdit::address() const
{
    std::uint32_t address = 0;
    for (const QLineEdit* field : m_octets) {
        // Empty text converts to 0, and the mask keeps each field within eight bits so it cannot
        // spill into the next field's byte.
        const std::uint32_t octet = field->text().toUInt() & kOctetMask;
        address = (address << kOctetBits) | octet;
    }
    return address;
}

} // namespace rt::ui
