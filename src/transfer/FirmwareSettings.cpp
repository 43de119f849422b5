/*
 * Reads the profile's update section into a FirmwareSettings, one setting at a time, each with its
 * own default when the setting is missing. Host settings go through hostPortSetting, which parses
 * a host and port using the given default port and drops text it cannot read. Plain ports go
 * through portSetting, which keeps them in range. contactableHost is the check callers apply to a
 * host before contacting it.
 */
#include "transfer/FirmwareSettings.h"

#include <algorithm>

namespace rt {

namespace {

constexpr const char* kDefaultServer = "software.korvath.invalid";
constexpr const char* kDefaultWebSite = "www.korvath.invalid";
constexpr const char* kDefaultPassword = "firmware@korvath.invalid";
constexpr const char* kDefaultUpgradeAddress = "192.168.0.1";
constexpr const char* kReservedSuffix = ".invalid";
constexpr unsigned short kFtpPort = 21;
constexpr unsigned short kWebPort = 80;
// The installer sits on the software server; the address is kept as the maker publishes it.
constexpr const char* kInstallerPath = "\\rigTender\\dist\\rigTender for rackPilot.net.msi";

HostPort hostPortSetting(const Profile& profile, const char* name, const char* fallback, unsigned short defaultPort)
{
    const std::string text = profile.getString(kUpdateSection, name, fallback);
    // A setting that cannot be read reaches nobody rather than something unintended.
    return ParseHostPort(text, defaultPort).value_or(HostPort{});
}

unsigned short portSetting(const Profile& profile, const char* name, unsigned short fallback)
{
    const int value = profile.getInt(kUpdateSection, name, fallback);
    // Only 1 to 65535 is kept. 0, a negative number or 70000 all give the fallback, so a port
    // never wraps when it is narrowed to 16 bits.
    return value >= 1 && value <= 65535 ? static_cast<unsigned short>(value) : fallback;
}

} // namespace

std::string contactableHost(const std::string& host)
{
    std::string lower = host;
    // Only ASCII letters are lowered, so "Host.INVALID" matches as well. The host that is returned
    // is the caller's text, unchanged.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // Trailing dots are dropped, since "name.invalid." names the same host as "name.invalid".
    while (!lower.empty() && lower.back() == '.')
        lower.pop_back();
    const std::string suffix = kReservedSuffix;
    // Matches the bare name "invalid", or any name ending in ".invalid" with at least one
    // character before it. So "a.invalid" is reserved and "notinvalid" is not.
    const bool reserved = lower == suffix.substr(1) ||
                          (lower.size() > suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0);
    return reserved ? std::string() : host;
}

FirmwareSettings readFirmwareSettings(const Profile& profile)
{
    FirmwareSettings settings;
    const HostPort server = hostPortSetting(profile, "Server", kDefaultServer, kFtpPort);
    settings.server.host = server.host;
    settings.server.port = server.port;
    settings.server.password = profile.getString(kUpdateSection, "Password", kDefaultPassword);
    // The default installer address is built from the parsed server host, so changing "Server"
    // moves it as well. This is why the server is read first.
    settings.server.installerAddress =
        profile.getString(kUpdateSection, "InstallerAddress", "http:\\\\" + server.host + kInstallerPath);
    const HostPort webSite = hostPortSetting(profile, "WebSite", kDefaultWebSite, kWebPort);
    settings.server.webSiteHost = webSite.host;
    settings.server.webSitePort = webSite.port;
    const HostPort upgrade = hostPortSetting(profile, "UpgradeAddress", kDefaultUpgradeAddress, kFtpPort);
    settings.upgradeHost = upgrade.host;
    settings.upgradePort = upgrade.port;
    // The time-outs, and any server field not set here, keep the defaults of their structs.
    settings.upgradeWebPort = portSetting(profile, "UpgradeWebPort", kWebPort);
    settings.controllerFtpPort = portSetting(profile, "ControllerFtpPort", kFtpPort);
    return settings;
}

} // namespace rt
