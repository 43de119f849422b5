#include "cli/LinkOptions.h"

#include <optional>

#include <arpa/inet.h>

#include "comm/CTcpLink.h"
#include "comm/PortProfile.h"
#include "comm/SerialSettings.h"

namespace rt::cli {

namespace {

constexpr int kCliSerialPort = 1;

std::optional<std::uint32_t> dottedAddress(const std::string& text)
{
    in_addr address{};
    if (::inet_pton(AF_INET, text.c_str(), &address) != 1)
        return std::nullopt;
    return ntohl(address.s_addr);
}

bool parseTcpTarget(const std::string& target, LinkOptions& options, std::string& error)
{
    const auto colon = target.find(':');
    const auto address = dottedAddress(target.substr(0, colon));
    if (!address) {
        error = "--tcp takes an IPv4 address in dotted form, optionally followed by :PORT";
        return false;
    }
    options.ipAddress = *address;
    options.tcpPort = kHostTcpPort;
    if (colon == std::string::npos)
        return true;
    CliArguments port;
    std::optional<long> number;
    if (!port.parse({"--port", target.substr(colon + 1)}, {"port"}, {}) || !port.intValue("port", 1, 65535, number) ||
        !number) {
        error = "--tcp takes a port number from 1 to 65535 after the colon";
        return false;
    }
    options.tcpPort = static_cast<int>(*number);
    return true;
}

bool parseSerial(CliArguments& arguments, LinkOptions& options, std::string& error)
{
    options.device = *arguments.value("serial");
    options.settings = arguments.value("settings").value_or(kDefaultSerialSettings);
    if (options.device.empty()) {
        error = "--serial needs a device path";
        return false;
    }
    if (!ParseSerialSettings(options.settings)) {
        error = "--settings takes a mode string such as \"38400,N,8,1\"";
        return false;
    }
    std::optional<long> protocol;
    std::optional<long> address;
    if (!arguments.intValue("protocol", 0, 1, protocol) || !arguments.intValue("address", 0, 255, address)) {
        error = arguments.error();
        return false;
    }
    options.protocol = static_cast<int>(protocol.value_or(kFramingMinicomputer));
    options.address = static_cast<int>(address.value_or(1));
    return true;
}

} // namespace

std::set<std::string> withLinkOptions(std::set<std::string> valueOptions)
{
    valueOptions.insert({"tcp", "serial", "settings", "protocol", "address"});
    return valueOptions;
}

bool parseLinkOptions(CliArguments& arguments, LinkOptions& options, std::string& error)
{
    const bool tcp = arguments.has("tcp");
    const bool serial = arguments.has("serial");
    if (tcp == serial) {
        error = "give exactly one of --tcp HOST[:PORT] and --serial DEVICE";
        return false;
    }
    options.tcp = tcp;
    if (!tcp)
        return parseSerial(arguments, options, error);
    // A TCP link always talks to unit 1 with the terminal framing.
    for (const char* serialOnly : {"settings", "protocol", "address"}) {
        if (arguments.has(serialOnly)) {
            error = std::string("--") + serialOnly + " applies to --serial only";
            return false;
        }
    }
    return parseTcpTarget(*arguments.value("tcp"), options, error);
}

void applyLinkOptions(const LinkOptions& options, Profile& profile, Connection& connection)
{
    if (options.tcp) {
        connection.setLinkSettings(0, options.ipAddress);
        connection.setTcpPort(options.tcpPort);
        return;
    }
    WritePortProfile(profile, kCliSerialPort, PortProfile{options.settings, options.protocol, options.device});
    connection.setLinkSettings(kCliSerialPort, static_cast<std::uint32_t>(options.address));
}

} // namespace rt::cli
