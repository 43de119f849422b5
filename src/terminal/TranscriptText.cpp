/*
 * Builds transcript lines as fixed-width columns indented by macro depth, the optional time
 * prefix, and the trimming of an overlong transcript.
 */
#include "terminal/TranscriptText.h"

#include "util/Format.h"

namespace rt {

std::string TranscriptLineWithAddress(int depth, int address, const std::string& command,
                                      const std::string& response)
{
    const int indent = 2 * depth;
    const int field = 2 * (20 - depth);
    // At depth 1, address 5 and command "EQ": two blanks, "05", "EQ" padded to 38, a blank, the
    // response. The precision cuts longer commands; %.2d shows 123 as "123".
    return format("%*.*s%.2d%-*.*s %s\r\n", indent, indent, " ", address, field, field, command.c_str(),
                  response.c_str());
}

std::string TranscriptLine(int depth, const std::string& command, const std::string& response)
{
    const int indent = 2 * depth;
    const int field = 2 * (21 - depth);
    // With no precision, a command longer than the field pushes the response right.
    return format("%*.*s%-*s %s\r\n", indent, indent, " ", field, command.c_str(), response.c_str());
}

std::string TranscriptTimeStamp(std::time_t time)
{
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr)
        return {};
    return format("[%.2d:%.2d:%.2d] ", local.tm_hour, local.tm_min, local.tm_sec);
}

std::size_t TrimTranscript(std::string& transcript)
{
    if (transcript.size() <= kTranscriptLimit)
        return 0;
    // At 20300 characters, 300 go and 20000 stay; at exactly 20256 nothing goes.
    const std::size_t removed = transcript.size() - kTranscriptKeep;
    transcript.erase(0, removed);
    return removed;
}

} // namespace rt
