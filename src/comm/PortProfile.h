#pragma once
// The per-port values of section "Comm" in the application profile: line
// settings, framing and the device that stands for the COM port on this system.
#include <string>

#include "platform/Profile.h"

namespace rt {

inline constexpr const char* kCommSection = "Comm";
inline constexpr int kMaxCommPort = 99;

// Framing values of "COM%d_Protocol"; any other value leaves the port unusable.
enum PortFraming : int { kFramingTerminal = 0, kFramingMinicomputer = 1 };

struct PortProfile {
    std::string settings;   // "COM%d", default "38400,N,8,1"
    int protocol = kFramingMinicomputer; // "COM%d_Protocol", default 1
    std::string devicePath; // "COM%d_Device", default /dev/ttyS{n-1}
};

PortProfile ReadPortProfile(const Profile& profile, int port);
void WritePortProfile(Profile& profile, int port, const PortProfile& values);

} // namespace rt
