#pragma once
// A link over a TCP connection to a networked controller. Connecting, sending
// and receiving wait with a time-out while the user interface keeps handling
// its events.
#include <string>

#include "comm/CCommLink.h"
#include "platform/Pump.h"

namespace rt {

// The controller's host-command port.
inline constexpr int kHostTcpPort = 7734;
// How long connecting and each receive wait. The controller answers a command
// within its own serial time-out range (2.1 to 3 s); the network adds little.
inline constexpr int kTcpTimeoutMs = 3000;

class CTcpLink : public CCommLink {
public:
    // Connects to `address` (IPv4 dotted form) and `port`.
    CTcpLink(Prompt& prompt, Pump& pump, const std::string& address, int port, int timeoutMs = kTcpTimeoutMs);
    ~CTcpLink() override;

    int Write(const char* bytes, int length) override;
    void Flush() override {}
    void PurgeInput() override {}
    std::string Describe(int address) const override;
    bool IsNetwork() const override { return true; }

    const std::string& address() const { return m_strAddress; }

protected:
    bool receiveByte(char& byte) override;
    int receiveCount(char* buffer, int maximum) override;

private:
    bool connectTo(int timeoutMs);
    int receiveSome(char* buffer, int maximum);

    Pump& m_pump;
    std::string m_strAddress;
    int m_socket = -1;
};

} // namespace rt
