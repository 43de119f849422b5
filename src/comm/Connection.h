#pragma once
// How a configuration document reaches its controller: the link settings, the
// protocol object built from them, the online state and the controller's
// revision, kept up to date by the connection check.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "comm/CHostProtocol.h"
#include "platform/Platform.h"

namespace rt {

// Online states.
enum OnlineState : int {
    kStateNotTried = -1,
    kStateNoLink = 0,
    kStateOffline = 1,
    kStateReadOnly = 2,
    kStateOnline = 4,
};

class Connection {
public:
    explicit Connection(const Platform& platform);

    // 0 is TCP/IP, 1 to 99 the serial port COM1 to COM99.
    int commPort() const { return m_nCommPort; }
    // The controller's IPv4 address, first octet most significant; on a serial
    // link its last octet is the unit address.
    std::uint32_t ipAddress() const { return m_dwIPAddress; }
    // New settings take effect with the next protocol object.
    void setLinkSettings(int commPort, std::uint32_t ipAddress);
    int tcpPort() const { return m_nTcpPort; }
    void setTcpPort(int port) { m_nTcpPort = port; }

    CHostProtocol* protocol() { return m_pProtocol.get(); }
    int onlineState() const { return m_nOnlineState; }
    float deviceRevision() const { return m_fDeviceRevision; }

    // Called when the controller's revision has been learnt, so that every view
    // of the owner shows what the revision supports.
    void setRevisionChanged(std::function<void()> callback) { m_onRevisionChanged = std::move(callback); }

    // Builds the protocol object and its link from the settings, replacing any
    // existing one; false when the settings give none.
    bool BuildProtocol();
    void DestroyProtocol() { m_pProtocol.reset(); }

    // Contacts the controller, learns its revision the first time it answers,
    // and unless told to skip it tests for program-mode access. Returns the new
    // online state.
    int CheckConnection(bool skipProgramTest);
    int RetryCommunications();
    void GoOffline() { m_nOnlineState = kStateOffline; }

private:
    int finishCheck(int state);
    void learnRevision();
    bool testProgramMode(const std::string& answer);
    std::unique_ptr<CHostProtocol> buildSerialProtocol();

    Platform m_platform;
    int m_nCommPort = 0;
    std::uint32_t m_dwIPAddress = 0;
    int m_nTcpPort;
    std::unique_ptr<CHostProtocol> m_pProtocol;
    int m_nOnlineState = kStateNotTried;
    float m_fDeviceRevision = -1.0f;
    std::function<void()> m_onRevisionChanged;
};

} // namespace rt
