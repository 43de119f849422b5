/*
 * Edits one COM port's stored settings through three lists and a text field. The constructor reads
 * the port profile and parses its settings string; if parsing fails, default SerialSettings are
 * used. It then picks list entries with baudEntryOf and dataParityEntryOf. accept maps the entries
 * back with settingsOf, formats them and writes the profile. The conversions work only from
 * kBaudRates and kDataParity, whose order is also the lists' order.
 */
#include "ui/config/CPortSettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "comm/PortProfile.h"
#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

constexpr std::array<int, 6> kBaudRates = {1200, 2400, 4800, 9600, 19200, 38400};
// The last entry, 38400, also stands for any rate not in the table. A stored 57600 therefore shows
// as 38400 and is saved as 38400 after OK.
constexpr int kOtherBaudEntry = static_cast<int>(kBaudRates.size()) - 1;

// One entry of the "Data/Parity:" list and the settings it stands for.
struct DataParity {
    const char* text;
    int dataBits;
    int parity;
    int stopBits;
};

constexpr std::array<DataParity, 7> kDataParity = {{
    {"7/None", 7, kParityNone, 1},
    {"7/Odd", 7, kParityOdd, 1},
    {"7/Even", 7, kParityEven, 1},
    {"8/None", 8, kParityNone, 1},
    {"8/Odd", 8, kParityOdd, 1},
    {"8/Even", 8, kParityEven, 1},
    {"8/None/2 Stop", 8, kParityNone, 2},
}};
// dataParityEntryOf depends on this row order: none, odd, even for 7 bits at 0 to 2, the same for
// 8 bits at 3 to 5, then the 2-stop entry.
constexpr int kEightBitsEntry = 3;
constexpr int kTwoStopEntry = 6;

constexpr std::array<const char*, 2> kProtocols = {"Terminal", "Minicomputer"};

QComboBox* makeList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

} // namespace

int CPortSettings::baudEntryOf(int baudRate)
{
    // The loop stops before the last entry, so only an unmatched rate ends on kOtherBaudEntry.
    for (int i = 0; i < kOtherBaudEntry; ++i) {
        if (kBaudRates[static_cast<std::size_t>(i)] == baudRate)
            return i;
    }
    return kOtherBaudEntry;
}

int CPortSettings::dataParityEntryOf(const SerialSettings& settings)
{
    // 8 bits with even parity and 1 stop bit gives 3 + 2 = 5, "8/Even". 8 bits with no parity and
    // 2 stop bits gives 3, then 6. Any data bits other than 8 start from 0. Two stop bits show
    // only with 8 bits and no parity.
    int entry = settings.dataBits == 8 ? kEightBitsEntry : 0;
    if (settings.parity == kParityOdd)
        entry += 1;
    else if (settings.parity == kParityEven)
        entry += 2;
    if (entry == kEightBitsEntry && settings.stopBits == 2)
        entry = kTwoStopEntry;
    return entry;
}

SerialSettings CPortSettings::settingsOf(int baudEntry, int dataParityEntry)
{
    // Out-of-range entries are clamped, including -1 from a list with no current entry. So -1 and
    // -1 give 1200 baud and "7/None".
    const auto baud = static_cast<std::size_t>(std::clamp(baudEntry, 0, kOtherBaudEntry));
    const auto& row = kDataParity[static_cast<std::size_t>(std::clamp(dataParityEntry, 0, kTwoStopEntry))];
    SerialSettings settings;
    settings.baudRate = kBaudRates[baud];
    settings.dataBits = row.dataBits;
    settings.parity = row.parity;
    settings.stopBits = row.stopBits;
    return settings;
}

CPortSettings::CPortSettings(Profile& profile, int port, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_port(port), m_baud(makeList(this, "baudRate")),
      m_dataParity(makeList(this, "dataParity")), m_protocol(makeList(this, "protocol")), m_device(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CPortSettings"));
    setWindowTitle(QString::fromLatin1(kTitle) + QString::number(port));

    for (int rate : kBaudRates)
        m_baud->addItem(QString::number(rate));
    for (const DataParity& row : kDataParity)
        m_dataParity->addItem(QString::fromLatin1(row.text));
    for (const char* name : kProtocols)
        m_protocol->addItem(QString::fromLatin1(name));
    m_device->setObjectName(QStringLiteral("device"));

    const PortProfile values = ReadPortProfile(profile, port);
    const SerialSettings settings = ParseSerialSettings(values.settings).value_or(SerialSettings{});
    m_baud->setCurrentIndex(baudEntryOf(settings.baudRate));
    m_dataParity->setCurrentIndex(dataParityEntryOf(settings));
    // A stored framing the list does not have shows no entry until one is chosen.
    m_protocol->setCurrentIndex(values.protocol >= 0 && values.protocol < m_protocol->count() ? values.protocol : -1);
    m_device->setText(toQt(values.devicePath));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Baud Rate:"), m_baud);
    form->addRow(QStringLiteral("Data/Parity:"), m_dataParity);
    form->addRow(QStringLiteral("Protocol:"), m_protocol);
    // Which device stands for this COM number on this computer.
    form->addRow(QStringLiteral("Device:"), m_device);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CPortSettings::accept()
{
    // The profile is read again and only the dialog's fields are overwritten, so any other fields
    // go back as stored.
    PortProfile values = ReadPortProfile(m_profile, m_port);
    values.settings = FormatSerialSettings(settingsOf(m_baud->currentIndex(), m_dataParity->currentIndex()));
    // With no protocol entry shown (-1), the stored protocol is kept as read.
    if (m_protocol->currentIndex() >= 0)
        values.protocol = m_protocol->currentIndex();
    // Blanks around the device path are trimmed before it is stored.
    values.devicePath = fromQt(m_device->text().trimmed());
    WritePortProfile(m_profile, m_port, values);
    QDialog::accept();
}

} // namespace rt::ui
