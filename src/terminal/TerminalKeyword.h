#pragma once
// What an executed terminal line is: one of the terminal's keywords or a host
// command for the controller.
#include <cstddef>
#include <string_view>

namespace rt {

enum class TerminalKeyword { Play, Cls, Echo, Prompt, Address, Delay, WaitFor, Log, Exit, HostCommand };

// Tests in a fixed order, ignoring case: PLAY, CLS (whole line), ECHO, PROMPT,
// ADDRESS, DELAY, WAITFOR, LOG, EXIT (whole line); anything else is a host command.
TerminalKeyword ClassifyLine(std::string_view line);
// How many characters the keyword takes at the start of its line.
std::size_t KeywordLength(TerminalKeyword keyword);

} // namespace rt
