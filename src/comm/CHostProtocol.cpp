/*
 * Frames commands for one controller and parses its answers over a CCommLink. SendCommand clears
 * pending input and writes the prefix, a two-digit unit address, the command and the suffix, then
 * a trailer if there is one. ReceiveResponse skips bytes up to the prefix, reads up to the end
 * character, and separates answer text from a "NO" rejection, whose number it keeps for
 * RejectionText and ReportRejection. Every outcome is stored as the link's status, which callers
 * read back from the link.
 */
#include "comm/CHostProtocol.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "comm/LinkAddress.h"
#include "comm/RejectionCodes.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr std::array<const char*, 3> kProtocolNames = {"Terminal  (CR)", "Minicomputer (LRC)", "Korvath over IP"};

// Prefix and unit address come before the answer text.
constexpr int kTextStart = 3;

// Stray bytes before an answer are skipped without a word, but a line that never
// stops sending must not hold the program forever.
constexpr int kMaxNoiseBytes = 65536;

// The number after "NO", read as the standard text-to-integer conversion does.
int rejectionNumber(const char* digits)
{
    errno = 0;
    // strtol saturates at the long limits, and the result is then held to the int range. Text with
    // no leading digits gives 0.
    const long value = std::strtol(digits, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

CHostProtocol::CHostProtocol(Prompt& prompt, std::unique_ptr<CCommLink> link, int protocolIndex, std::string prefix,
                             std::string suffix, char end)
    : m_pLink(std::move(link)),
      m_prompt(prompt),
      m_pszName(kProtocolNames[static_cast<std::size_t>(protocolIndex) % kProtocolNames.size()]),
      m_nProtocolIndex(protocolIndex),
      m_strPrefix(std::move(prefix)),
      m_strSuffix(std::move(suffix)),
      m_chEnd(end)
{
}

bool CHostProtocol::SendCommand(const char* command, int length)
{
    m_pLink->PurgeInput();
    // An address outside the serial unit range fails with a transmit error before anything is
    // written; input has already been purged.
    if (!IsSerialUnitAddress(m_nAddress)) {
        m_pLink->setStatus(kCommTransmitError);
        return false;
    }
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : std::strlen(command);
    // "%.2d" pads the address to at least two digits, so 7 becomes "07".
    std::string frame = m_strPrefix + format("%.2d", m_nAddress);
    frame.append(command, size);
    frame += m_strSuffix;
    if (m_pLink->Write(frame.data(), static_cast<int>(frame.size())) != static_cast<int>(frame.size()))
        return false;
    // The trailer is worked out from the finished frame and sent as a second write; an empty
    // trailer sends nothing more.
    const std::string trailer = trailerOf(frame);
    return trailer.empty() ||
           m_pLink->Write(trailer.data(), static_cast<int>(trailer.size())) == static_cast<int>(trailer.size());
}

bool CHostProtocol::skipToPrefix()
{
    // At most kMaxNoiseBytes bytes are read one at a time, and every byte that is not the prefix's
    // first character is dropped.
    for (int skipped = 0; skipped < kMaxNoiseBytes; ++skipped) {
        char byte = 0;
        if (m_pLink->Read({&byte, 1}, 1, CCommLink::kCountMode) != 1)
            return false;
        if (byte == m_strPrefix[0]) {
            m_buffer[0] = byte;
            return true;
        }
    }
    m_pLink->setStatus(kCommProtocolError);
    return false;
}

int CHostProtocol::ReceiveResponse(std::string& text)
{
    if (!skipToPrefix())
        return m_pLink->status();
    // The prefix byte already fills slot 0, so the read fills the rest of the buffer. The end
    // character goes through unsigned char so it is always 0 to 255 and selects terminator mode,
    // even for byte values above 127.
    const int received = m_pLink->Read(std::span(m_buffer).subspan(1), kReceiveBufferSize - 1,
                                       static_cast<unsigned char>(m_chEnd));
    if (received <= 0)
        return m_pLink->status();
    const int end = frameEnd(received);
    // A negative end keeps the status the link already has. An end short of the prefix and address
    // means the frame is too short and becomes a protocol error.
    if (end < kTextStart) {
        m_pLink->setStatus(end < 0 ? m_pLink->status() : kCommProtocolError);
        return m_pLink->status();
    }
    const std::string answer(m_buffer.data() + kTextStart, static_cast<std::size_t>(end - kTextStart));
    // On a rejection `text` is left unchanged, and the number after "NO" is kept for
    // RejectionText.
    if (answer.rfind("NO", 0) == 0) {
        m_nRejectCode = rejectionNumber(answer.c_str() + 2);
        m_pLink->setStatus(kCommRejected);
    } else {
        text = answer;
        m_pLink->setStatus(kCommOk);
    }
    return m_pLink->status();
}

std::string CHostProtocol::RejectionText() const
{
    return RejectionTextOf(m_nRejectCode);
}

Answer CHostProtocol::ReportRejection(const std::string& heading, unsigned style)
{
    // Any status other than a rejection is reported by the link itself.
    if (m_pLink->status() != kCommRejected)
        return m_pLink->ReportError(heading, style);
    const std::string title = heading.empty() ? std::string("Command Rejected - ") : heading;
    return m_prompt.message(formatMessage("%1 - %2", {title, RejectionText()}), {}, style);
}

} // namespace rt
