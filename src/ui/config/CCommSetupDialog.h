#pragma once
// How this document reaches its controller: TCP/IP or a COM port, and the
// controller's address (on a serial line only its last octet, the unit address).
#include <QDialog>
#include <cstdint>

#include "platform/Profile.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rt::ui {

class IpAddressEdit;

class CCommSetupDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char kTitle[] = "rackPilot.net Communications Setup";
    static constexpr int kComPorts = 99;

    CCommSetupDialog(Profile& profile, int commPort, std::uint32_t ipAddress, QWidget* parent = nullptr);

    int commPort() const;
    std::uint32_t ipAddress() const;

    QComboBox* portList() const { return m_port; }
    QPushButton* portSettingsButton() const { return m_portSettings; }
    // The device that stands for the chosen COM port on this system.
    QLabel* deviceLabel() const { return m_device; }
    IpAddressEdit* addressEdit() const { return m_address; }

public slots:
    void accept() override;

private:
    void portChosen(int index);
    void showDevicePaths();
    void editPortSettings();

    Profile& m_profile;
    IpAddressEdit* m_address;
    QComboBox* m_port;
    QPushButton* m_portSettings;
    QLabel* m_device;
};

} // namespace rt::ui
