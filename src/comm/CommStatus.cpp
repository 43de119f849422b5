#include "comm/CommStatus.h"

#include <array>

namespace rt {

namespace {

// "Overrrun" is the controller documentation's own spelling, kept for users who
// search for it.
constexpr std::array<const char*, 10> kStatusTexts = {
    "Communications status OK",
    "Cannot open Communications Port",
    "Error In Transmission of Data",
    "Parity Error detected in response",
    "Framing Error detected in response",
    "Overrrun Error detected in response",
    "Error receiving response",
    "Timeout waiting for response",
    "Transmitted Command was rejected",
    "Protocol error in response",
};

} // namespace

std::string CommStatusText(int status)
{
    if (status < 0 || status >= static_cast<int>(kStatusTexts.size()))
        return "Unknown communications status";
    return kStatusTexts[static_cast<std::size_t>(status)];
}

} // namespace rt
