#include "comm/CTerminalProtocol.h"

namespace rt {

CTerminalProtocol::CTerminalProtocol(Prompt& prompt, std::unique_ptr<CCommLink> link, int protocolIndex)
    : CHostProtocol(prompt, std::move(link), protocolIndex, "*", "\r\n", '\n')
{
}

// The answer text ends at the last CR; an answer may hold line breaks of its own.
int CTerminalProtocol::frameEnd(int received)
{
    for (int i = received; i >= 1; --i) {
        if (m_buffer[static_cast<std::size_t>(i)] == '\r')
            return i;
    }
    m_pLink->setStatus(kCommProtocolError);
    return -1;
}

} // namespace rt
