// The real simulator program, spoken to in raw bytes over TCP and its pty.
#include <gtest/gtest.h>

#include "sim/Framing.h"
#include "sim/SimHarness.h"
#include "support/TestFiles.h"

using namespace rt::sim;
using namespace rt::sim::test;
using rt::test::fileText;
using rt::test::TempFolder;
using rt::test::writeText;

namespace {

// Start and end bytes of minicomputer frames, kept as one-byte strings so they concatenate with
// answer text.
const std::string kStx(1, '\x02');
const std::string kEtx(1, '\x03');

// Frames a command in terminal framing for the given unit address.
std::string term(int address, const std::string& command)
{
    return frameRequest(Framing::Terminal, address, command);
}

// Exit status of a simulator that ends by itself.
int exitStatusOf(const std::vector<std::string>& arguments)
{
    // Returns -1 when the program cannot be launched, a value that never equals the statuses 1 and
    // 2 the tests expect.
    SimProcess process;
    return process.launch(arguments) ? process.waitExit() : -1;
}

// A simulator on a free loopback port with one connected client.
struct TcpSim {
    // If the simulator does not start, port stays -1 and wire stays closed, which a test can catch
    // with wire.isOpen().
    explicit TcpSim(const std::vector<std::string>& args)
    {
        if (!process.start(args))
            return;
        port = process.tcpPort();
        wire = Wire::tcp(port);
    }

    // Sends a terminal frame to unit 1 and returns the whole answer frame.
    std::string ask(const std::string& command, int address = 1)
    {
        // Reads up to the first newline, so the result holds the whole terminal answer with its CR
        // LF, or with LF alone under --no-cr.
        wire.send(term(address, command));
        return wire.receiveThrough("\n");
    }

    using Exchanges = std::vector<std::pair<std::string, std::string>>;
    // Exchanges run in order on one connection, so each one sees what earlier ones stored.
    void expectAnswers(const Exchanges& exchanges)
    {
        for (const auto& [command, answer] : exchanges)
            EXPECT_EQ(ask(command), answer) << command;
    }

    SimProcess process;
    int port = -1;
    Wire wire;
};

} // namespace

TEST(SimWire, ProgramCodesOverTcp)
{
    TcpSim sim({});
    ASSERT_TRUE(sim.wire.isOpen());
    // Covers the value position, three-digit padding of numeric codes, empty values, XC levels up
    // to 3 with 4 refused as NO03, the default signature from GP, and NO00 for anything unknown,
    // malformed, lowercase or empty.
    sim.expectAnswers({
        {"PV SY 111", "*01PV SY 111 0\r\n"},          // never written: default, value at the 11th character
        {"PC SY 111 7", "*01PC SY 111 7\r\n"},
        {"PV SY 111", "*01PV SY 111 7\r\n"},
        {"PC 03 5 Rack 7 Bay", "*01PC 03 005 Rack 7 Bay\r\n"},
        {"PV 03 005", "*01PV 03 005 Rack 7 Bay\r\n"},
        {"PC CF 121 ", "*01PC CF 121 \r\n"},          // empty value
        {"PV CF 121", "*01PV CF 121 \r\n"},
        {"XV CF 101", "*01XV CF 101 1\r\n"},
        {"XC CF 101 3", "*01XC CF 101 3\r\n"},
        {"XV CF 101", "*01XV CF 101 3\r\n"},
        {"XC CF 101 4", "*01NO03\r\n"},
        {"GP", "*01GP DB104AE8\r\n"},
        {"LO", "*01LO\r\n"},
        {"UF", "*01UF\r\n"},
        {"PV SY 1111", "*01NO00\r\n"},
        {"PV SY", "*01NO00\r\n"},
        {"ZZ", "*01NO00\r\n"},
        {"gp", "*01NO00\r\n"},                         // commands are case-sensitive
        {"GPX", "*01NO00\r\n"},
        {"", "*01NO00\r\n"},
    });
}

TEST(SimWire, ConnectionCheckSequenceIncludingProgramModeTest)
{
    TcpSim sim({"--signature", "14427BCD"});
    const std::string pv = sim.ask("PV SY 111");
    ASSERT_GE(pv.size(), 15u);
    // The host turns the answer into "PC SY 111 " plus the first value character.
    std::string text = pv.substr(3, pv.size() - 5);
    // The answer minus '*01' and CR LF, e.g. 'PV SY 111 0', becomes 'PC SY 111 0' once its second
    // letter is changed and it is cut to 11 characters.
    text[1] = 'C';
    text.resize(11);
    EXPECT_EQ(sim.ask(text), "*01PC SY 111 0\r\n");
    // GP then reports the signature given on the command line instead of the default.
    EXPECT_EQ(sim.ask("GP"), "*01GP 14427BCD\r\n");
}

TEST(SimWire, ReadOnlyRefusesWrites)
{
    // With --read-only, PC and XC are refused with NO24 while PV and XV still answer.
    TcpSim sim({"--read-only"});
    EXPECT_EQ(sim.ask("PV SY 111"), "*01PV SY 111 0\r\n");
    EXPECT_EQ(sim.ask("PC SY 111 0"), "*01NO24\r\n");
    EXPECT_EQ(sim.ask("XC SY 111 2"), "*01NO24\r\n");
    EXPECT_EQ(sim.ask("XV SY 111"), "*01XV SY 111 1\r\n");
}

TEST(SimWire, MinicomputerFramingOverTcp)
{
    TcpSim sim({"--protocol", "minicomputer", "--address", "7"});
    sim.wire.send(frameRequest(Framing::Minicomputer, 7, "GP"));
    const std::string body = "07GP DB104AE8" + kEtx;
    // The two extra bytes after ETX are the LRC over the body from the address through ETX and a
    // trailing 0x7F.
    EXPECT_EQ(sim.wire.receiveThrough(kEtx, 2), kStx + body + static_cast<char>(lrcOf(body)) + '\x7f');

    // A request with a wrong LRC is dropped; the next good one is answered.
    std::string bad = frameRequest(Framing::Minicomputer, 7, "PV SY 111");
    // Flipping one bit in a byte near the frame end keeps the frame's shape but breaks its check.
    bad[bad.size() - 3] ^= 0x20;
    sim.wire.send(bad);
    EXPECT_EQ(sim.wire.receiveFor(kSilence), "");
    sim.wire.send(frameRequest(Framing::Minicomputer, 7, "PV SY 111"));
    const std::string answer = sim.wire.receiveThrough(kEtx, 2);
    // Only the bytes through ETX are compared; the LRC and trailer were checked above.
    EXPECT_EQ(answer.substr(0, answer.size() - 2), kStx + "07PV SY 111 0" + kEtx);
}

TEST(SimWire, AnswersOnlyItsAddresses)
{
    TempFolder dir("sim");
    // The simulator answers only units 0 and 12; the request to unit 1 gets no answer and, as the
    // log shows, is not logged either.
    TcpSim sim({"--address", "0", "--address", "12", "--log", dir.file("cmds.log")});
    sim.wire.send(term(1, "GP"));
    EXPECT_EQ(sim.wire.receiveFor(kSilence), "");
    EXPECT_EQ(sim.ask("GP", 12), "*12GP DB104AE8\r\n");
    EXPECT_EQ(sim.ask("LO", 0), "*00LO\r\n");
    EXPECT_EQ(fileText(dir.file("cmds.log")), "GP\nLO\n");
}

TEST(SimWire, PtyWithBothFramingsAndReopening)
{
    SimProcess process;
    // Both the pty and TCP are served, and only the pty is switched to minicomputer framing.
    ASSERT_TRUE(process.start({"--pty-protocol", "minicomputer"}, kSimPty | kSimTcp)) << process.error();
    const std::string path = process.ptyPath();
    // rfind at position 0 is a starts-with check: the pty path must lie under /dev/.
    ASSERT_EQ(path.rfind("/dev/", 0), 0u) << path;
    const int port = process.tcpPort();
    ASSERT_GT(port, 0);

    // Each round opens the pty, writes its round number into SY 111 and closes it when pty leaves
    // scope, so the second round shows the pty can be opened again.
    for (int round = 0; round < 2; ++round) {   // a second client after the first closed it
        Wire pty = Wire::pty(path);
        ASSERT_TRUE(pty.isOpen());
        pty.send(frameRequest(Framing::Minicomputer, 1, "PC SY 111 " + std::to_string(round)));
        const std::string answer = pty.receiveThrough(kEtx, 2);
        EXPECT_EQ(answer.substr(0, answer.size() - 2), kStx + "01PC SY 111 " + std::to_string(round) + kEtx);
    }
    // TCP keeps its own terminal framing and sees the same memory.
    Wire tcp = Wire::tcp(port);
    tcp.send(term(1, "PV SY 111"));
    // The value 1 from the last pty round is visible over TCP.
    EXPECT_EQ(tcp.receiveThrough("\n"), "*01PV SY 111 1\r\n");
    // An interrupt ends the simulator with status 0.
    EXPECT_EQ(process.stop(SIGINT), 0);
}

TEST(SimWire, PtyTerminalFraming)
{
    SimProcess process;
    // Without a framing option the pty uses terminal framing.
    ASSERT_TRUE(process.start({}, kSimPty)) << process.error();
    Wire pty = Wire::pty(process.ptyPath());
    ASSERT_TRUE(pty.isOpen());
    pty.send(term(1, "GP"));
    EXPECT_EQ(pty.receiveThrough("\n"), "*01GP DB104AE8\r\n");
    EXPECT_EQ(process.stop(), 0);
}

TEST(SimWire, StatePersistsAcrossRuns)
{
    TempFolder dir("sim");
    const std::string state = dir.file("state.txt");
    // Seeds the state with a comment line, an empty value for SY 111, a value holding an escaped
    // tab and level 3 for SY 165.
    ASSERT_TRUE(writeText(state, "# seeded\nvalue SY 111 \nvalue CF 121 Rack\\x09 7\nlevel SY 165 3\n"));
    {
        TcpSim sim({"--state", state});
        EXPECT_EQ(sim.ask("PV SY 111"), "*01PV SY 111 \r\n");
        EXPECT_EQ(sim.ask("PV CF 121"), "*01PV CF 121 Rack\t 7\r\n");
        EXPECT_EQ(sim.ask("XV SY 165"), "*01XV SY 165 3\r\n");
        EXPECT_EQ(sim.ask("PC 12 999 A\\B"), "*01PC 12 999 A\\B\r\n");
        EXPECT_EQ(sim.ask("XC 01 101 2"), "*01XC 01 101 2\r\n");
        // Saved on the change itself, before any orderly end.
        const std::string saved = fileText(state);
        // The backslash written by PC is doubled in the file, the same escaping that the seeded
        // tab uses.
        EXPECT_NE(saved.find("value 12 999 A\\\\B\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("level 01 101 2\n"), std::string::npos) << saved;
        // Seeded values not touched in this run are written back in their escaped form.
        EXPECT_NE(saved.find("value CF 121 Rack\\x09 7\n"), std::string::npos) << saved;
    }
    // A new process on the same file sees the value and level the first one set.
    TcpSim again({"--state", state});
    EXPECT_EQ(again.ask("PV 12 999"), "*01PV 12 999 A\\B\r\n");
    EXPECT_EQ(again.ask("XV 01 101"), "*01XV 01 101 2\r\n");
    EXPECT_EQ(again.ask("PV SY 111"), "*01PV SY 111 \r\n");
}

TEST(SimWire, MalformedStateFileStopsTheStart)
{
    TempFolder dir("sim");
    ASSERT_TRUE(writeText(dir.file("state.txt"), "value SY\n"));
    // The value line lacks its number, so the simulator exits with 1 instead of serving; option
    // errors give 2, as the last test shows.
    EXPECT_EQ(exitStatusOf({"--tcp", "127.0.0.1:0", "--state", dir.file("state.txt")}), 1);
}

TEST(SimWire, EventAndAuditLogsWalkedAsTheHostDoes)
{
    // ES and PS report how many event and audit entries exist, and ER and PR fetch one entry by
    // number, walked here from the count down to 1.
    TcpSim sim({"--events", "3", "--audits", "2"});
    struct Log {
        const char* newest;
        const char* entry;
        unsigned count;
    };
    for (const Log& log : {Log{"ES", "ER", 3}, Log{"PS", "PR", 2}}) {
        const std::string head = sim.ask(log.newest);
        EXPECT_EQ(head, "*01" + std::string(log.newest) + " " + std::to_string(log.count) + "\r\n");
        for (unsigned n = log.count; n >= 1; --n) {
            const std::string answer = sim.ask(std::string(log.entry) + " " + std::to_string(n));
            // substr(3, size - 5) drops '*01' and the CR LF.
            const std::string text = answer.substr(3, answer.size() - 5);
            ASSERT_GT(text.size(), 8u) << answer;
            // The prefix is the command and number padded to 7 characters, e.g. 'ER 3   ', and the
            // entry text begins right after it.
            EXPECT_EQ(text.substr(0, 7), (std::string(log.entry) + " " + std::to_string(n) + "   ").substr(0, 7));
            EXPECT_NE(text[7], ' ') << "entry text starts at the 8th character: " << text;
            EXPECT_NE(text.find(" " + std::to_string(n) + " "), std::string::npos) << text;
        }
        // Numbers 0 and count + 1 lie outside the log and are refused with NO37.
        EXPECT_EQ(sim.ask(std::string(log.entry) + " 0"), "*01NO37\r\n");
        EXPECT_EQ(sim.ask(std::string(log.entry) + " " + std::to_string(log.count + 1)), "*01NO37\r\n");
    }
    // A zero-padded number is accepted, while ER with no number is malformed and gets NO00.
    EXPECT_EQ(sim.ask("ER 02"), "*01ER 2   02/01/24 01:14 Event 2 Program Mode Exited\r\n");
    EXPECT_EQ(sim.ask("ER"), "*01NO00\r\n");
}

TEST(SimWire, TransactionLogWalkedAsTheHostDoes)
{
    // Two transactions of three batches each: TS gives the count, TR and TU give a transaction's
    // text and user data after a 14-character prefix, and TB b n gives batch b of transaction n.
    TcpSim sim({"--transactions", "2", "--batches", "3"});
    EXPECT_EQ(sim.ask("TS"), "*01TS 2\r\n");
    for (unsigned n = 2; n >= 1; --n) {
        const std::string tr = sim.ask("TR " + std::to_string(n));
        EXPECT_EQ(tr.substr(3, 14), ("TR " + std::to_string(n) + "            ").substr(0, 14));
        EXPECT_NE(tr.find("Trans " + std::to_string(n) + " Batches 3"), std::string::npos) << tr;
        EXPECT_EQ(tr.substr(3 + 14, 3), "02/") << "transaction text starts at the 15th character";
        EXPECT_EQ(sim.ask("TU " + std::to_string(n)).substr(3 + 14), "Driver " + std::to_string(100 + n) + " Carrier 7\r\n");
        unsigned b = 1;
        // Batches are fetched until NO37; ASSERT_LE bounds the loop, and b ends at 4, one past the
        // three batches.
        for (;; ++b) {
            const std::string answer = sim.ask("TB " + std::to_string(b) + " " + std::to_string(n));
            if (answer == "*01NO37\r\n")
                break;
            ASSERT_EQ(answer.substr(3 + 14, 8), "Batch " + std::to_string(b) + " ") << answer;
            ASSERT_LE(b, 3u);
        }
        EXPECT_EQ(b, 4u);
        // With two numbers, TU answers with batch user data behind the same 14-character prefix.
        const std::string tu = sim.ask("TU 4 " + std::to_string(n));
        EXPECT_EQ(tu.substr(3), ("TU 4 " + std::to_string(n) + "         ").substr(0, 14) + "Batch 4 User data\r\n");
    }
    // Transaction 3 does not exist, and TU 5 1 is refused as well.
    EXPECT_EQ(sim.ask("TR 3"), "*01NO37\r\n");
    EXPECT_EQ(sim.ask("TU 5 1"), "*01NO37\r\n");
}

TEST(SimWire, EmptyTransactionLogIsNeverDone)
{
    // An empty transaction log refuses TS and PT with NO05, while an empty event log still answers
    // ES 0 and refuses ER 1 with NO37.
    TcpSim sim({"--transactions", "0", "--events", "0"});
    EXPECT_EQ(sim.ask("TS"), "*01NO05\r\n");
    EXPECT_EQ(sim.ask("PT"), "*01NO05\r\n");
    EXPECT_EQ(sim.ask("ES"), "*01ES 0\r\n");
    EXPECT_EQ(sim.ask("ER 1"), "*01NO37\r\n");
}

TEST(SimWire, PrintTransactionSendsReportAfterAnswer)
{
    TcpSim sim({"--transactions", "4", "--batches", "1"});
    // PT sends its own answer frame first, then a report ending in a form feed and CR LF.
    sim.wire.send(term(1, "PT 2"));
    const std::string bytes = sim.wire.receiveThrough("\f", 2);
    // rfind at 0 checks that the bytes begin with the answer followed by the report heading.
    ASSERT_EQ(bytes.rfind("*01PT 2\r\nTRANSACTION REPORT\r\n", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("Trans 2 Batches 1"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\f\r\n");
    EXPECT_EQ(sim.wire.receiveFor(kSilence), "");   // nothing after the two discarded characters
    // PT without a number prints the newest transaction, here 4.
    sim.wire.send(term(1, "PT"));
    EXPECT_NE(sim.wire.receiveThrough("\f", 2).find("Trans 4 "), std::string::npos);
    // A transaction number past the log is refused with NO37.
    EXPECT_EQ(sim.ask("PT 9"), "*01NO37\r\n");
}

TEST(SimWire, StatusFlagsFollowTheScript)
{
    TempFolder dir("sim");
    // The script sets PC at the second EQ, then clears it and sets I4 at the third; blank lines
    // and '#' lines are skipped.
    ASSERT_TRUE(writeText(dir.file("flags.txt"), "# flags\n\nPC=1#2\nPC=0#3\nI4=1#3\n"));
    // --flag values hold from the start, and the lowercase 'tp' is accepted.
    TcpSim sim({"--flag", "AU=1", "--flag", "tp=1", "--flags-script", dir.file("flags.txt")});
    EXPECT_EQ(sim.ask("EQ"), "*011800" "00\r\n");
    // Each EQ advances the script: this answer differs from the first where PC was set, and the
    // next one where PC was cleared and I4 set.
    EXPECT_EQ(sim.ask("EQ"), "*0118" "0800\r\n");
    EXPECT_EQ(sim.ask("EQ"), "*011800" "08\r\n");
    // RE clears AU, and of the next EQ answer only the first digit changes, from 1 to 0.
    EXPECT_EQ(sim.ask("RE AU"), "*01RE AU\r\n");
    EXPECT_EQ(sim.ask("EQ"), "*010800" "08\r\n");
    // An unknown flag name is refused with NO03.
    EXPECT_EQ(sim.ask("RE XX"), "*01NO03\r\n");
}

TEST(SimWire, StatusFlagSetByTime)
{
    // CE is scheduled 300 ms after the start, so EQ is polled until its answer changes, giving up
    // after kWait.
    TcpSim sim({"--flag", "CE=1@300"});
    const auto start = std::chrono::steady_clock::now();
    std::string answer;
    while (std::chrono::steady_clock::now() - start < kWait) {
        answer = sim.ask("EQ");
        if (answer != "*01000000\r\n")
            break;
    }
    EXPECT_EQ(answer, "*01000080\r\n");
}

TEST(SimWire, RejectionRules)
{
    // The GP and TU 3 rules match only those exact commands, so TU 2 still answers; the SY:101
    // code rejection hits PV and PC but not XV; the RS answer rule also covers 'RS 1'; 0xC006
    // prints as 49158.
    TcpSim sim({"--reject", "GP=0x8001", "--reject", "ES=5", "--reject", "TU 3=37", "--reject-code", "SY:101=14",
                "--answer", "RS=AU FL 50% done", "--reject", "PV SY 102=0xC006"});
    sim.expectAnswers({
        {"GP", "*01NO32769\r\n"},          // codes from 0x8000 on are written in decimal
        {"ES", "*01NO05\r\n"},
        {"TU 3", "*01NO37\r\n"},
        {"TU 2", "*01TU 2          Driver 102 Carrier 7\r\n"},   // a longer rule is the exact command
        {"PV SY 101", "*01NO14\r\n"},
        {"PC SY 101 1", "*01NO14\r\n"},
        {"XV SY 101", "*01XV SY 101 1\r\n"},
        {"PV SY 102", "*01NO49158\r\n"},
        {"PV SY 103", "*01PV SY 103 0\r\n"},
        {"RS", "*01AU FL 50% done\r\n"},
        {"RS 1", "*01AU FL 50% done\r\n"},
    });
}

TEST(SimWire, RejectAll)
{
    // With --reject-all every command, valid or not, gets the given code.
    TcpSim sim({"--reject-all", "0"});
    EXPECT_EQ(sim.ask("PV SY 111"), "*01NO00\r\n");
    EXPECT_EQ(sim.ask("GP"), "*01NO00\r\n");
}

TEST(SimWire, NoiseBeforeEveryAnswer)
{
    TcpSim sim({"--noise"});
    // The answer must begin with some noise holding a newline, and the frame after the star must
    // be unchanged.
    const std::string answer = sim.ask("GP");
    const auto star = answer.find('*');
    ASSERT_NE(star, std::string::npos);
    ASSERT_GT(star, 0u);
    EXPECT_NE(answer.substr(0, star).find('\n'), std::string::npos);
    EXPECT_EQ(answer.substr(star), "*01GP DB104AE8\r\n");
}

TEST(SimWire, TerminatorFaults)
{
    {
        TcpSim sim({"--no-cr"});
        // --no-cr ends terminal answers with LF only.
        EXPECT_EQ(sim.ask("GP"), "*01GP DB104AE8\n");
    }
    {
        TcpSim sim({"--protocol", "minicomputer", "--bad-lrc"});
        sim.wire.send(frameRequest(Framing::Minicomputer, 1, "GP"));
        const std::string answer = sim.wire.receiveThrough(kEtx, 2);
        const std::string body = "01GP DB104AE8" + kEtx;
        // STX, the body, the LRC byte and the trailing 0x7F make three bytes around the body, and
        // only the LRC may be wrong.
        ASSERT_EQ(answer.size(), body.size() + 3);
        EXPECT_EQ(answer.substr(1, body.size()), body);
        EXPECT_NE(static_cast<std::uint8_t>(answer[body.size() + 1]), lrcOf(body));
    }
    {
        TcpSim sim({"--overlong"});
        sim.wire.send(term(1, "GP"));
        // An overlong answer has no terminator to wait for, so it is gathered for a fixed time and
        // then checked for its frame start and for the absence of CR and LF.
        const std::string answer = sim.wire.receiveFor(kSilence * 2);
        EXPECT_GT(answer.size(), 4096u);
        EXPECT_EQ(answer.rfind("*01", 0), 0u);
        EXPECT_EQ(answer.find('\n'), std::string::npos);
        EXPECT_EQ(answer.find('\r'), std::string::npos);
    }
}

TEST(SimWire, DropAfterStopsAnsweringButKeepsLogging)
{
    TempFolder dir("sim");
    // After two answers the simulator falls silent, yet the third command still reaches the log.
    TcpSim sim({"--drop-after", "2", "--log", dir.file("log.txt")});
    EXPECT_EQ(sim.ask("GP"), "*01GP DB104AE8\r\n");
    EXPECT_EQ(sim.ask("LO"), "*01LO\r\n");
    sim.wire.send(term(1, "PC SY 111 5"));
    EXPECT_EQ(sim.wire.receiveFor(kSilence), "");
    EXPECT_EQ(fileText(dir.file("log.txt")), "GP\nLO\nPC SY 111 5\n");
}

TEST(SimWire, LatencyDelaysTheAnswer)
{
    TcpSim sim({"--latency", "400"});
    sim.wire.send(term(1, "GP"));
    // Nothing may arrive within 250 ms when latency is 400 ms; the answer follows later.
    EXPECT_EQ(sim.wire.receiveFor(250ms), "");
    EXPECT_EQ(sim.wire.receiveThrough("\n"), "*01GP DB104AE8\r\n");
}

TEST(SimWire, BaudPacesTheOutput)
{
    TcpSim sim({"--baud", "1200", "--transactions", "1", "--batches", "1"});   // 120 bytes a second
    const auto start = std::chrono::steady_clock::now();
    sim.wire.send(term(1, "PT"));
    // The 10 s limit leaves room for the slowly paced report.
    const std::string bytes = sim.wire.receiveThrough("\f", 2, 10000ms);
    // The least time allowed is size × 1000 / 120 ms minus 150 ms of slack, so 130 bytes give 1083
    // − 150 = 933 ms.
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(bytes.substr(bytes.size() - 3), "\f\r\n");
    // Roughly 130 bytes cannot arrive in much less than a second.
    EXPECT_GE(took, std::chrono::milliseconds(bytes.size() * 1000 / 120 - 150));
}

TEST(SimWire, LogRecordsEveryCommandAtOnce)
{
    TempFolder dir("sim");
    TcpSim sim({"--log", dir.file("log.txt"), "--protocol", "minicomputer"});
    // The second command carries a newline, which minicomputer framing can hold.
    for (const std::string command : {"PV SY 111", "PC SY 111 a\nb", "EQ"}) {
        sim.wire.send(frameRequest(Framing::Minicomputer, 1, command));
        sim.wire.receiveThrough(kEtx, 2);
    }
    // Each command is logged on its own line, with its newline escaped as \x0A.
    EXPECT_EQ(fileText(dir.file("log.txt")), "PV SY 111\nPC SY 111 a\\x0Ab\nEQ\n");
}

TEST(SimWire, ServesClientsConcurrentlyAndOneAfterAnother)
{
    TcpSim sim({});
    // A second client connects while the first stays open, and they share one memory, as the PV on
    // the first connection shows.
    Wire second = Wire::tcp(sim.port);
    ASSERT_TRUE(second.isOpen());
    second.send(term(1, "PC SY 111 4"));
    EXPECT_EQ(second.receiveThrough("\n"), "*01PC SY 111 4\r\n");
    EXPECT_EQ(sim.ask("PV SY 111"), "*01PV SY 111 4\r\n");
    // Two requests in one segment get two answers in order.
    sim.wire.send(term(1, "GP") + term(1, "LO"));
    // receiveThrough stops after 'LO\r\n', so both answers must have arrived in order by then.
    EXPECT_EQ(sim.wire.receiveThrough("LO\r\n"), "*01GP DB104AE8\r\n*01LO\r\n");
    // Each later client is closed at the end of its iteration, before the next one connects.
    for (int i = 0; i < 3; ++i) {
        Wire later = Wire::tcp(sim.port);
        later.send(term(1, "LO"));
        EXPECT_EQ(later.receiveThrough("\n"), "*01LO\r\n");
    }
    // SIGTERM also ends the simulator with status 0.
    EXPECT_EQ(sim.process.stop(SIGTERM), 0);
}

TEST(SimWire, RefusesNonLoopbackAndBadOptions)
{
    // A non-loopback TCP address ends with 1, while unknown options and bad option values end with
    // 2.
    EXPECT_EQ(exitStatusOf({"--tcp", "0.0.0.0:0"}), 1);
    EXPECT_EQ(exitStatusOf({"--bogus"}), 2);
    EXPECT_EQ(exitStatusOf({"--address", "100"}), 2);
    EXPECT_EQ(exitStatusOf({"--protocol", "serial"}), 2);
    EXPECT_EQ(exitStatusOf({"--flag", "ZZ=1"}), 2);
}
