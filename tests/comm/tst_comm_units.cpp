// Links and framing without the simulator: tables, settings, and edge cases of
// the framing where the test itself plays the controller on a pseudo-terminal
// or a loopback socket.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "comm/CMinicomputerProtocol.h"
#include "comm/CSerialLink.h"
#include "comm/CTcpLink.h"
#include "comm/CTerminalProtocol.h"
#include "comm/CommStatus.h"
#include "comm/FirmwareRevision.h"
#include "comm/PortProfile.h"
#include "comm/RejectionCodes.h"
#include "comm/SerialPortTable.h"
#include "comm/SerialSettings.h"
#include "comm/PtyController.h"
#include "support/FakePlatform.h"

namespace rt {
namespace {

using test::FakePlatform;
using test::PtyController;

// STX and ETX delimit a minicomputer frame.
const std::string kStx = "\x02";
const std::string kEtx = "\x03";

// The LRC is the XOR of all bytes, so "AB" gives 0x41 ^ 0x42 = 0x03 and an empty string gives a
// zero byte.
std::string lrcOf(const std::string& bytes)
{
    char x = 0;
    for (char c : bytes)
        x = static_cast<char>(x ^ c);
    return std::string(1, x);
}

// A minicomputer answer as a controller frames it, from the address on.
std::string miniAnswer(const std::string& addressAndText)
{
    // An answer frame is STX, address and text, ETX, then the LRC over address, text and ETX (STX
    // excluded), then a single 0x7F.
    return kStx + addressAndText + kEtx + lrcOf(addressAndText + kEtx) + "\x7F";
}

TEST(CommStatus, TextsOfEveryCode)
{
    const char* expected[] = {
        "Communications status OK",          "Cannot open Communications Port",
        "Error In Transmission of Data",     "Parity Error detected in response",
        "Framing Error detected in response", "Overrrun Error detected in response",
        "Error receiving response",          "Timeout waiting for response",
        "Transmitted Command was rejected",  "Protocol error in response",
    };
    // Codes 0 to 9 index this table; any other code, negative ones included, gets the unknown
    // text.
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(CommStatusText(code), expected[code]) << code;
    EXPECT_EQ(CommStatusText(10), "Unknown communications status");
    EXPECT_EQ(CommStatusText(-1), "Unknown communications status");
    EXPECT_EQ(CommStatusText(111), "Unknown communications status"); // a socket error number
}

TEST(RejectionCodes, LookupByRange)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "Invalid Command"},
        {4, "Flow Active"},
        {5, "No Transaction Ever Done"},
        {24, "Must be in Program Mode"},
        {39, "No Current Batch On This Arm"},
        {40, "Unknown Rejection Code"},
        {89, "Unknown Rejection Code"},
        {90, "Minicomputer Protocol Required"},
        {96, "Undefined Error"},
        {97, "Undefined Error"},
        {98, "Undefined Error"},
        {99, "Internal Error"},
        {100, "Unknown Rejection Code"},
        {0x7FFF, "Unknown Rejection Code"},
        {0x8000, "Empty Configuration"},
        {0x800A, "In Program Mode"},
        {0x8012, "Alarm Active"},
        {0x802E, "Unused Batch"},
        {0x802F, "Unknown Rejection Code"},
        {0xBFFF, "Unknown Rejection Code"},
        {0xC000, "Internal Flash Error"},
        {0xC004, "Buffer Overrun"},
        {0xC006, "Flash Write Error"},
        {0xC007, "Unknown Rejection Code"},
        {-1, "Unknown Rejection Code"},
    };
    // Known codes lie in 0 to 39, 90 to 99, 0x8000 to 0x802E and 0xC000 to 0xC006. Values just
    // outside each range, and negatives, map to the unknown text.
    for (const auto& c : cases)
        EXPECT_EQ(RejectionTextOf(c.code), c.text) << c.code;
}

TEST(SerialSettings, ParsesModeStrings)
{
    const struct {
        const char* text;
        int baud, parity, data, stop;
    } good[] = {
        {"38400,N,8,1", 38400, kParityNone, 8, 1},
        {"9600,e,7,2", 9600, kParityEven, 7, 2},
        {"1200,O,8,1.5", 1200, kParityOdd, 8, 1},
        {"19200,M,8,1", 19200, kParityMark, 8, 1},
        {"4800, S , 7 , 1", 4800, kParitySpace, 7, 1},
        {"9600", 9600, kParityNone, 8, 1},
        {"57600,N,8,1,P", 57600, kParityNone, 8, 1},
    };
    // Parity is read case-insensitively and blanks around fields are allowed. Stop bits of 1.5 are
    // stored as 1, missing fields default to N, 8, 1, and a fifth field P is accepted.
    for (const auto& c : good) {
        const auto s = ParseSerialSettings(c.text);
        ASSERT_TRUE(s) << c.text;
        EXPECT_EQ(s->baudRate, c.baud) << c.text;
        EXPECT_EQ(s->parity, c.parity) << c.text;
        EXPECT_EQ(s->dataBits, c.data) << c.text;
        EXPECT_EQ(s->stopBits, c.stop) << c.text;
    }
    // Rejected: empty or non-numeric text, parity X, 9 data bits, 3 stop bits, a negative baud
    // rate, a sixth field, and digits mixed with letters.
    for (const char* bad : {"", "abc", "9600,X,8,1", "9600,N,9,1", "9600,N,8,3", "-9600,N,8,1", "9600,N,8,1,P,Q",
                            "96x0,N,8,1"})
        EXPECT_FALSE(ParseSerialSettings(bad)) << bad;
    // Formatting writes the parity letter in upper case.
    EXPECT_EQ(FormatSerialSettings({9600, kParityEven, 7, 2}), "9600,E,7,2");
}

TEST(SerialSettings, BaudIndexAndReadTimeOut)
{
    const struct {
        int baud, index, timeoutMs;
        const char* text;
    } cases[] = {
        {600, 0, 3000, "600"},     {1200, 1, 2500, "1200"},   {2400, 2, 2333, "2400"},  {4800, 3, 2250, "4800"},
        {9600, 4, 2200, "9600"},   {19200, 5, 2166, "19200"}, {38400, 6, 2142, "38400"}, {57600, 6, 2142, "38400"},
        {115200, 6, 2142, "38400"}, {300, 6, 2142, "38400"},
    };
    // Only 600 to 38400 have their own index, from 0 to 6; any other rate, 300 and 57600 included,
    // falls to index 6. The timeouts fit 2000 + 1000/(index+1) with integer division, so index 4
    // gives 2200 and index 6 gives 2142.
    for (const auto& c : cases) {
        EXPECT_EQ(BaudIndexOf(c.baud), c.index) << c.baud;
        EXPECT_EQ(SerialReadTimeoutMs(BaudIndexOf(c.baud)), c.timeoutMs) << c.baud;
        EXPECT_STREQ(BaudTextOf(BaudIndexOf(c.baud)), c.text) << c.baud;
    }
}

TEST(FirmwareRevision, SignatureTable)
{
    const struct {
        std::uint32_t signature;
        float revision;
    } cases[] = {
        {0x4FCA0B99u, 0.00f}, {0x4FE14A4Bu, 0.01f}, {0xD194BBF7u, 0.02f}, {0x5DB1EA51u, 0.03f}, {0x6F3844A0u, 0.04f},
        {0x60C17259u, 0.05f}, {0xC587E3E5u, 0.06f}, {0x14427BCDu, 0.07f}, {0xFB17784Du, 0.08f}, {0xDB104AE8u, 0.09f},
    };
    for (const auto& c : cases) {
        const auto revision = RevisionOfSignature(c.signature);
        ASSERT_TRUE(revision);
        EXPECT_FLOAT_EQ(*revision, c.revision);
    }
    // Lookup needs an exact match: zero and a value one above a known signature both give no
    // revision.
    EXPECT_FALSE(RevisionOfSignature(0));
    EXPECT_FALSE(RevisionOfSignature(0xDB104AE9u));
    // The catalog revision is the newest in the table, and it is the "Rev 0.09" named in the
    // older-revision notice.
    EXPECT_DOUBLE_EQ(kCatalogRevision, 0.09);
}

TEST(FirmwareRevision, SignatureOfAnswer)
{
    EXPECT_EQ(SignatureOfAnswer("GP DB104AE8"), 0xDB104AE8u);
    EXPECT_EQ(SignatureOfAnswer("GP db104ae8 trailing"), 0xDB104AE8u);
    EXPECT_EQ(SignatureOfAnswer("GP 0x14427BCD"), 0x14427BCDu);
    // Nine hex digits clamp to 0xFFFFFFFF, which is in no table, so an overlong value reads as
    // unknown instead of failing to parse.
    EXPECT_EQ(SignatureOfAnswer("GP 1DB104AE8"), 0xFFFFFFFFu); // too long: never a known one
    // Without hex digits after the command word there is no signature at all.
    EXPECT_FALSE(SignatureOfAnswer("GP"));
    EXPECT_FALSE(SignatureOfAnswer("GP zz"));
}

TEST(PortProfile, DefaultsAndStoredValues)
{
    MemoryProfile profile;
    // Defaults for an empty profile: 38400,N,8,1, framing 1, and for COM3 the device /dev/ttyS2.
    PortProfile values = ReadPortProfile(profile, 3);
    EXPECT_EQ(values.settings, "38400,N,8,1");
    EXPECT_EQ(values.protocol, 1);
    EXPECT_EQ(values.devicePath, "/dev/ttyS2");
    WritePortProfile(profile, 3, {"9600,E,7,1", 0, "/dev/pts/77"});
    EXPECT_EQ(profile.getString("Comm", "COM3", ""), "9600,E,7,1");
    // The unusual default of -5 shows that the 0 was actually stored under "COM3_Protocol".
    EXPECT_EQ(profile.getInt("Comm", "COM3_Protocol", -5), 0);
    EXPECT_EQ(profile.getString("Comm", "COM3_Device", ""), "/dev/pts/77");
    values = ReadPortProfile(profile, 3);
    EXPECT_EQ(values.settings, "9600,E,7,1");
    EXPECT_EQ(values.protocol, 0);
    EXPECT_EQ(values.devicePath, "/dev/pts/77");
}

class SerialFraming : public ::testing::Test {
protected:
    // The pty's own slave handle keeps the terminal alive until a link opens it.
    void SetUp() override { ASSERT_TRUE(pty.ok()); }

    std::unique_ptr<CSerialLink> openLink(int port = 5, const char* settings = "38400,N,8,1")
    {
        // The settings are dereferenced without a check, so every string passed here must parse.
        auto link = std::make_unique<CSerialLink>(fake.prompt, port, pty.path(), *ParseSerialSettings(settings));
        EXPECT_TRUE(link->IsOpen());
        return link;
    }

    FakePlatform fake;
    PtyController pty;
};

TEST_F(SerialFraming, TerminalRequestsCarryTwoAddressDigits)
{
    CTerminalProtocol protocol(fake.prompt, openLink());
    for (int address : {0, 7, 99}) {
        protocol.setAddress(address);
        ASSERT_TRUE(protocol.SendCommand("PV SY 111"));
        // For example, address 7 is sent as "*07PV SY 111\r\n": two zero-padded digits after '*',
        // then the command, then CR LF.
        EXPECT_EQ(pty.received(), std::string("*") + (address < 10 ? "0" : "") + std::to_string(address) +
                                      "PV SY 111\r\n");
    }
}

TEST_F(SerialFraming, MinicomputerRequestsCarryLrcAndPad)
{
    CMinicomputerProtocol protocol(fake.prompt, openLink());
    for (const char* address : {"00", "07", "99"}) {
        protocol.setAddress(std::atoi(address));
        ASSERT_TRUE(protocol.SendCommand("GP xyz", 2)); // the length limits the command
        const std::string body = std::string(address) + "GP" + kEtx;
        // The request is STX, address, the command cut to two characters, ETX, the LRC over that
        // body, then 0x7F and a NUL. The two-argument string keeps that NUL.
        EXPECT_EQ(pty.received(), kStx + body + lrcOf(body) + std::string("\x7F\0", 2));
    }
}

TEST_F(SerialFraming, AddressAboveNinetyNineIsRefusedUnsent)
{
    CTerminalProtocol protocol(fake.prompt, openLink());
    for (int address : {100, 255, -1}) {
        protocol.setAddress(address);
        // Addresses outside 0 to 99, -1 included, are refused with a transmit error, and nothing
        // is written.
        EXPECT_FALSE(protocol.SendCommand("PV SY 111"));
        EXPECT_EQ(protocol.link().status(), kCommTransmitError);
    }
    // Waiting 100 ms of quiet shows that no bytes reached the controller.
    EXPECT_EQ(pty.received(100), "");
}

struct AnswerCase {
    const char* name;
    std::string wire;
    int status;
    std::string text;
    int rejectCode;
};

void expectAnswers(CHostProtocol& protocol, PtyController& pty, const std::vector<AnswerCase>& cases)
{
    for (const AnswerCase& c : cases) {
        ASSERT_TRUE(protocol.SendCommand("PV SY 111")) << c.name;
        // Reads the request off the master side before the answer is written.
        pty.received(50);
        pty.send(c.wire);
        // The preset text shows that any result other than OK leaves the caller's string
        // untouched.
        std::string text = "untouched";
        EXPECT_EQ(protocol.ReceiveResponse(text), c.status) << c.name;
        EXPECT_EQ(protocol.link().status(), c.status) << c.name;
        EXPECT_EQ(text, c.status == kCommOk ? c.text : "untouched") << c.name;
        if (c.status == kCommRejected) {
            EXPECT_EQ(protocol.rejectCode(), c.rejectCode) << c.name;
        }
    }
}

TEST_F(SerialFraming, TerminalAnswers)
{
    CTerminalProtocol protocol(fake.prompt, openLink());
    // Leading noise is skipped and the answer's address digits are not checked. Text ends at the
    // last CR. NO takes an optional decimal code, with blanks and a sign allowed and trailing
    // letters ignored, so 32768 is 0x8000. A missing CR or a missing address is a protocol error.
    expectAnswers(protocol, pty,
                  {
                      {"plain", "*01PV SY 111 0\r\n", kCommOk, "PV SY 111 0", 0},
                      {"noise first", "~\n\r\x7F?\n*01PV SY 111 1\r\n", kCommOk, "PV SY 111 1", 0},
                      {"other address digits are ignored", "*42GP DB104AE8\r\n", kCommOk, "GP DB104AE8", 0},
                      {"text cut at the last CR", "*01A\rB\r\n", kCommOk, "A\rB", 0},
                      {"NO alone", "*01NO\r\n", kCommRejected, "", 0},
                      {"NO05", "*01NO05\r\n", kCommRejected, "", 5},
                      {"NO with blanks and sign", "*01NO -7x\r\n", kCommRejected, "", -7},
                      {"0x8000 in decimal", "*01NO32768\r\n", kCommRejected, "", 0x8000},
                      {"0xC000 in decimal", "*01NO49152\r\n", kCommRejected, "", 0xC000},
                      {"missing CR", "*01PV SY 111 0\n", kCommProtocolError, "", 0},
                      {"no room for the address", "*0\r\n", kCommProtocolError, "", 0},
                  });
}

TEST_F(SerialFraming, MinicomputerAnswers)
{
    CMinicomputerProtocol protocol(fake.prompt, openLink());
    std::string flipped = miniAnswer("01PV SY 111 0");
    // Byte 5 falls in the text, after STX and the two address digits, so the stored LRC no longer
    // matches.
    flipped[5] = static_cast<char>(flipped[5] ^ 0x01); // one bit of the text
    std::string badLrc = miniAnswer("01GP DB104AE8");
    // The LRC is the byte before the final pad.
    badLrc[badLrc.size() - 2] = static_cast<char>(badLrc[badLrc.size() - 2] ^ 0x01);
    expectAnswers(protocol, pty,
                  {
                      {"plain", miniAnswer("01PV SY 111 0"), kCommOk, "PV SY 111 0", 0},
                      {"noise first", "~\n\r\x7F?\n" + miniAnswer("01GP DB104AE8"), kCommOk, "GP DB104AE8", 0},
                      {"NO05", miniAnswer("01NO05"), kCommRejected, "", 5},
                      {"NO", miniAnswer("01NO"), kCommRejected, "", 0},
                      {"flipped text bit", flipped, kCommProtocolError, "", 0},
                      {"flipped check bit", badLrc, kCommProtocolError, "", 0},
                  });
}

TEST_F(SerialFraming, FullBufferWithoutTerminatorIsProtocolError)
{
    CTerminalProtocol protocol(fake.prompt, openLink());
    ASSERT_TRUE(protocol.SendCommand("PV SY 111"));
    pty.received(50);
    // Written from a second thread: the terminal's input queue may hold less.
    std::thread controller([&] { pty.send("*01" + std::string(5000, 'X') + "\r\n"); });
    std::string text;
    // The read buffer fills without ever seeing a terminator, which is a protocol error, and the
    // text stays empty.
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommProtocolError);
    // Joined before the checks and before the pty is destroyed, so the writer never outlives it.
    controller.join();
    EXPECT_TRUE(text.empty());
}

TEST_F(SerialFraming, ReadModes)
{
    auto link = openLink();
    std::array<char, 16> buffer{};
    pty.send("abc\n");
    // Read stops at the terminator and counts it.
    EXPECT_EQ(link->Read(buffer, 16, '\n'), 4); // the terminator counts
    EXPECT_EQ(std::string(buffer.data(), 4), "abc\n");
    EXPECT_EQ(link->status(), kCommOk);
    EXPECT_EQ(link->openState(), 2);

    pty.send("line\nrest");
    // Count mode with a count of 0 reads one line, so "line\n" gives 5.
    EXPECT_EQ(link->Read(buffer, 0, CCommLink::kCountMode), 5); // a line
    EXPECT_EQ(link->Read(buffer, 4, CCommLink::kCountMode), 4);
    EXPECT_EQ(std::string(buffer.data(), 4), "rest");

    pty.send("abcd");
    // Filling the count exactly without a terminator returns 0 and sets a protocol error.
    EXPECT_EQ(link->Read(buffer, 4, '\n'), 0); // exactly full, no terminator
    EXPECT_EQ(link->status(), kCommProtocolError);

    pty.send(std::string(40, 'y'));
    // The count is clamped to the buffer size; purging afterwards drops the 24 bytes left over.
    EXPECT_EQ(link->Read(buffer, 1000, CCommLink::kCountMode), 16); // never past the buffer
    link->PurgeInput();
}

TEST_F(SerialFraming, SilentControllerTimesOut)
{
    CMinicomputerProtocol protocol(fake.prompt, openLink(5, "9600,N,8,1"));
    ASSERT_TRUE(protocol.SendCommand("PV SY 111"));
    const auto start = std::chrono::steady_clock::now();
    std::string text;
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommTimeout);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // At 9600 baud the read timeout is 2200 ms, and the lower bound allows 50 ms of slack.
    EXPECT_GE(waited.count(), 2150); // 2200 ms at 9600 baud
    EXPECT_LT(waited.count(), 6000);
}

TEST_F(SerialFraming, PurgeDropsEarlierBytes)
{
    CTerminalProtocol protocol(fake.prompt, openLink());
    pty.send("*01STALE ANSWER\r\n");
    // The pause lets the stale line arrive before the command. Sending then discards it, so the
    // answer read is the one for this command.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(protocol.SendCommand("PV SY 111"));
    pty.received(50);
    pty.send("*01PV SY 111 1\r\n");
    std::string text;
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommOk);
    EXPECT_EQ(text, "PV SY 111 1");
}

TEST_F(SerialFraming, DescribeAndReports)
{
    auto link = openLink(2, "9600,N,8,1");
    EXPECT_EQ(link->Describe(7), "Com2:9600,N,8,1   Address:7");
    EXPECT_FALSE(link->IsNetwork());

    link->setStatus(kCommTimeout);
    // No answer was queued, and the call returns Answer::Ok; the Retry queued below comes back
    // from the second call.
    EXPECT_EQ(link->ReportError("", kMsgOkCancel), Answer::Ok);
    link->setStatus(kCommProtocolError);
    fake.prompt.answers.push_back(Answer::Retry);
    EXPECT_EQ(link->ReportError("Unable to write Flow Rate Time", kMsgAbortRetryIgnore), Answer::Retry);
    ASSERT_EQ(fake.prompt.shown.size(), 2u);
    // An empty heading gives the device line; a heading takes its place.
    EXPECT_EQ(fake.prompt.shown[0].text, "Error on serial device at port 2: - Timeout waiting for response");
    EXPECT_EQ(fake.prompt.shown[0].style, kMsgOkCancel);
    EXPECT_EQ(fake.prompt.shown[1].text, "Unable to write Flow Rate Time - Protocol error in response");
    EXPECT_EQ(fake.prompt.shown[1].style, kMsgAbortRetryIgnore);
}

TEST_F(SerialFraming, RejectionReports)
{
    CTerminalProtocol protocol(fake.prompt, openLink());
    ASSERT_TRUE(protocol.SendCommand("PV SY 111"));
    pty.received(50);
    pty.send("*01NO04\r\n");
    std::string text;
    ASSERT_EQ(protocol.ReceiveResponse(text), kCommRejected);
    EXPECT_EQ(protocol.rejectCode(), 4);
    EXPECT_EQ(protocol.RejectionText(), "Flow Active");
    protocol.ReportRejection("", kMsgOk);
    protocol.ReportRejection("Unable to write Flow Rate Time", kMsgOkCancel);
    ASSERT_EQ(fake.prompt.shown.size(), 2u);
    // With an empty heading the rejection reads "Command Rejected - " and then " - text", hence
    // the double blank.
    EXPECT_EQ(fake.prompt.shown[0].text, "Command Rejected -  - Flow Active");
    EXPECT_EQ(fake.prompt.shown[1].text, "Unable to write Flow Rate Time - Flow Active");
    EXPECT_EQ(fake.prompt.shown[1].style, kMsgOkCancel);
}

TEST_F(SerialFraming, SystemErrorShowsTheSystemText)
{
    auto link = openLink(6);
    pty.closeSlave();
    // Closing both ends makes the link's next read fail with a system error.
    pty.closeMaster(); // the controller's end goes away
    std::array<char, 4> buffer{};
    EXPECT_EQ(link->Read(buffer, 1, CCommLink::kCountMode), 0);
    ASSERT_EQ(link->status(), kCommReceiveError);
    // A system error ignores the heading: the prompt shows strerror's text with its own caption
    // and style, and the call returns Abort.
    EXPECT_EQ(link->ReportError("ignored heading", kMsgOkCancel), Answer::Abort);
    ASSERT_EQ(fake.prompt.shown.size(), 1u);
    EXPECT_EQ(fake.prompt.shown[0].text, std::strerror(link->systemError()));
    EXPECT_EQ(fake.prompt.shown[0].caption, "Communications Error");
    EXPECT_EQ(fake.prompt.shown[0].style, kMsgOk | kMsgIconInformation);
}

TEST_F(SerialFraming, TwoLinksShareOnePort)
{
    constexpr int kPort = 3;
    auto first = openLink(kPort, "9600,E,7,1");
    const int handle = SerialPortTable::handle(kPort);
    ASSERT_NE(handle, SerialPortTable::kNoHandle);
    pty.closeSlave();
    // Opening the same port again reuses the first handle and counts two uses, even after the
    // test's own slave handle is closed.
    auto second = openLink(kPort, "9600,E,7,1");
    EXPECT_EQ(SerialPortTable::handle(kPort), handle);
    EXPECT_EQ(SerialPortTable::useCount(kPort), 2);
    EXPECT_EQ(second->Describe(12), "Com3:9600,E,7,1   Address:12");

    // A length of 0 writes the whole string.
    second->Write("hello", 0);
    EXPECT_EQ(pty.received(), "hello");
    first.reset();
    EXPECT_EQ(SerialPortTable::useCount(kPort), 1);
    // Dropping one link keeps the shared handle open, so the slave side stays held.
    EXPECT_FALSE(pty.slaveClosed());
    EXPECT_EQ(second->Write("again", 5), 5);
    EXPECT_EQ(pty.received(), "again");
    second.reset();
    EXPECT_EQ(SerialPortTable::useCount(kPort), 0);
    EXPECT_EQ(SerialPortTable::handle(kPort), SerialPortTable::kNoHandle);
    // Releasing the last use closes the device, and the master side sees the hangup.
    EXPECT_TRUE(pty.slaveClosed());
}

TEST_F(SerialFraming, WaitForASilentControllerKeepsTheInterfaceAlive)
{
    auto link = std::make_unique<CSerialLink>(fake.prompt, 8, pty.path(), *ParseSerialSettings("38400,N,8,1"),
                                              &fake.pump);
    CTerminalProtocol protocol(fake.prompt, std::move(link));
    ASSERT_TRUE(protocol.SendCommand("GP"));
    EXPECT_EQ(pty.received(), "*01GP\r\n");
    // Nobody answers: the wait serves the interface in slices until it times out.
    std::string text;
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommTimeout);
    // During the wait the interface is served in slices through the pump, more than 50 times
    // before the timeout.
    EXPECT_GT(fake.pump.calls, 50);

    // An answer that comes is still read whole.
    const int pumpsBefore = fake.pump.calls;
    // The answer is written from inside the third pump call after this point, so it arrives while
    // the receive is waiting.
    fake.pump.onPump = [this, &pumpsBefore] {
        if (fake.pump.calls == pumpsBefore + 3)
            pty.send("*01GP DB104AE8\r\n");
    };
    ASSERT_TRUE(protocol.SendCommand("GP"));
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommOk);
    EXPECT_EQ(text, "GP DB104AE8");
}

TEST(SerialLink, MissingDeviceStaysClosed)
{
    FakePlatform fake;
    CSerialLink link(fake.prompt, 4, "/nonexistent/rigtender-test-tty", SerialSettings{});
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.status(), kCommCannotOpen);
    // The open error number is kept; ENOENT for a missing path.
    EXPECT_EQ(link.systemError(), ENOENT);
    EXPECT_EQ(SerialPortTable::handle(4), SerialPortTable::kNoHandle);
    EXPECT_EQ(SerialPortTable::useCount(4), 0);
    link.setStatus(kCommTimeout);
    EXPECT_EQ(link.Write("PV", 0), 0);
    std::array<char, 8> buffer{};
    EXPECT_EQ(link.Read(buffer, 8, CCommLink::kCountMode), 0);
    // Write and Read on a closed link return 0 and do not overwrite the status.
    EXPECT_EQ(link.status(), kCommTimeout); // left alone
    EXPECT_EQ(link.Describe(1), "Comm Not Enabled");
}

// A loopback listener on a free port; connects complete from its backlog.
class Listener {
public:
    Listener()
    {
        // The zeroed address has port 0, so bind gets a free port from the kernel and getsockname
        // reads it back.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 4);
        socklen_t size = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (m_client >= 0)
            ::close(m_client);
        ::close(m_fd);
    }
    int port() const { return m_port; }
    int accept() { return m_client = ::accept(m_fd, nullptr, nullptr); }
    void closeClient()
    {
        ::close(m_client);
        m_client = -1;
    }
    std::string receive()
    {
        char chunk[256];
        const ssize_t n = ::recv(m_client, chunk, sizeof chunk, 0);
        return n > 0 ? std::string(chunk, static_cast<std::size_t>(n)) : std::string();
    }
    // MSG_NOSIGNAL makes a send to a closed peer fail instead of raising SIGPIPE.
    void send(const std::string& bytes) { ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    int m_fd = -1;
    int m_client = -1;
    int m_port = 0;
};

TEST(TcpLink, ExchangeDescribeAndPeerLoss)
{
    FakePlatform fake;
    Listener listener;
    CTerminalProtocol protocol(fake.prompt,
                               std::make_unique<CTcpLink>(fake.prompt, fake.pump, "127.0.0.1", listener.port(), 500));
    ASSERT_TRUE(protocol.link().IsOpen());
    // The connect already completed from the backlog; accept only takes it so the test can talk.
    ASSERT_GE(listener.accept(), 0);
    EXPECT_TRUE(protocol.link().IsNetwork());
    EXPECT_EQ(protocol.link().Describe(1), "TCP/IP: 127.0.0.1 : " + std::to_string(listener.port()));

    ASSERT_TRUE(protocol.SendCommand("GP"));
    EXPECT_EQ(listener.receive(), "*01GP\r\n");
    // The leading 'x' before the prefix is skipped, as on serial links.
    listener.send("x*01GP DB104AE8\r\n");
    std::string text;
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommOk);
    EXPECT_EQ(text, "GP DB104AE8");

    // No answer: the wait keeps the interface alive, then times out.
    const int pumpsBefore = fake.pump.calls;
    ASSERT_TRUE(protocol.SendCommand("GP"));
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommTimeout);
    EXPECT_GT(fake.pump.calls - pumpsBefore, 5);

    listener.closeClient();
    // A peer that has gone still ends in a timeout here, not in a receive error.
    EXPECT_EQ(protocol.ReceiveResponse(text), kCommTimeout);
}

TEST(TcpLink, ConnectFailuresLeaveItClosed)
{
    FakePlatform fake;
    int closedPort = 0;
    {
        Listener gone;
        closedPort = gone.port();
    }
    for (const auto& [address, port] : std::vector<std::pair<std::string, int>>{
             {"127.0.0.1", closedPort}, {"not-an-address", 7734}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}}) {
        CTcpLink link(fake.prompt, fake.pump, address, port, 1000);
        EXPECT_FALSE(link.IsOpen()) << address << ":" << port;
        EXPECT_EQ(link.status(), kCommCannotOpen);
        EXPECT_EQ(link.Write("GP", 0), 0);
        EXPECT_EQ(link.Describe(1), "Comm Not Enabled");
        EXPECT_EQ(link.ReportError("", kMsgOk), Answer::Ok);
    }
    // The TCP port goes into the same serial-device wording, so the last case shows 70000.
    EXPECT_EQ(fake.prompt.texts().back(), "Error on serial device at port 70000: - Cannot open Communications Port");
}

} // namespace
} // namespace rt
