#pragma once
// The transcript's line layouts and its size limit.
#include <cstddef>
#include <ctime>
#include <string>

namespace rt {

// Once the transcript grows beyond kTranscriptLimit characters only the last
// kTranscriptKeep remain.
inline constexpr std::size_t kTranscriptLimit = 20256;
inline constexpr std::size_t kTranscriptKeep = 20000;

// A host command: 2·depth blanks, the unit address in two digits, the command in
// a field of 2·(20 − depth) characters (cut when longer), a blank, the response.
std::string TranscriptLineWithAddress(int depth, int address, const std::string& command,
                                      const std::string& response);
// A keyword line or an echo: 2·depth blanks, the command in a field of
// 2·(21 − depth) characters (never cut), a blank, the response.
std::string TranscriptLine(int depth, const std::string& command, const std::string& response);

// "[16:00:00] ": the local time that prefixes a line when the user asks for
// time stamps; empty when the time cannot be converted.
std::string TranscriptTimeStamp(std::time_t time);

// Cuts the beginning of an overlong transcript; returns how many characters went.
std::size_t TrimTranscript(std::string& transcript);

} // namespace rt
