/*
 * Parses and formats the addresses that name a controller. ParseIpv4Endpoint builds on
 * ParseHostPort, which splits at the first colon and checks the host's characters, and then on
 * ParsePort and ParseIpv4. The 32-bit form keeps the first octet in the high byte, and its low
 * byte serves as the serial unit address.
 */
#include "comm/LinkAddress.h"

#include <algorithm>
#include <cstdlib>

#include <arpa/inet.h>

#include "util/Format.h"

namespace rt {

namespace {

constexpr unsigned kOctetBits = 8;
constexpr std::uint32_t kOctetMask = 0xFF;
constexpr long kHighestPort = 65535;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHostCharacter(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
}

} // namespace

std::optional<std::uint32_t> ParseIpv4(const std::string& dotted)
{
    in_addr address{};
    if (::inet_pton(AF_INET, dotted.c_str(), &address) != 1)
        return std::nullopt;
    return ntohl(address.s_addr);
}

std::string Ipv4Text(std::uint32_t address)
{
    // Shifts of 24, 16, 8 and 0 bits take the octets from most to least significant, the reverse
    // of ParseIpv4.
    return format("%u.%u.%u.%u", (address >> 3 * kOctetBits) & kOctetMask, (address >> 2 * kOctetBits) & kOctetMask,
                  (address >> kOctetBits) & kOctetMask, address & kOctetMask);
}

std::optional<unsigned short> ParsePort(const std::string& text)
{
    // At most five digits keeps strtol well within range, and the digit test refuses the signs and
    // blanks strtol would accept; "0" and "65536" then fail the range test.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    const long port = std::strtol(text.c_str(), nullptr, 10);
    if (port < 1 || port > kHighestPort)
        return std::nullopt;
    return static_cast<unsigned short>(port);
}

std::optional<HostPort> ParseHostPort(const std::string& text, unsigned short defaultPort)
{
    // Only the first colon splits, so "host:1:2" hands "1:2" to ParsePort, which refuses it.
    const std::size_t colon = text.find(':');
    HostPort result{text.substr(0, colon), defaultPort};
    if (result.host.empty() || !std::all_of(result.host.begin(), result.host.end(), isHostCharacter))
        return std::nullopt;
    if (colon == std::string::npos)
        return result;
    const std::optional<unsigned short> port = ParsePort(text.substr(colon + 1));
    if (!port)
        return std::nullopt;
    result.port = *port;
    return result;
}

std::optional<Ipv4Endpoint> ParseIpv4Endpoint(const std::string& text, unsigned short defaultPort)
{
    const std::optional<HostPort> hostPort = ParseHostPort(text, defaultPort);
    if (!hostPort)
        return std::nullopt;
    const std::optional<std::uint32_t> address = ParseIpv4(hostPort->host);
    if (!address)
        return std::nullopt;
    return Ipv4Endpoint{*address, hostPort->port};
}

int UnitAddressOf(std::uint32_t ipAddress)
{
    // Only the low byte counts: 0x0A000005 gives 5. It can be up to 255, which IsSerialUnitAddress
    // refuses above 99.
    return static_cast<int>(ipAddress & kOctetMask);
}

bool IsSerialUnitAddress(int address)
{
    return address >= kLowestUnitAddress && address <= kHighestUnitAddress;
}

std::string SerialAddressRefusal(int address)
{
    return format("The rackPilot address %d cannot be used on a serial line.\nSerial unit addresses run from %d to %d.",
                  address, kLowestUnitAddress, kHighestUnitAddress);
}

} // namespace rt
