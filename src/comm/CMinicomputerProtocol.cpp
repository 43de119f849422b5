/*
 * Adds the minicomputer framing's check byte on both sides of an exchange. On sending, the trailer
 * is the exclusive-or of the frame after STX, followed by the pad bytes. On receiving, two more
 * bytes are read after the ETX, and the first is compared with the exclusive-or of the received
 * bytes.
 */
#include "comm/CMinicomputerProtocol.h"

#include <array>

namespace rt {

namespace {

constexpr char kPad[] = {0x7F, 0x00};

} // namespace

CMinicomputerProtocol::CMinicomputerProtocol(Prompt& prompt, std::unique_ptr<CCommLink> link)
    : CHostProtocol(prompt, std::move(link), kProtocolMinicomputer, std::string(1, kStx), std::string(1, kEtx), kEtx)
{
}

char CMinicomputerProtocol::Lrc(std::string_view bytes)
{
    char check = 0;
    for (const char byte : bytes)
        check = static_cast<char>(check ^ byte);
    return check;
}

// The check covers everything after the prefix, from the first address digit
// through the ETX.
std::string CMinicomputerProtocol::trailerOf(const std::string& frame) const
{
    std::string trailer(1, Lrc(std::string_view(frame).substr(1)));
    // sizeof counts both bytes, so the zero byte goes on the wire too; append with a length does
    // not stop at it.
    trailer.append(kPad, sizeof kPad);
    return trailer;
}

int CMinicomputerProtocol::frameEnd(int received)
{
    std::array<char, 2> check{};
    int got = 0;
    // The two check bytes may arrive in separate reads; a read of zero or less returns -1 without
    // setting a status here.
    while (got < 2) {
        const int n = m_pLink->Read(std::span(check).subspan(static_cast<std::size_t>(got)), 2 - got,
                                    CCommLink::kCountMode);
        if (n <= 0)
            return -1;
        got += n;
    }
    // m_buffer[0] is the STX, so the check covers the `received` bytes through the ETX, as
    // trailerOf did on sending. Only the first byte read is compared. For "01X" the check is
    // 0x30^0x31^0x58^0x03 = 0x5A.
    if (Lrc(std::string_view(m_buffer.data() + 1, static_cast<std::size_t>(received))) != check[0]) {
        m_pLink->setStatus(kCommProtocolError);
        return -1;
    }
    return received; // the ETX, last of the received bytes
}

} // namespace rt
