/*
 * Turns the shared link options into a LinkOptions value and then puts them onto a Connection.
 * Commands pass their own value options through withLinkOptions so the parser accepts these names.
 * parseLinkOptions requires exactly one of --tcp and --serial, refuses serial-only options
 * alongside --tcp, and hands the work to parseTcpTarget or parseSerial, which fill in defaults for
 * anything not given. applyLinkOptions is called afterwards: a TCP link gets its address and port,
 * while a serial link first has its port profile written and is then set to that port with its
 * unit address.
 */
#include "cli/LinkOptions.h"

#include <limits>
#include <optional>

#include "comm/CTcpLink.h"
#include "comm/LinkAddress.h"
#include "comm/PortProfile.h"
#include "comm/SerialSettings.h"

namespace rt::cli {

namespace {

// The port number under which every serial device is written to the profile and selected on the
// connection.
constexpr int kCliSerialPort = 1;

bool parseTcpTarget(const std::string& target, LinkOptions& options, std::string& error)
{
    const std::optional<Ipv4Endpoint> endpoint = ParseIpv4Endpoint(target, static_cast<unsigned short>(kHostTcpPort));
    if (!endpoint) {
        error = "--tcp takes an IPv4 address in dotted form, optionally followed by :PORT (1 to 65535)";
        return false;
    }
    options.ipAddress = endpoint->address;
    options.tcpPort = endpoint->port;
    return true;
}

// Called only after parseLinkOptions has seen --serial, so the value exists. Checks run in the
// order device, settings, protocol, address, and the first failure sets `error`.
bool parseSerial(CliArguments& arguments, LinkOptions& options, std::string& error)
{
    options.device = *arguments.value("serial");
    options.settings = arguments.value("settings").value_or(kDefaultSerialSettings);
    // A bare --serial "" is refused here.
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
    if (!arguments.intValue("protocol", 0, 1, protocol)) {
        error = arguments.error();
        return false;
    }
    if (!parseUnitAddress(arguments, address, error))
        return false;
    // Without --protocol the framing is kFramingMinicomputer, and without --address the unit is 1.
    options.protocol = static_cast<int>(protocol.value_or(kFramingMinicomputer));
    options.address = static_cast<int>(address.value_or(1));
    return true;
}

} // namespace

// The bounds passed to intValue let any int through, so the range decision belongs to
// IsSerialUnitAddress. Its refusal text is prefixed with kSerialAddressCaption. An absent option
// returns true with `address` left empty.
bool parseUnitAddress(CliArguments& arguments, std::optional<long>& address, std::string& error)
{
    if (!arguments.intValue("address", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), address)) {
        error = arguments.error();
        return false;
    }
    if (address && !IsSerialUnitAddress(static_cast<int>(*address))) {
        error = std::string(kSerialAddressCaption) + ": " + SerialAddressRefusal(static_cast<int>(*address));
        return false;
    }
    return true;
}

// Inserting into the set drops any name the command already listed.
std::set<std::string> withLinkOptions(std::set<std::string> valueOptions)
{
    valueOptions.insert({"tcp", "serial", "settings", "protocol", "address"});
    return valueOptions;
}

bool parseLinkOptions(CliArguments& arguments, LinkOptions& options, std::string& error)
{
    const bool tcp = arguments.has("tcp");
    const bool serial = arguments.has("serial");
    // Equal flags cover both cases of a bad combination: both options given, or neither.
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
    // parseLinkOptions has already confirmed that --tcp is present, so the value exists.
    return parseTcpTarget(*arguments.value("tcp"), options, error);
}

// A TCP link uses port 0 with the IPv4 address as its second value. A serial link uses
// kCliSerialPort with the unit address instead.
void applyLinkOptions(const LinkOptions& options, Profile& profile, Connection& connection)
{
    if (options.tcp) {
        connection.setLinkSettings(0, options.ipAddress);
        connection.setTcpPort(options.tcpPort);
        return;
    }
    // Replaces whatever the profile held for that port with the device, line settings and framing
    // from the options.
    WritePortProfile(profile, kCliSerialPort, PortProfile{options.settings, options.protocol, options.device});
    connection.setLinkSettings(kCliSerialPort, static_cast<std::uint32_t>(options.address));
}

} // namespace rt::cli
