/*
 * Lets the user choose how the document reaches its controller. Index 0 of the port list is TCP/IP
 * and indexes 1 to kComPorts are COM ports by number, so commPort is simply the list index. Each
 * COM item carries its configured device path, read from the profile, as tooltip data; portChosen
 * shows that path and enables the settings button only for serial choices. accept refuses a serial
 * choice when the unit address taken from the IP address fails IsSerialUnitAddress.
 */
#include "ui/config/CCommSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/LinkAddress.h"
#include "comm/PortProfile.h"
#include "ui/config/CPortSettings.h"
#include "ui/config/IpAddressEdit.h"
#include "ui/shell/HelpContext.h"

namespace rt::ui {

CCommSetupDialog::CCommSetupDialog(Profile& profile, int commPort, std::uint32_t ipAddress, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_address(new IpAddressEdit(this)), m_port(new QComboBox(this)),
      m_portSettings(new QPushButton(QStringLiteral("Comm Port Settings..."), this)), m_device(new QLabel(this))
{
    setObjectName(QStringLiteral("CCommSetupDialog"));
    HelpContext::set(this, HelpContext::kCommSetup);
    setWindowTitle(QString::fromLatin1(kTitle));

    m_address->setObjectName(QStringLiteral("address"));
    m_address->setAddress(ipAddress);
    m_port->setObjectName(QStringLiteral("port"));
    m_port->addItem(QStringLiteral("TCP/IP"));
    for (int port = 1; port <= kComPorts; ++port)
        m_port->addItem(QStringLiteral("Com %1").arg(port));
    // Port numbers that are negative or above kComPorts fall back to TCP/IP; for example, 3
    // selects "Com 3" and 120 selects TCP/IP.
    m_port->setCurrentIndex(commPort >= 0 && commPort <= kComPorts ? commPort : 0);
    m_portSettings->setObjectName(QStringLiteral("portSettings"));
    // Not auto-default, so pressing Enter while this button has focus triggers OK instead of
    // opening the settings dialog.
    m_portSettings->setAutoDefault(false);
    m_device->setObjectName(QStringLiteral("device"));
    showDevicePaths();

    auto* note = new QLabel(QStringLiteral("(For a serial connection, only the last octet in the IP address is used)"),
                            this);
    note->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("rackPilot Address:"), this), 0, 0);
    grid->addWidget(m_address, 0, 1);
    grid->addWidget(note, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Port:"), this), 2, 0);
    grid->addWidget(m_port, 2, 1);
    grid->addWidget(m_portSettings, 3, 1);
    grid->addWidget(m_device, 4, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(m_port, &QComboBox::currentIndexChanged, this, &CCommSetupDialog::portChosen);
    connect(m_portSettings, &QPushButton::clicked, this, &CCommSetupDialog::editPortSettings);
    // Sets the initial button and label state, because the index was chosen before
    // currentIndexChanged was connected.
    portChosen(m_port->currentIndex());
}

int CCommSetupDialog::commPort() const
{
    return m_port->currentIndex();
}

std::uint32_t CCommSetupDialog::ipAddress() const
{
    return m_address->address();
}

void CCommSetupDialog::showDevicePaths()
{
    for (int port = 1; port <= kComPorts; ++port) {
        // The profile is read once per port on each call, so the tooltips match the settings as
        // they stand now.
        const QString device = QString::fromStdString(ReadPortProfile(m_profile, port).devicePath);
        m_port->setItemData(port, device, Qt::ToolTipRole);
    }
    // Updates the device label for the current choice after the paths are re-read.
    portChosen(m_port->currentIndex());
}

void CCommSetupDialog::portChosen(int index)
{
    m_portSettings->setEnabled(index > 0);
    m_device->setVisible(index > 0);
    if (index > 0)
        m_device->setText(QStringLiteral("Device: %1").arg(m_port->itemData(index, Qt::ToolTipRole).toString()));
}

void CCommSetupDialog::accept()
{
    // A serial frame carries the unit address in two digits.
    const int unitAddress = UnitAddressOf(ipAddress());
    // Only serial choices are checked; TCP/IP accepts any address. Returning without calling
    // QDialog::accept keeps the dialog open so the address can be corrected.
    if (commPort() > 0 && !IsSerialUnitAddress(unitAddress)) {
        QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kSerialAddressCaption),
                        QString::fromStdString(SerialAddressRefusal(unitAddress)), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    QDialog::accept();
}

void CCommSetupDialog::editPortSettings()
{
    if (commPort() <= 0)
        return;
    CPortSettings dialog(m_profile, commPort(), this);
    dialog.exec();
    // The settings dialog may have changed a device path, so the tooltips and the label are read
    // again.
    showDevicePaths();
}

} // namespace rt::ui
