#pragma once
// The addresses that name a controller, one home for their rules: an IPv4 address
// in dotted form and as the 32 bits the link settings keep (first octet most
// significant), "HOST[:PORT]", and the serial unit address (the last octet of
// those 32 bits), which a serial frame carries in two digits.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

inline constexpr int kLowestUnitAddress = 0;
inline constexpr int kHighestUnitAddress = 99;

// "a.b.c.d", four decimal octets of 0 to 255 without leading zeros; nothing
// for anything else (names, fewer octets, blanks).
std::optional<std::uint32_t> ParseIpv4(const std::string& dotted);
// "a.b.c.d" of the 32 bits.
std::string Ipv4Text(std::uint32_t address);

// A TCP port from its decimal text: 1 to 65535, digits only.
std::optional<unsigned short> ParsePort(const std::string& text);

// A host and a port parsed from "HOST" or "HOST:PORT".
struct HostPort {
    std::string host;
    unsigned short port = 0;
};

// Nothing when the text is empty, the host holds anything but letters, digits,
// dots and dashes, or the port is not 1 to 65535. Without ":PORT" the port is
// `defaultPort`.
std::optional<HostPort> ParseHostPort(const std::string& text, unsigned short defaultPort);

// An IPv4 address with a port: "a.b.c.d" or "a.b.c.d:PORT".
struct Ipv4Endpoint {
    std::uint32_t address = 0;
    unsigned short port = 0;
};

// Nothing unless the host is an IPv4 address (ParseIpv4) and the port, when given,
// is 1 to 65535. Without ":PORT" the port is `defaultPort`.
std::optional<Ipv4Endpoint> ParseIpv4Endpoint(const std::string& text, unsigned short defaultPort);

// The unit address that the link settings' 32 bits give on a serial line.
int UnitAddressOf(std::uint32_t ipAddress);
// Whether two digits of a serial frame can carry the address.
bool IsSerialUnitAddress(int address);
// Why an address cannot go on a serial line; the setup dialog and the
// command line refuse with it, under the caption kSerialAddressCaption.
std::string SerialAddressRefusal(int address);
inline constexpr const char* kSerialAddressCaption = "Communications Error";

} // namespace rt
