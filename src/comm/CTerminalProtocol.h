#pragma once
// Terminal framing: "*", the unit address, the command, CR LF. Used on serial
// ports set to protocol 0 and on every TCP link.
#include "comm/CHostProtocol.h"

namespace rt {

class CTerminalProtocol : public CHostProtocol {
public:
    CTerminalProtocol(Prompt& prompt, std::unique_ptr<CCommLink> link, int protocolIndex = kProtocolTerminal);

protected:
    std::string trailerOf(const std::string&) const override { return {}; }
    int frameEnd(int received) override;
};

} // namespace rt
