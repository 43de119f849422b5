// The controller's revision before a translation is sent, asked of the
// simulator on loopback with "GP": the same revision passes, another is refused.
#include <gtest/gtest.h>

#include "comm/Connection.h"
#include "sidedocs/translation/TranslationDump.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"

namespace rt {
namespace {

constexpr std::uint32_t kLoopback = 0x7F000001u;

TEST(TranslationDumpSim, TheControllersRevisionComesFromItsSignature)
{
    struct Case {
        std::vector<std::string> options;
        bool accepted;
    };
    const Case cases[] = {
        {{}, true},                                  // the current revision's signature
        {{"--signature", "14427BCD"}, false},        // a 0.07 controller
    };
    for (const Case& c : cases) {
        test::SimProcess sim;
        ASSERT_TRUE(sim.start(c.options)) << sim.error();
        test::FakePlatform fake;
        Connection connection(fake.platform());
        connection.setLinkSettings(0, kLoopback);
        connection.setTcpPort(sim.tcpPort());
        EXPECT_EQ(TranslationDump::checkControllerRevision(connection, fake.prompt), c.accepted);
        EXPECT_GE(connection.deviceRevision(), 0.0f);
        // The connection check has its own word on an older controller.
        const std::vector<std::string> expected =
            c.accepted ? std::vector<std::string>{}
                       : std::vector<std::string>{"The rackPilot.net online is an older revision (Rev 0.07). \nNot all "
                                                  "Rev 0.09 program codes may be supported.",
                                                  "Translation read/dump requires rigTender and rackPilot.net be the "
                                                  "same type/revision."};
        EXPECT_EQ(fake.prompt.texts(), expected);
    }
}

} // namespace
} // namespace rt
