// The link a side-document transfer takes from the chosen configuration document.
#include <gtest/gtest.h>

#include "comm/Connection.h"
#include "comm/LinkAddress.h"
#include "sidedocs/common/ControllerLinkOf.h"
#include "support/FakePlatform.h"

using namespace rt;

// controllerLinkOf reads the link from the connection's settings. A first argument of 0 means
// TCP/IP, and 2 means COM 2. The address is read most significant byte first: 0x7F000102 is
// 127.0.1.2.
TEST(ControllerLinkOf, TakesTheAddressAndWhetherTheLinkIsTcpIp)
{
    test::FakePlatform fake;
    Connection connection(fake.platform());
    connection.setLinkSettings(0, 0x7F000102);
    const std::optional<ControllerLink> tcp = controllerLinkOf(&connection);
    ASSERT_TRUE(tcp.has_value());
    EXPECT_TRUE(tcp->tcpIp);
    EXPECT_EQ(tcp->ipAddress, 0x7F000102u);
    EXPECT_EQ(Ipv4Text(tcp->ipAddress), "127.0.1.2");
    connection.setLinkSettings(2, 0x7F000102);
    EXPECT_FALSE(controllerLinkOf(&connection)->tcpIp) << "COM 2";
    // With no connection there is no link to report.
    EXPECT_FALSE(controllerLinkOf(nullptr).has_value()) << "no configuration document open";
}
