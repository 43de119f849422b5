/*
 * Reads and writes one COM port's line settings, framing and device path in the profile's "Comm"
 * section, under keys built from the port number.
 */
#include "comm/PortProfile.h"

#include "comm/SerialSettings.h"
#include "util/Format.h"

namespace rt {

namespace {

std::string settingsName(int port) { return format("COM%d", port); }
std::string protocolName(int port) { return format("COM%d_Protocol", port); }
std::string deviceName(int port) { return format("COM%d_Device", port); }

} // namespace

PortProfile ReadPortProfile(const Profile& profile, int port)
{
    PortProfile values;
    values.settings = profile.getString(kCommSection, settingsName(port), kDefaultSerialSettings);
    values.protocol = profile.getInt(kCommSection, protocolName(port), kFramingMinicomputer);
    // The default device counts from zero while COM ports count from one: port 1 gives /dev/ttyS0.
    values.devicePath = profile.getString(kCommSection, deviceName(port), format("/dev/ttyS%d", port - 1));
    return values;
}

void WritePortProfile(Profile& profile, int port, const PortProfile& values)
{
    profile.setString(kCommSection, settingsName(port), values.settings);
    profile.setInt(kCommSection, protocolName(port), values.protocol);
    // An empty device path is not written, so the key keeps its earlier value, or the default on
    // the next read.
    if (!values.devicePath.empty())
        profile.setString(kCommSection, deviceName(port), values.devicePath);
}

} // namespace rt
