// The simulator's parts on their own: request framing, the option parser, the
// text escapes of its files and the controller's answers without a wire.
#include <gtest/gtest.h>

#include "sim/Controller.h"
#include "sim/Framing.h"
#include "sim/ProgramMemory.h"
#include "sim/SimOptions.h"
#include "sim/TextEscape.h"
#include "support/TestFiles.h"

using namespace rt::sim;

namespace {

// Calls next() until it returns nothing, collecting every complete request fed so far.
std::vector<Request> decodeAll(FrameDecoder& decoder)
{
    std::vector<Request> requests;
    while (auto request = decoder.next())
        requests.push_back(*request);
    return requests;
}

// Builds argv with the program name first, as main would receive it; the pointers stay valid
// because args lives until parseSimOptions returns.
bool parse(std::vector<std::string> args, SimOptions& options, std::string& error)
{
    std::vector<const char*> argv{"rackpilot-sim"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    return parseSimOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

} // namespace

TEST(SimFraming, TerminalRequestsSplitAnywhereAndAfterNoise)
{
    // Leading noise, a valid frame for address 7, a frame whose address is not two digits, a valid
    // frame for 12 and an unfinished '*3' tail; only the two valid frames may come out.
    const std::string stream = "\n\x7fjunk*07PV SY 111\r\n*1x bad\r\n*12GP\r\n*3";
    // Every split point gives the same requests.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameDecoder decoder(Framing::Terminal);
        // Feeding the stream in two pieces at every cut from 0 to the full length checks that a
        // frame split across feeds is reassembled, neither lost nor doubled.
        decoder.feed(stream.data(), cut);
        auto requests = decodeAll(decoder);
        decoder.feed(stream.data() + cut, stream.size() - cut);
        for (const Request& r : decodeAll(decoder))
            requests.push_back(r);
        ASSERT_EQ(requests.size(), 2u) << cut;
        EXPECT_EQ(requests[0].address, 7);
        EXPECT_EQ(requests[0].command, "PV SY 111");
        EXPECT_EQ(requests[1].address, 12);
        EXPECT_EQ(requests[1].command, "GP");
    }
}

TEST(SimFraming, MinicomputerChecksTheLrc)
{
    // The command holds a newline and a star, which minicomputer framing must carry as plain data.
    std::string good = frameRequest(Framing::Minicomputer, 5, "PC SY 111 \n*");
    std::string bad = frameRequest(Framing::Minicomputer, 5, "LO");
    bad[4] ^= 0x01;   // "LO" becomes "MO" with the old LRC
    FrameDecoder decoder(Framing::Minicomputer);
    // Noise precedes a frame whose LRC no longer matches; the decoder drops that frame and still
    // finds the good one after it.
    const std::string stream = "\x7f\x00" + bad + good;
    decoder.feed(stream.data(), stream.size());
    const auto requests = decodeAll(decoder);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].address, 5);
    EXPECT_EQ(requests[0].command, "PC SY 111 \n*");
}

TEST(SimFraming, EndlessFrameDoesNotGrowWithoutBound)
{
    FrameDecoder decoder(Framing::Terminal);
    // A frame start followed by more than kMaxFrame bytes and no terminator.
    const std::string endless = "*01" + std::string(FrameDecoder::kMaxFrame + 10, 'A');
    decoder.feed(endless.data(), endless.size());
    EXPECT_FALSE(decoder.next());
    // After the oversized frame the decoder must still recognise the next well-formed request.
    const std::string next = "\r\n*01GP\r\n";
    decoder.feed(next.data(), next.size());
    const auto requests = decodeAll(decoder);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, "GP");
}

TEST(SimFraming, AnswersAndTheirFaults)
{
    const std::string etx(1, '\x03');
    const std::string body = "07NO05" + etx;
    struct Case {
        Framing framing;
        AnswerFaults faults;
        std::string expected;
    };
    // The four fault flags, as these cases use them: noise before the answer, a bad LRC, no
    // carriage return and an overlong answer; a bad LRC leaves terminal framing unchanged, and the
    // minicomputer LRC covers the body including ETX, giving STX, '07NO05', ETX, LRC, 0x7F.
    const std::vector<Case> cases = {
        {Framing::Terminal, {}, "*07NO05\r\n"},
        {Framing::Terminal, {false, false, true, false}, "*07NO05\n"},
        {Framing::Terminal, {false, true, false, false}, "*07NO05\r\n"},
        {Framing::Minicomputer, {}, "\x02" + body + static_cast<char>(lrcOf(body)) + '\x7f'},
        {Framing::Minicomputer, {false, true, false, false}, "\x02" + body + static_cast<char>(lrcOf(body) ^ 1) + '\x7f'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameAnswer(c.framing, 7, "NO05", c.faults), c.expected);
    // Noise is checked only by its shape: something holding a newline before the star, then the
    // unchanged answer.
    const std::string noisy = frameAnswer(Framing::Terminal, 7, "NO05", {true, false, false, false});
    const auto star = noisy.find('*');
    EXPECT_NE(noisy.substr(0, star).find('\n'), std::string::npos);
    EXPECT_EQ(noisy.substr(star), "*07NO05\r\n");
    // An overlong answer runs past 4,096 bytes without ever sending ETX.
    const std::string overlong = frameAnswer(Framing::Minicomputer, 7, "NO05", {false, false, false, true});
    EXPECT_GT(overlong.size(), 4096u);
    EXPECT_EQ(overlong.find('\x03'), std::string::npos);
}

TEST(SimOptionsParser, AcceptedForms)
{
    SimOptions o;
    std::string error;
    // Mixes the '--opt value' and '--opt=value' forms; repeated --address values accumulate in
    // order, --reject splits at its last '=' so 'PV SY 1=2' keeps its '=' and takes hex 0x8000,
    // --answer splits at its first '=', '#3' times a flag change by EQ count and '@250' by
    // milliseconds, and lowercase flag names and signatures are accepted.
    ASSERT_TRUE(parse({"--pty", "--protocol=minicomputer", "--tcp-protocol", "terminal", "--address", "7",
                       "--address=0", "--reject", "PV SY 1=2=0x8000", "--answer", "RS=a=b", "--reject-code",
                       "SY:101=14", "--flag", "PC=1#3", "--flag", "au=0@250", "--signature", "14427bcd",
                       "--batches", "0", "--drop-after", "0"},
                      o, error))
        << error;
    EXPECT_TRUE(o.pty);
    EXPECT_FALSE(o.tcp);   // only the pty was asked for
    EXPECT_EQ(o.ptyFraming, Framing::Minicomputer);
    EXPECT_EQ(o.tcpFraming, Framing::Terminal);
    EXPECT_EQ(o.addresses, (std::vector<int>{7, 0}));
    ASSERT_EQ(o.rules.size(), 2u);
    EXPECT_EQ(o.rules[0].command, "PV SY 1=2");
    EXPECT_EQ(o.rules[0].code, 0x8000);
    EXPECT_EQ(o.rules[1].command, "RS");
    EXPECT_EQ(o.rules[1].answer, "a=b");
    ASSERT_EQ(o.codeRejections.size(), 1u);
    EXPECT_EQ(o.codeRejections[0].number, 101u);
    ASSERT_EQ(o.flagChanges.size(), 2u);
    EXPECT_EQ(o.flagChanges[0].atEq, 3);
    EXPECT_EQ(o.flagChanges[1].atMs, 250);
    EXPECT_FALSE(o.flagChanges[1].value);
    EXPECT_EQ(o.signature, 0x14427BCDu);
    EXPECT_EQ(o.dropAfter, 0);

    // With no arguments the parser serves TCP on loopback port 7734, answers address 1 and reports
    // signature DB104AE8.
    SimOptions defaults;
    ASSERT_TRUE(parse({}, defaults, error));
    EXPECT_TRUE(defaults.tcp);
    EXPECT_EQ(defaults.tcpAddress, "127.0.0.1:7734");
    EXPECT_EQ(defaults.addresses, (std::vector<int>{1}));
    EXPECT_EQ(defaults.signature, 0xDB104AE8u);
}

TEST(SimOptionsParser, RejectedForms)
{
    // Each entry is wrong in one way: a missing value, an out-of-range or non-numeric number, a
    // rule without '=' or with an empty command, a malformed code key, an unknown flag or flag
    // value, a bad signature, a value given to --pty, an unknown option or protocol, or a flags
    // script that cannot be read.
    const std::vector<std::vector<std::string>> bad = {
        {"--address", "100"}, {"--address", "-1"}, {"--address"}, {"--latency", "abc"},
        {"--reject", "GP"}, {"--reject", "GP=70000"}, {"--reject", "=5"}, {"--reject-code", "SY101=1"},
        {"--reject-code", "SY:1000=1"}, {"--flag", "AU=2"}, {"--flag", "XX=1"}, {"--flag", "AU=1!5"},
        {"--signature", "XYZ"}, {"--signature", "123456789"}, {"--events", "10000"}, {"--batches", "100"},
        {"--pty=1"}, {"--nothing"}, {"--protocol", "lrc"}, {"--flags-script", "/nonexistent/flags"},
        {"--baud", "0"}, {"--reject-all", "0x"},
    };
    for (const auto& args : bad) {
        SimOptions o;
        std::string error;
        // Every refusal must also carry an error message; args[0] names the failing case in the
        // output.
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(SimTextEscape, RoundTripAndBadEscapes)
{
    // The explicit length of 9 keeps every byte, the control characters included.
    const std::string raw = std::string("a\\b\n\r\x01\x7f c", 9);
    const std::string escaped = escapeText(raw);
    // Backslashes are doubled, control bytes and 0x7F become two-digit uppercase \xHH escapes, and
    // printable characters, blanks included, stay as they are.
    EXPECT_EQ(escaped, "a\\\\b\\x0A\\x0D\\x01\\x7F c");
    std::string back;
    ASSERT_TRUE(unescapeText(escaped, back));
    EXPECT_EQ(back, raw);
    // A lone backslash, a one-digit or non-hex \x escape and a named escape such as \n are all
    // refused.
    for (const std::string bad : {"\\", "\\x4", "\\xZZ", "\\n"})
        EXPECT_FALSE(unescapeText(bad, back)) << bad;
}

TEST(SimProgramMemory, SavesAndLoadsEveryValue)
{
    // The inner scope ends the first ProgramMemory before a second one loads the same file.
    const std::string path = rt::test::tempPath("sim-memory");
    {
        ProgramMemory memory(path);
        std::string error;
        ASSERT_TRUE(memory.load(error)) << error;   // a missing file is an empty state
        // Codes never written read as value '0' at level 1.
        EXPECT_EQ(memory.value("SY 111"), "0");
        EXPECT_EQ(memory.level("SY 111"), 1);
        // An empty value must survive the reload as empty rather than falling back to the default
        // '0'.
        ASSERT_TRUE(memory.setValue("SY 111", ""));
        // Leading, doubled and trailing blanks, a backslash and an ETX byte all have to come back
        // unchanged.
        ASSERT_TRUE(memory.setValue("CF 121", " two  blanks \\ \x03"));
        ASSERT_TRUE(memory.setLevel("CF 121", 3));
    }
    ProgramMemory again(path);
    std::string error;
    ASSERT_TRUE(again.load(error)) << error;
    EXPECT_EQ(again.value("SY 111"), "");
    EXPECT_EQ(again.value("CF 121"), " two  blanks \\ \x03");
    EXPECT_EQ(again.level("CF 121"), 3);
    std::filesystem::remove(path);
}

TEST(SimController, RejectionCodesAreDecimal)
{
    // Codes are written in decimal with at least two digits, so 0x8000 becomes NO32768.
    EXPECT_EQ(Controller::rejection(0), "NO00");
    EXPECT_EQ(Controller::rejection(5), "NO05");
    EXPECT_EQ(Controller::rejection(94), "NO94");
    EXPECT_EQ(Controller::rejection(0x8000), "NO32768");
    EXPECT_EQ(Controller::rejection(0xC006), "NO49158");
}

TEST(SimController, ValueWithBlanksAndEmptyValue)
{
    SimOptions options;
    Controller controller(options);
    // The number 7 is padded to three digits in the echo, and the value keeps its inner and
    // trailing blanks.
    EXPECT_EQ(controller.handle("PC 01 7 a  b ").text, "PC 01 007 a  b ");
    EXPECT_EQ(controller.handle("PV 01 007").text, "PV 01 007 a  b ");
    // A trailing blank after the number still counts as a plain read.
    EXPECT_EQ(controller.handle("PV 01 007 ").text, "PV 01 007 a  b ");
    // PC with no value stores an empty value, which the next PV returns.
    EXPECT_EQ(controller.handle("PC 01 007").text, "PC 01 007 ");
    EXPECT_EQ(controller.handle("PV 01 007").text, "PV 01 007 ");
    // Text after a PV number, a malformed code and an XC without a level are refused with NO00,
    // while an XC level of 0 is refused with NO03.
    EXPECT_EQ(controller.handle("PV 01 007 x").text, "NO00");
    EXPECT_EQ(controller.handle("PV S 1111").text, "NO00");
    EXPECT_EQ(controller.handle("XC 01 007").text, "NO00");
    EXPECT_EQ(controller.handle("XC 01 007 0").text, "NO03");
}
