#include "transfer/FirmwareSettings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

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

bool isHostCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
}

std::optional<unsigned short> parsePort(const std::string& text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    errno = 0;
    const long port = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<unsigned short>(port);
}

HostPort hostPortSetting(const Profile& profile, const char* name, const char* fallback, unsigned short defaultPort)
{
    const std::string text = profile.getString(kUpdateSection, name, fallback);
    // A setting that cannot be read reaches nobody rather than something unintended.
    return parseHostPort(text, defaultPort).value_or(HostPort{});
}

unsigned short portSetting(const Profile& profile, const char* name, unsigned short fallback)
{
    const int value = profile.getInt(kUpdateSection, name, fallback);
    return value >= 1 && value <= 65535 ? static_cast<unsigned short>(value) : fallback;
}

} // namespace

std::optional<HostPort> parseHostPort(const std::string& text, unsigned short defaultPort)
{
    const std::size_t colon = text.find(':');
    HostPort result{text.substr(0, colon), defaultPort};
    if (result.host.empty() || !std::all_of(result.host.begin(), result.host.end(), isHostCharacter))
        return std::nullopt;
    if (colon == std::string::npos)
        return result;
    const std::optional<unsigned short> port = parsePort(text.substr(colon + 1));
    if (!port)
        return std::nullopt;
    result.port = *port;
    return result;
}

std::string contactableHost(const std::string& host)
{
    std::string lower = host;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    while (!lower.empty() && lower.back() == '.')
        lower.pop_back();
    const std::string suffix = kReservedSuffix;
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
    settings.server.installerAddress =
        profile.getString(kUpdateSection, "InstallerAddress", "http:\\\\" + server.host + kInstallerPath);
    const HostPort webSite = hostPortSetting(profile, "WebSite", kDefaultWebSite, kWebPort);
    settings.server.webSiteHost = webSite.host;
    settings.server.webSitePort = webSite.port;
    const HostPort upgrade = hostPortSetting(profile, "UpgradeAddress", kDefaultUpgradeAddress, kFtpPort);
    settings.upgradeHost = upgrade.host;
    settings.upgradePort = upgrade.port;
    settings.upgradeWebPort = portSetting(profile, "UpgradeWebPort", kWebPort);
    settings.controllerFtpPort = portSetting(profile, "ControllerFtpPort", kFtpPort);
    return settings;
}

} // namespace rt
