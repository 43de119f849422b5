#pragma once
// The two framings of the host protocol, seen from the controller: requests are
// cut out of the incoming byte stream, answers are framed for the wire.
#include <optional>
#include <string>

#include "sim/SimOptions.h"

namespace rt::sim {

struct Request {
    int address = 0;
    std::string command;
};

// Faults applied when framing an answer.
struct AnswerFaults {
    bool noise = false;
    bool badLrc = false;
    bool noCr = false;
    bool overlong = false;
};

class FrameDecoder {
public:
    static constexpr std::size_t kMaxFrame = 8192;

    explicit FrameDecoder(Framing framing) : m_framing(framing) {}

    void feed(const char* data, std::size_t size) { m_buffer.append(data, size); }

    // The next complete, well-formed request. Bytes before a prefix, frames
    // without two address digits and minicomputer frames with a wrong LRC are
    // dropped.
    std::optional<Request> next();

private:
    std::optional<Request> nextTerminal();
    std::optional<Request> nextMinicomputer();
    bool skipToPrefix(char prefix);
    void dropIfOverlong();

    Framing m_framing;
    std::string m_buffer;
};

std::uint8_t lrcOf(const std::string& bytes);

// Prefix, two address digits, the text and the framing's end.
std::string frameAnswer(Framing framing, int address, const std::string& text, const AnswerFaults& faults);

// Prefix, two address digits, the command and the framing's end, as a host sends it.
std::string frameRequest(Framing framing, int address, const std::string& command);

} // namespace rt::sim
