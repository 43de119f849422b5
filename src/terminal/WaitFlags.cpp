/*
 * Looks WAITFOR flag names up in a fixed table of reply positions and bit masks, then tests one
 * flag against an "EQ" reply by reading the character at its position and checking its masked
 * bits.
 */
#include "terminal/WaitFlags.h"

#include "terminal/LineText.h"

namespace rt {

namespace {

constexpr WaitFlag kFlags[] = {
    {"AU", 0, 1}, {"FL", 0, 2}, {"RL", 0, 4}, {"PW", 0, 8}, {"KY", 1, 1}, {"BD", 1, 2},
    {"TD", 1, 4}, {"TP", 1, 8}, {"AL", 2, 1}, {"CD", 2, 2}, {"PD", 2, 4}, {"PP", 2, 8},
    {"PF", 3, 1}, {"TO", 3, 2}, {"DP", 3, 4}, {"PC", 3, 8}, {"I3", 4, 1}, {"I2", 4, 2},
    {"I1", 4, 4}, {"CE", 4, 8}, {"I7", 5, 1}, {"I6", 5, 2}, {"I5", 5, 4}, {"I4", 5, 8},
};

} // namespace

std::span<const WaitFlag> WaitFlagTable() { return kFlags; }

std::optional<WaitFlag> FindWaitFlag(std::string_view name)
{
    for (const WaitFlag& flag : kFlags) {
        // The first equal name wins; names not in the table give nothing.
        if (EqualsNoCase(name, flag.name))
            return flag;
    }
    return std::nullopt;
}

bool WaitFlagSet(const WaitFlag& flag, std::string_view reply)
{
    const auto position = static_cast<std::size_t>(flag.position);
    if (position >= reply.size())
        return false;
    // The character is read as unsigned so codes above 127 keep their bits.
    const unsigned code = static_cast<unsigned char>(reply[position]);
    // All mask bits must be set: a code of 3 has masks 1 and 2 set but 4 clear.
    return (code & flag.mask) == flag.mask;
}

} // namespace rt
