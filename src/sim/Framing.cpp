/*
 * Turns a raw byte stream into requests, and answers into wire bytes, for either framing. Terminal
 * frames run from '*' to LF; minicomputer frames run from STX through ETX and end with an XOR
 * check byte. FrameDecoder keeps unparsed bytes in its buffer between feed calls, and next removes
 * each frame it consumes whether or not that frame was valid. frameAnswer can inject the faults in
 * AnswerFaults, while frameRequest builds the plain host form.
 */
#include "sim/Framing.h"

#include "util/Format.h"

namespace rt::sim {

namespace {

constexpr char kStar = '*';
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kPadAfterLrc = 0x7F;
constexpr std::size_t kOverlongSize = 5000;
// Stray bytes a line may carry before an answer; none of them is a prefix.
const std::string kNoise = std::string("~\n\r\x7f?\n", 6);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Request> requestOf(const std::string& frame)
{
    if (frame.size() < 2 || !isDigit(frame[0]) || !isDigit(frame[1]))
        return std::nullopt;
    // The address is the two leading digits, so "07RS" gives address 7 and command "RS".
    return Request{(frame[0] - '0') * 10 + (frame[1] - '0'), frame.substr(2)};
}

char prefixOf(Framing framing) { return framing == Framing::Terminal ? kStar : kStx; }

} // namespace

std::uint8_t lrcOf(const std::string& bytes)
{
    std::uint8_t lrc = 0;
    for (const char c : bytes)
        lrc ^= static_cast<std::uint8_t>(c);
    return lrc;
}

std::optional<Request> FrameDecoder::next()
{
    // Retries only while a call shrank the buffer without giving a request, meaning a bad frame
    // was consumed; an unchanged buffer means more bytes are needed, and that ends the loop.
    for (;;) {
        const std::size_t before = m_buffer.size();
        auto request = m_framing == Framing::Terminal ? nextTerminal() : nextMinicomputer();
        if (request || m_buffer.size() == before)
            return request;
        // A frame was dropped: look for the next one.
    }
}

// Drops the bytes before the prefix; false when there is none.
bool FrameDecoder::skipToPrefix(char prefix)
{
    const auto start = m_buffer.find(prefix);
    // With no prefix the whole buffer is junk and is cleared.
    m_buffer.erase(0, start == std::string::npos ? m_buffer.size() : start);
    return !m_buffer.empty();
}

// A frame that never ends must not grow the buffer without bound.
void FrameDecoder::dropIfOverlong()
{
    if (m_buffer.size() > kMaxFrame)
        m_buffer.clear();
}

std::optional<Request> FrameDecoder::nextTerminal()
{
    if (!skipToPrefix(kStar))
        return std::nullopt;
    const auto lf = m_buffer.find('\n');
    if (lf == std::string::npos) {
        dropIfOverlong();
        return std::nullopt;
    }
    // The frame is the text between '*' and LF, excluding both.
    std::string frame = m_buffer.substr(1, lf - 1);
    m_buffer.erase(0, lf + 1);
    if (!frame.empty() && frame.back() == '\r')
        frame.pop_back();
    return requestOf(frame);
}

std::optional<Request> FrameDecoder::nextMinicomputer()
{
    if (!skipToPrefix(kStx))
        return std::nullopt;
    const auto etx = m_buffer.find(kEtx);
    // The LRC byte after ETX must also have arrived; otherwise the decoder waits for more input.
    if (etx == std::string::npos || etx + 1 >= m_buffer.size()) {
        dropIfOverlong();
        return std::nullopt;
    }
    // The LRC covers the address, the command and ETX but not STX; for "01" with no command it is
    // 0x30 ^ 0x31 ^ 0x03 = 0x02.
    const std::string checked = m_buffer.substr(1, etx);   // address through ETX
    const auto lrc = static_cast<std::uint8_t>(m_buffer[etx + 1]);
    // Removes the frame through its LRC byte even when the check fails. The pad byte after it
    // stays in the buffer and is discarded by the next skipToPrefix.
    m_buffer.erase(0, etx + 2);
    if (lrcOf(checked) != lrc)
        return std::nullopt;
    return requestOf(checked.substr(0, checked.size() - 1));
}

std::string frameAnswer(Framing framing, int address, const std::string& text, const AnswerFaults& faults)
{
    std::string out = faults.noise ? kNoise : std::string();
    std::string body = rt::format("%.2d", address);
    if (faults.overlong) {
        body.append(kOverlongSize, 'X');
        // An overlong answer has no text and no end marker: just the prefix, the address and 5000
        // 'X'.
        return out + prefixOf(framing) + body;
    }
    body += text;
    if (framing == Framing::Terminal)
        return out + kStar + body + (faults.noCr ? "\n" : "\r\n");
    body += kEtx;
    std::uint8_t lrc = lrcOf(body);
    // Flipping the low bit makes the check byte wrong by exactly one bit.
    if (faults.badLrc)
        lrc ^= 0x01;
    return out + kStx + body + static_cast<char>(lrc) + kPadAfterLrc;
}

std::string frameRequest(Framing framing, int address, const std::string& command)
{
    std::string body = rt::format("%.2d", address) + command;
    if (framing == Framing::Terminal)
        return kStar + body + "\r\n";
    body += kEtx;
    // Unlike an answer, a request also ends with a NUL after the pad byte.
    return kStx + body + static_cast<char>(lrcOf(body)) + kPadAfterLrc + '\0';
}

} // namespace rt::sim
