#pragma once
// The line settings and framing of one COM port, kept in section "Comm" of the
// user's profile: baud rate, data bits with parity and stop bits, and protocol.
#include <QDialog>

#include "comm/SerialSettings.h"
#include "platform/Profile.h"

class QComboBox;
class QLineEdit;

namespace rt::ui {

class CPortSettings : public QDialog {
    Q_OBJECT
public:
    static constexpr char kTitle[] = "Port Settings - Com";

    CPortSettings(Profile& profile, int port, QWidget* parent = nullptr);

    // The list entries a stored setting shows as, and back.
    static int baudEntryOf(int baudRate);
    static int dataParityEntryOf(const SerialSettings& settings);
    static SerialSettings settingsOf(int baudEntry, int dataParityEntry);

    QComboBox* baudList() const { return m_baud; }
    QComboBox* dataParityList() const { return m_dataParity; }
    QComboBox* protocolList() const { return m_protocol; }
    QLineEdit* deviceField() const { return m_device; }

    // Writes the chosen values to the profile and closes the dialog.
    void accept() override;

private:
    Profile& m_profile;
    int m_port;
    QComboBox* m_baud;
    QComboBox* m_dataParity;
    QComboBox* m_protocol;
    QLineEdit* m_device;
};

} // namespace rt::ui
