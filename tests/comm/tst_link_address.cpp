// The rules for the addresses that name a controller: IPv4 in dotted form,
// HOST[:PORT], and the serial unit address.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comm/LinkAddress.h"

namespace rt {
namespace {

TEST(LinkAddress, Ipv4BothWays)
{
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"127.0.0.1", 0x7F000001u},      {"0.0.0.0", 0u},          {"255.255.255.255", 0xFFFFFFFFu},
        {"127.20.30.40", 0x7F141E28u},   {"256.0.0.1", std::nullopt}, {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},     {"localhost", std::nullopt}, {" 1.2.3.4", std::nullopt},
        {"1.2.3.4 ", std::nullopt},      {"1.2.3.-4", std::nullopt},  {"01.2.3.4", std::nullopt},
        {"1.2.3.4:80", std::nullopt},    {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseIpv4(text), expected) << text;
        if (expected) {
            // Every accepted text is written exactly as Ipv4Text prints it, so the round trip must
            // give back the same characters.
            EXPECT_EQ(Ipv4Text(*expected), text);
        }
    }
    // 0x7F000102 prints its bytes from the top down: 0x7F=127, 0x00=0, 0x01=1, 0x02=2.
    EXPECT_EQ(Ipv4Text(0x7F000102u), "127.0.1.2");
}

TEST(LinkAddress, HostPortAndIpv4Endpoint)
{
    struct Case {
        const char* text;
        // nullopt means ParseHostPort refuses the text; ipv4 says whether ParseIpv4Endpoint
        // accepts it as well.
        std::optional<std::pair<std::string, int>> hostPort;
        bool ipv4;
    };
    // Without a port the default 21 is used; a port must be 1 to 65535, with no sign or leading
    // zero. A name is a valid host for ParseHostPort but not an IPv4 endpoint, and an empty host,
    // a space, a second colon or an empty port is refused.
    const Case cases[] = {
        {"127.0.0.1", std::pair<std::string, int>{"127.0.0.1", 21}, true},
        {"127.0.0.1:2121", std::pair<std::string, int>{"127.0.0.1", 2121}, true},
        {"127.0.0.1:65535", std::pair<std::string, int>{"127.0.0.1", 65535}, true},
        {"software.example-host.invalid:8021", std::pair<std::string, int>{"software.example-host.invalid", 8021},
         false},
        {"127.0.0.1:0", std::nullopt, false},
        {"127.0.0.1:65536", std::nullopt, false},
        {"127.0.0.1:0000021", std::nullopt, false},
        {"127.0.0.1:+21", std::nullopt, false},
        {"127.0.0.1:", std::nullopt, false},
        {"127.0.0.1:21:22", std::nullopt, false},
        {":21", std::nullopt, false},
        {"host name", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<HostPort> parsed = ParseHostPort(c.text, 21);
        // ASSERT ends the test on a mismatch because the lines below dereference c.hostPort.
        ASSERT_EQ(parsed.has_value(), c.hostPort.has_value()) << c.text;
        const std::optional<Ipv4Endpoint> endpoint = ParseIpv4Endpoint(c.text, 21);
        EXPECT_EQ(endpoint.has_value(), c.ipv4) << c.text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->host, c.hostPort->first);
        EXPECT_EQ(parsed->port, c.hostPort->second);
        if (endpoint) {
            EXPECT_EQ(endpoint->address, 0x7F000001u);
            EXPECT_EQ(endpoint->port, c.hostPort->second);
        }
    }
    EXPECT_EQ(ParsePort("7734"), std::optional<unsigned short>(7734));
    // A port too large for any integer is refused rather than wrapped.
    EXPECT_EQ(ParsePort("99999999999999999999"), std::nullopt);
}

TEST(LinkAddress, SerialUnitAddress)
{
    // The unit address is the lowest byte: 0x63 is 99 and 0x96 is 150.
    EXPECT_EQ(UnitAddressOf(0x7F000063u), 99);
    EXPECT_EQ(UnitAddressOf(0x0A000196u), 150);
    // Serial unit addresses are valid from 0 to 99 inclusive; -1 and 100 sit just outside.
    for (const auto& [address, valid] : {std::pair{-1, false}, std::pair{0, true}, std::pair{1, true},
                                         std::pair{99, true}, std::pair{100, false}, std::pair{255, false}})
        EXPECT_EQ(IsSerialUnitAddress(address), valid) << address;
    // The refusal names the address and the allowed range on a second line.
    EXPECT_EQ(SerialAddressRefusal(150),
              "The rackPilot address 150 cannot be used on a serial line.\nSerial unit addresses run from 0 to 99.");
    EXPECT_STREQ(kSerialAddressCaption, "Communications Error");
}

} // namespace
} // namespace rt
