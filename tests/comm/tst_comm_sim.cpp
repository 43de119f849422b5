// Links, framings and the connection check against the real controller
// simulator, over loopback TCP and over its pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdio>

#include "comm/CMinicomputerProtocol.h"
#include "comm/CSerialLink.h"
#include "comm/CTcpLink.h"
#include "comm/CTerminalProtocol.h"
#include "comm/Connection.h"
#include "comm/PortProfile.h"
#include "comm/SerialPortTable.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"
#include "support/SimLink.h"

namespace rt {
namespace {

using test::FakePlatform;
using test::fileLines;
using test::SimProcess;
using test::tempPath;

using test::kLoopback;

// Tcp runs the simulator behind a loopback socket. Pty runs it behind a pseudo-terminal, which
// CSerialLink opens as its device.
enum class Transport { Tcp, Pty };

struct Setup {
    Transport transport;
    bool minicomputer;
    const char* name;
};

// Every framing is paired with every transport. The name becomes the test-name suffix through the
// lambda in INSTANTIATE_TEST_SUITE_P.
const Setup kSetups[] = {
    {Transport::Tcp, false, "TcpTerminal"},
    {Transport::Tcp, true, "TcpMinicomputer"},
    {Transport::Pty, false, "PtyTerminal"},
    {Transport::Pty, true, "PtyMinicomputer"},
};

// Starts the simulator for one setup and builds protocol objects on it.
class SimBench {
public:
    SimBench(const Setup& setup, std::vector<std::string> options) : m_setup(setup)
    {
        // The framing flag is appended after the caller's options, so each test passes only the
        // flags of its scenario.
        options.insert(options.end(), {"--protocol", setup.minicomputer ? "minicomputer" : "terminal"});
        // The result is stored rather than asserted because a constructor cannot use ASSERT; each
        // test checks started() and prints error().
        m_started = m_sim.start(options, setup.transport == Transport::Tcp ? test::kSimTcp : test::kSimPty);
    }

    bool started() const { return m_started; }
    std::string error() const { return m_sim.error(); }
    SimProcess& sim() { return m_sim; }

    // Each call builds a new link and protocol on the running simulator and hands ownership to the
    // caller. comPort only affects the serial link, where it is the port number used in reports
    // and in SerialPortTable.
    std::unique_ptr<CHostProtocol> protocol(int address, int comPort = 9)
    {
        std::unique_ptr<CCommLink> link;
        if (m_setup.transport == Transport::Tcp)
            link = std::make_unique<CTcpLink>(fake.prompt, fake.pump, "127.0.0.1", m_sim.tcpPort());
        else
            link = std::make_unique<CSerialLink>(fake.prompt, comPort, m_sim.ptyPath(), SerialSettings{});
        // EXPECT is used here, not ASSERT, because the function returns a value. A link that
        // failed to open still yields a protocol, and its exchanges then fail visibly.
        EXPECT_TRUE(link->IsOpen());
        std::unique_ptr<CHostProtocol> protocol;
        if (m_setup.minicomputer)
            protocol = std::make_unique<CMinicomputerProtocol>(fake.prompt, std::move(link));
        else
            protocol = std::make_unique<CTerminalProtocol>(fake.prompt, std::move(link));
        // The address is set once the link has been moved in; tests may change it again between
        // exchanges.
        protocol->setAddress(address);
        return protocol;
    }

    // Public so that tests can read the prompts and status texts that were shown and can drive the
    // pump.
    FakePlatform fake;

private:
    Setup m_setup;
    SimProcess m_sim;
    bool m_started = false;
};

// Sends one command and receives its answer; the status, the text or the code.
struct Exchange {
    int status;
    std::string text;
    int rejectCode;
};

Exchange exchange(CHostProtocol& protocol, const std::string& command)
{
    // A value of -1 marks a step that was not reached. A failed SendCommand returns before any
    // receive, and rejectCode stays -1 unless the answer was a rejection.
    Exchange result{-1, {}, -1};
    if (!protocol.SendCommand(command))
        return result;
    result.status = protocol.ReceiveResponse(result.text);
    if (result.status == kCommRejected)
        result.rejectCode = protocol.rejectCode();
    return result;
}

class SimFraming : public ::testing::TestWithParam<Setup> {};

TEST_P(SimFraming, AddressesAnswersAndRejections)
{
    const std::string log = tempPath(std::string("log_") + GetParam().name);
    // The simulator answers at addresses 0, 7 and 99. Each --reject makes it refuse one command
    // with the given code, and --answer replaces an answer's text; a bare "NO" is read as a
    // rejection with code 0.
    SimBench bench(GetParam(), {"--address", "0", "--address", "7", "--address", "99", "--log", log,
                                "--reject", "PV SY 101=5", "--reject", "PV SY 102=0x8000", "--reject",
                                "PV SY 103=0xC000", "--reject", "PV SY 104=0x8001", "--answer", "PV SY 105=NO"});
    ASSERT_TRUE(bench.started()) << bench.error();
    auto protocol = bench.protocol(0);
    // A single protocol object is readdressed between exchanges, so the address is taken for each
    // request rather than fixed when the protocol is built.
    for (int address : {0, 7, 99}) {
        protocol->setAddress(address);
        const Exchange gp = exchange(*protocol, "GP");
        EXPECT_EQ(gp.status, kCommOk) << address;
        EXPECT_EQ(gp.text, "GP DB104AE8") << address;
        const Exchange pv = exchange(*protocol, "PV SY 111");
        EXPECT_EQ(pv.status, kCommOk) << address;
        EXPECT_EQ(pv.text, "PV SY 111 0") << address;
    }
    protocol->setAddress(7);
    const struct {
        const char* command;
        int code;
    } rejections[] = {
        {"PV SY 101", 5}, {"PV SY 102", 0x8000}, {"PV SY 103", 0xC000}, {"PV SY 104", 0x8001}, {"PV SY 105", 0},
    };
    for (const auto& r : rejections) {
        const Exchange e = exchange(*protocol, r.command);
        EXPECT_EQ(e.status, kCommRejected) << r.command;
        EXPECT_EQ(e.rejectCode, r.code) << r.command;
        // The protocol's result is also stored as the link's status, so a rejection can be seen
        // through link().status() as well.
        EXPECT_EQ(protocol->link().status(), kCommRejected);
    }
    // What the controller saw, one line per command, in order.
    const std::vector<std::string> expected = {"GP", "PV SY 111", "GP", "PV SY 111", "GP", "PV SY 111",
                                               "PV SY 101", "PV SY 102", "PV SY 103", "PV SY 104", "PV SY 105"};
    // The log holds bare commands, with no address or framing bytes, so all four setups expect
    // exactly the same lines.
    EXPECT_EQ(fileLines(log), expected);
    // The log file is removed only when the test reaches this point; an earlier failed ASSERT
    // leaves it in place.
    std::remove(log.c_str());
}

TEST_P(SimFraming, NoiseBeforeThePrefixIsSkipped)
{
    // With --noise the simulator sends stray bytes ahead of each answer. All three exchanges must
    // still parse, and no prompt may be shown, because skipping those bytes is not an error.
    SimBench bench(GetParam(), {"--noise", "--address", "7"});
    ASSERT_TRUE(bench.started()) << bench.error();
    auto protocol = bench.protocol(7);
    for (int i = 0; i < 3; ++i) {
        const Exchange e = exchange(*protocol, "GP");
        EXPECT_EQ(e.status, kCommOk);
        EXPECT_EQ(e.text, "GP DB104AE8");
    }
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

TEST_P(SimFraming, OverlongAnswerIsProtocolError)
{
    // An answer that is too long must come back as a protocol error, not as a truncated success.
    SimBench bench(GetParam(), {"--overlong"});
    ASSERT_TRUE(bench.started()) << bench.error();
    auto protocol = bench.protocol(1);
    EXPECT_EQ(exchange(*protocol, "GP").status, kCommProtocolError);
}

TEST_P(SimFraming, MalformedAnswerIsProtocolError)
{
    // A terminal answer without CR, a minicomputer answer with a wrong check byte.
    SimBench bench(GetParam(), {GetParam().minicomputer ? "--bad-lrc" : "--no-cr"});
    ASSERT_TRUE(bench.started()) << bench.error();
    auto protocol = bench.protocol(1);
    EXPECT_EQ(exchange(*protocol, "GP").status, kCommProtocolError);
    // The second command fails in the same way, so each answer is judged on its own.
    EXPECT_EQ(exchange(*protocol, "PV SY 111").status, kCommProtocolError);
    // With an empty heading the report reads "Error on serial device at port N: - " followed by
    // the status text. N is link().port(), and the same wording is used for TCP.
    protocol->ReportRejection("", kMsgOk);
    ASSERT_EQ(bench.fake.prompt.shown.size(), 1u);
    EXPECT_EQ(bench.fake.prompt.shown[0].text,
              "Error on serial device at port " + std::to_string(protocol->link().port()) +
                  ": - Protocol error in response");
}

TEST_P(SimFraming, DeadControllerTimesOut)
{
    // With --drop-after 1 the simulator answers the first command and then stays silent, so the
    // second exchange has to time out.
    SimBench bench(GetParam(), {"--drop-after", "1"});
    ASSERT_TRUE(bench.started()) << bench.error();
    auto protocol = bench.protocol(1);
    EXPECT_EQ(exchange(*protocol, "GP").status, kCommOk);
    EXPECT_EQ(exchange(*protocol, "GP").status, kCommTimeout);
    // A non-empty heading replaces the device line, which gives "heading - status text".
    protocol->ReportRejection("Unable to read Flow Rate Time", kMsgAbortRetryIgnore);
    ASSERT_EQ(bench.fake.prompt.shown.size(), 1u);
    EXPECT_EQ(bench.fake.prompt.shown[0].text, "Unable to read Flow Rate Time - Timeout waiting for response");
}

// For example, this produces AllLinks/SimFraming.DeadControllerTimesOut/PtyMinicomputer.
INSTANTIATE_TEST_SUITE_P(AllLinks, SimFraming, ::testing::ValuesIn(kSetups),
                         [](const ::testing::TestParamInfo<Setup>& info) { return std::string(info.param.name); });

// The connection check of a document on each kind of link.
class SimConnection : public ::testing::Test {
protected:
    // TCP to the simulator, or its pseudo-terminal as COM `port` with the given
    // settings and framing.
    bool startTcp(std::vector<std::string> options = {})
    {
        if (!sim.start(options, test::kSimTcp))
            return false;
        // Points the connection at the simulator's loopback TCP port.
        test::connectToSim(connection, sim);
        return true;
    }
    bool startPty(std::vector<std::string> options, int port, int framing, int address,
                  const char* settings = "38400,N,8,1")
    {
        // The framing constant picks the simulator's framing so that both ends agree. The same
        // address is given to the simulator and, below, to the connection.
        options.insert(options.end(), {"--address", std::to_string(address), "--protocol",
                                       framing == kFramingTerminal ? "terminal" : "minicomputer"});
        if (!sim.start(options, test::kSimPty))
            return false;
        // The Connection reads the port's settings, framing and device path from the profile when
        // it builds the serial link. setLinkSettings only selects the port and the address.
        WritePortProfile(fake.profile, port, {settings, framing, sim.ptyPath()});
        connection.setLinkSettings(port, static_cast<std::uint32_t>(address));
        return true;
    }

    FakePlatform fake;
    SimProcess sim;
    // Members are initialised in declaration order, so fake already exists when fake.platform() is
    // passed to the connection.
    Connection connection{fake.platform()};
};

const std::string kContacting = "Attempting to contact rackPilot.net...";
const std::string kWaiting = "Attempting to contact rackPilot.net - waiting for reply...";
const std::string kTesting = "Testing for Program mode access...";
const std::string kUnknownRevision = "rigTender does not recognize the rackPilot.net revision. \n"
                                     "Verify rigTender is the correct version (Check Help|About)";

TEST_F(SimConnection, TcpReachesProgramMode)
{
    const std::string log = tempPath("check_log");
    ASSERT_TRUE(startTcp({"--log", log})) << sim.error();
    int refreshed = 0;
    // The callback counts revision changes. Here it fires on the first successful revision read
    // and again after the retry.
    connection.setRevisionChanged([&] { ++refreshed; });
    EXPECT_EQ(connection.onlineState(), kStateNotTried);
    EXPECT_FLOAT_EQ(connection.deviceRevision(), -1.0f);

    EXPECT_EQ(connection.CheckConnection(false), kStateOnline);
    EXPECT_EQ(connection.onlineState(), kStateOnline);
    EXPECT_FLOAT_EQ(connection.deviceRevision(), 0.09f);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(fake.prompt.shown.empty());
    // A full check shows contacting, waiting and Ready, and then testing and Ready for the
    // program-mode test.
    EXPECT_EQ(fake.status.texts, (std::vector<std::string>{kContacting, kWaiting, "Ready", kTesting, "Ready"}));
    // The wait depth must be back at zero once the check returns.
    EXPECT_EQ(fake.prompt.waitDepth, 0);
    ASSERT_NE(connection.protocol(), nullptr);
    EXPECT_STREQ(connection.protocol()->name(), "Terminal  (CR)");
    EXPECT_EQ(connection.protocol()->address(), 1);
    // The TCP description names the host and port and leaves out the address argument.
    EXPECT_EQ(connection.protocol()->link().Describe(1), "TCP/IP: 127.0.0.1 : " + std::to_string(sim.tcpPort()));

    // Online already: the revision is not asked again, the test runs again.
    EXPECT_EQ(connection.CheckConnection(true), kStateOnline);
    EXPECT_EQ(connection.CheckConnection(false), kStateOnline);
    connection.GoOffline();
    EXPECT_EQ(connection.onlineState(), kStateOffline);
    EXPECT_EQ(connection.RetryCommunications(), kStateOnline);
    EXPECT_EQ(refreshed, 2);
    // Trace of the log: the first check(false) sends PV, GP and PC. check(true) sends only PV SY
    // 111. The next check(false) skips GP and sends PC. After GoOffline the retry asks GP again,
    // which is why refreshed is 2.
    EXPECT_EQ(fileLines(log), (std::vector<std::string>{"PV SY 111", "GP", "PC SY 111 0", "PV SY 111", "PV SY 111",
                                                        "PC SY 111 0", "PV SY 111", "GP", "PC SY 111 0"}));
    std::remove(log.c_str());
}

TEST_F(SimConnection, PtyMinicomputerAtAddressSeven)
{
    ASSERT_TRUE(startPty({}, 2, kFramingMinicomputer, 7, "9600,N,8,1")) << sim.error();
    EXPECT_EQ(connection.CheckConnection(false), kStateOnline);
    EXPECT_FLOAT_EQ(connection.deviceRevision(), 0.09f);
    ASSERT_NE(connection.protocol(), nullptr);
    EXPECT_STREQ(connection.protocol()->name(), "Minicomputer (LRC)");
    // A serial description is "Com<port>:<settings>", then three blanks, then "Address:" and the
    // address.
    EXPECT_EQ(connection.protocol()->link().Describe(connection.protocol()->address()), "Com2:9600,N,8,1   Address:7");
    EXPECT_TRUE(fake.prompt.shown.empty());
}

TEST_F(SimConnection, PtyTerminalReadOnly)
{
    ASSERT_TRUE(startPty({"--read-only"}, 4, kFramingTerminal, 0)) << sim.error();
    EXPECT_EQ(connection.CheckConnection(false), kStateReadOnly);
    EXPECT_STREQ(connection.protocol()->name(), "Terminal  (CR)");
    // Read-only access shows the same status texts as full access; only the resulting state
    // differs.
    EXPECT_EQ(fake.status.texts, (std::vector<std::string>{kContacting, kWaiting, "Ready", kTesting, "Ready"}));
}

TEST_F(SimConnection, ReadOnlyOverTcp)
{
    ASSERT_TRUE(startTcp({"--read-only"})) << sim.error();
    EXPECT_EQ(connection.CheckConnection(false), kStateReadOnly);
    EXPECT_EQ(connection.CheckConnection(true), kStateReadOnly);
}

TEST_F(SimConnection, AnswerWithoutValueSkipsTheProgramTest)
{
    const std::string log = tempPath("short_log");
    // Here the answer to PV SY 111 echoes the command without a value. The program-mode test is
    // then never sent and the state drops to read-only, so the log holds only PV and GP.
    ASSERT_TRUE(startTcp({"--answer", "PV SY 111=PV SY 111", "--log", log})) << sim.error();
    EXPECT_EQ(connection.CheckConnection(false), kStateReadOnly);
    EXPECT_EQ(fileLines(log), (std::vector<std::string>{"PV SY 111", "GP"}));
    std::remove(log.c_str());
}

TEST_F(SimConnection, NoAnswerIsOffline)
{
    // With --drop-after 0 nothing is answered. The status stops at Ready without a testing phase,
    // the revision stays -1, and no prompt is shown.
    ASSERT_TRUE(startTcp({"--drop-after", "0"})) << sim.error();
    EXPECT_EQ(connection.CheckConnection(false), kStateOffline);
    EXPECT_EQ(fake.status.texts, (std::vector<std::string>{kContacting, kWaiting, "Ready"}));
    EXPECT_FLOAT_EQ(connection.deviceRevision(), -1.0f);
    EXPECT_TRUE(fake.prompt.shown.empty());
}

TEST_F(SimConnection, OlderRevisionIsTold)
{
    // Signature 14427BCD is revision 0.07. Even with check(true) the older revision is announced
    // once, the callback fires, and the state is read-only.
    ASSERT_TRUE(startPty({"--signature", "14427BCD"}, 5, kFramingMinicomputer, 99)) << sim.error();
    int refreshed = 0;
    connection.setRevisionChanged([&] { ++refreshed; });
    EXPECT_EQ(connection.CheckConnection(true), kStateReadOnly);
    EXPECT_FLOAT_EQ(connection.deviceRevision(), 0.07f);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(fake.prompt.texts(), (std::vector<std::string>{"The rackPilot.net online is an older revision (Rev 0.07). \n"
                                                             "Not all Rev 0.09 program codes may be supported."}));
}

TEST_F(SimConnection, UnknownSignatureIsTold)
{
    // An unknown signature still allows full access once the program test passes. The revision
    // stays -1, the callback does not fire, and the unknown-revision prompt is shown.
    ASSERT_TRUE(startTcp({"--signature", "12345678"})) << sim.error();
    int refreshed = 0;
    connection.setRevisionChanged([&] { ++refreshed; });
    EXPECT_EQ(connection.CheckConnection(false), kStateOnline);
    EXPECT_FLOAT_EQ(connection.deviceRevision(), -1.0f);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(fake.prompt.texts(), (std::vector<std::string>{kUnknownRevision}));
}

TEST_F(SimConnection, RejectedRevisionQueryCountsAsUnknown)
{
    // A rejected GP is treated like an unknown signature and gives the same prompt.
    ASSERT_TRUE(startTcp({"--reject", "GP=0"})) << sim.error();
    EXPECT_EQ(connection.CheckConnection(true), kStateReadOnly);
    EXPECT_EQ(fake.prompt.texts(), (std::vector<std::string>{kUnknownRevision}));
}

TEST_F(SimConnection, NoLinkIsStateZero)
{
    // A port whose framing value is none of the two, a device that is not there,
    // a TCP port nobody listens on, an address two digits cannot carry.
    fake.profile.setInt("Comm", "COM6_Protocol", 2);
    connection.setLinkSettings(6, 1);
    EXPECT_EQ(connection.CheckConnection(false), kStateNoLink);
    EXPECT_EQ(connection.protocol(), nullptr);
    EXPECT_EQ(fake.status.texts, (std::vector<std::string>{kContacting, "Ready"}));

    // A missing device still builds a protocol, but its link stays closed and describes itself as
    // "Comm Not Enabled".
    WritePortProfile(fake.profile, 6, {"38400,N,8,1", 1, "/nonexistent/rigtender-tty"});
    EXPECT_EQ(connection.CheckConnection(false), kStateNoLink);
    ASSERT_NE(connection.protocol(), nullptr);
    EXPECT_EQ(connection.protocol()->link().Describe(1), "Comm Not Enabled");

    ASSERT_TRUE(sim.start({}, test::kSimTcp)) << sim.error();
    const int port = sim.tcpPort();
    // Starting and then stopping the simulator leaves a port that nothing listens on.
    sim.stop();
    connection.setLinkSettings(0, kLoopback);
    connection.setTcpPort(port);
    // The protocol from the serial step is dropped so that the next check builds a TCP link from
    // the new settings; a refused connect shows no prompt.
    connection.DestroyProtocol();
    EXPECT_EQ(connection.CheckConnection(false), kStateNoLink);
    EXPECT_TRUE(fake.prompt.shown.empty());

    WritePortProfile(fake.profile, 6, {"38400,N,8,1", 1, "/dev/null"});
    // Address 100 is refused before any link is built, which leaves the protocol null and shows
    // the address prompt.
    connection.setLinkSettings(6, 100);
    EXPECT_EQ(connection.CheckConnection(false), kStateNoLink);
    EXPECT_EQ(connection.protocol(), nullptr);
    EXPECT_EQ(fake.prompt.texts(), (std::vector<std::string>{"The rackPilot address 100 cannot be used on a serial "
                                                             "line.\nSerial unit addresses run from 0 to 99."}));
}

TEST_F(SimConnection, TwoDocumentsShareOneComPort)
{
    ASSERT_TRUE(startPty({}, 8, kFramingMinicomputer, 7)) << sim.error();
    auto second = std::make_unique<Connection>(fake.platform());
    second->setLinkSettings(8, 7);
    // The first document is read-only because check(true) skips the program test; the second runs
    // it and goes online.
    EXPECT_EQ(connection.CheckConnection(true), kStateReadOnly);
    EXPECT_EQ(second->CheckConnection(false), kStateOnline);
    // Both Connections on COM8 share one handle, counted twice.
    EXPECT_EQ(SerialPortTable::useCount(8), 2);
    EXPECT_EQ(connection.CheckConnection(false), kStateOnline);
    connection.DestroyProtocol();
    // Dropping one document's protocol releases one use; the other keeps working on the same
    // handle.
    EXPECT_EQ(SerialPortTable::useCount(8), 1);
    EXPECT_EQ(second->CheckConnection(false), kStateOnline);
    second.reset();
    EXPECT_EQ(SerialPortTable::useCount(8), 0);
    // Once the last user is gone, the table closes the port and forgets its handle.
    EXPECT_EQ(SerialPortTable::handle(8), SerialPortTable::kNoHandle);
}

} // namespace
} // namespace rt
