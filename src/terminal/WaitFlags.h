#pragma once
// The controller's status flags as WAITFOR names them: which character of the
// "EQ" reply holds the flag and which bits of it.
#include <optional>
#include <span>
#include <string_view>

namespace rt {

struct WaitFlag {
    const char* name;
    int position;
    unsigned mask;
};

std::span<const WaitFlag> WaitFlagTable();
// The first flag whose name equals the two characters, ignoring case.
std::optional<WaitFlag> FindWaitFlag(std::string_view name);
// Whether the flag is set in an "EQ" reply; a reply too short to hold it has it clear.
bool WaitFlagSet(const WaitFlag& flag, std::string_view reply);

} // namespace rt
