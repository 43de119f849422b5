// The terminal engine without a controller: the command table, the entry box
// rules, the transcript layouts and trim, and the keywords that need no link.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "terminal/LineText.h"
#include "terminal/TerminalCommands.h"
#include "terminal/TerminalKeyword.h"
#include "terminal/TranscriptText.h"
#include "terminal/WaitFlags.h"
#include "TerminalBench.h"

namespace rt {
namespace {

using test::TerminalBench;

constexpr const char* kNotConfigured =
    "Communications Not Yet configured.\n"
    "                       Close Terminal Emulator and select 'Options|Options for this Document...'";

// ---- command table ----

TEST(TerminalCommands, MenuItemsAreCompleteAndAddressable)
{
    // For each of the 79 commands, the string table holds the help text under the command's id and
    // the template under id + 1000. FindTerminalCommand must return the table entry itself.
    const auto menu = TerminalMenu();
    ASSERT_EQ(menu.size(), 79u);
    std::set<int> ids;
    std::set<std::string> submenus;
    for (const TerminalCommand& command : menu) {
        EXPECT_TRUE(ids.insert(command.id).second) << command.id;
        EXPECT_GE(command.id, kFirstTerminalCommand);
        EXPECT_LE(command.id, kLastTerminalCommand);
        EXPECT_EQ(TerminalStringOf(command.id), std::string(command.helpText));
        EXPECT_EQ(TerminalStringOf(command.id + 1000), std::string(command.templ));
        EXPECT_EQ(FindTerminalCommand(command.id), &command);
        submenus.insert(command.submenu);
    }
    EXPECT_EQ(submenus, (std::set<std::string>{"&Status", "System &Data", "&Transaction Data", "&Historical Data",
                                                "&User Data", "&Keypad/Display", "&Control", "Card &Reader"}));
    EXPECT_EQ(ExtraTemplates().size(), 19u);
    EXPECT_EQ(ExtraHelpTexts().size(), 3u);
}

TEST(TerminalCommands, ExactStrings)
{
    const TerminalCommand* eq = FindTerminalCommand(kStatusBitmapCommand);
    ASSERT_NE(eq, nullptr);
    EXPECT_STREQ(eq->label, "&EQ - Status Bitmap \tF4");
    EXPECT_STREQ(eq->templ, "EQ\r");
    EXPECT_STREQ(eq->submenu, "&Status");
    // Strings are compared exactly, including the blank after this template's CR.
    EXPECT_STREQ(FindTerminalCommand(18229)->templ, "MR\r ");
    EXPECT_STREQ(FindTerminalCommand(18224)->label, "&XV - Read Program Code Securlty Level");
    EXPECT_STREQ(FindTerminalCommand(18305)->submenu, "System &Data");
    EXPECT_STREQ(FindTerminalCommand(18904)->helpText,
                 "Copy current database to nonvolatile memory - required after DI, DD commands have been sent");
    EXPECT_EQ(TerminalStringOf(19109), "TS ");
    EXPECT_EQ(TerminalStringOf(19729), "MS ");
    EXPECT_EQ(TerminalStringOf(18801), "Shows minimum preset for recipe (MP rr) where rr=recipe");
    EXPECT_EQ(TerminalStringOf(18724), "Stops flow on the batch in progress {HC}");
    // 18999 has no string at all. 18724 has a string but no menu command, so a string id alone
    // does not make a command.
    EXPECT_EQ(TerminalStringOf(18999), std::nullopt);
    EXPECT_EQ(FindTerminalCommand(18724), nullptr);
}

TEST(TerminalCommands, HelpContextFollowsTheLastMatchingTemplate)
{
    const struct {
        const char* entry;
        int context;
    } cases[] = {
        {"EQ", 8101}, {"PV SY 111", 8202}, {"TS", 8407}, {"TR 5", 8405}, {"ST", 8724}, {"AO 1", 8728},
        {"ZZ", 130},  {"", 130},           {"E", 130},   {"eq", 130},  {"CP", 8312},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpContextForEntry(c.entry), c.context) << c.entry;
}

// ---- small tables ----

TEST(TerminalKeywords, ClassifiedInOrderIgnoringCase)
{
    const struct {
        const char* line;
        TerminalKeyword keyword;
    } cases[] = {
        {"PLAY x", TerminalKeyword::Play},         {"play", TerminalKeyword::Play},
        {"cls", TerminalKeyword::Cls},             {"CLS 1", TerminalKeyword::HostCommand},
        {"Echo hi", TerminalKeyword::Echo},        {"PROMPTx", TerminalKeyword::Prompt},
        {"address 7", TerminalKeyword::Address},   {"DELAY", TerminalKeyword::Delay},
        {"waitfor AU", TerminalKeyword::WaitFor},  {"LOGIN", TerminalKeyword::Log},
        {"exit", TerminalKeyword::Exit},           {"EXIT now", TerminalKeyword::HostCommand},
        {"GOTO L", TerminalKeyword::HostCommand},  {"SHELL ls", TerminalKeyword::HostCommand},
        {"EQ", TerminalKeyword::HostCommand},      {"", TerminalKeyword::HostCommand},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyLine(c.line), c.keyword) << c.line;
}

TEST(TerminalKeywords, WaitFlagTable)
{
    const auto table = WaitFlagTable();
    ASSERT_EQ(table.size(), 24u);
    const char* order[] = {"AU", "FL", "RL", "PW", "KY", "BD", "TD", "TP", "AL", "CD", "PD", "PP",
                           "PF", "TO", "DP", "PC", "I3", "I2", "I1", "CE", "I7", "I6", "I5", "I4"};
    // Flags come in fours. Entry i reads character i / 4 of the status text and tests bit 1 << (i
    // % 4), so PC at index 15 reads character 3 with mask 8.
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_STREQ(table[i].name, order[i]);
        EXPECT_EQ(table[i].position, static_cast<int>(i / 4));
        EXPECT_EQ(table[i].mask, 1u << (i % 4));
    }
    const auto pc = FindWaitFlag("pc");
    ASSERT_TRUE(pc);
    EXPECT_STREQ(pc->name, "PC");
    EXPECT_FALSE(FindWaitFlag("ZZ"));
    EXPECT_FALSE(FindWaitFlag("P"));
    // "0008" has 8 at character 3, and "000?" also counts as set. "0007" lacks the bit, and a
    // three-character text has no character 3 to read.
    EXPECT_TRUE(WaitFlagSet(*pc, "0008"));
    EXPECT_TRUE(WaitFlagSet(*pc, "000?"));
    EXPECT_FALSE(WaitFlagSet(*pc, "0007"));
    EXPECT_FALSE(WaitFlagSet(*pc, "000"));
}

TEST(TerminalKeywords, NumbersAfterKeywords)
{
    // LeadingInt skips leading blanks and needs the sign against the digits. It gives 0 without
    // digits and clamps to INT_MAX. LeadingUnsigned gives 0 for a negative text and clamps to
    // UINT64_MAX.
    EXPECT_EQ(LeadingInt("  12x"), 12);
    EXPECT_EQ(LeadingInt("-3"), -3);
    EXPECT_EQ(LeadingInt("- 3"), 0);
    EXPECT_EQ(LeadingInt(""), 0);
    EXPECT_EQ(LeadingInt("99999999999"), 2147483647);
    EXPECT_EQ(LeadingUnsigned(" 7 secs"), 7u);
    EXPECT_EQ(LeadingUnsigned("-1"), 0u);
    EXPECT_EQ(LeadingUnsigned("99999999999999999999999"), UINT64_MAX);
    // ArgumentAfter skips the keyword's length and the blanks after it, keeps trailing blanks, and
    // gives an empty string when nothing follows.
    EXPECT_EQ(ArgumentAfter("ECHO   hi there ", 4), "hi there ");
    EXPECT_EQ(ArgumentAfter("ECHO", 4), "");
}

// ---- transcript layouts ----

TEST(TerminalTranscript, LineLayoutsAtEveryDepth)
{
    const std::string pad40(38, ' ');
    EXPECT_EQ(TranscriptLineWithAddress(0, 7, "EQ", "000000"), "07EQ" + pad40 + " 000000\r\n");
    // Depth 3: six blanks, a 34-character command field.
    EXPECT_EQ(TranscriptLineWithAddress(3, 1, "EQ", "x"), std::string(6, ' ') + "01EQ" + std::string(32, ' ') + " x\r\n");
    const std::string longCommand(50, 'A');
    // At depth 0 the command field is 40 wide, so a 50-character command keeps only its first 40.
    EXPECT_EQ(TranscriptLineWithAddress(0, 1, longCommand, "r"), "01" + std::string(40, 'A') + " r\r\n");
    // At depth 19 the indentation is 38 blanks and the field is 40 − 38 = 2, so the command is cut
    // to "AA".
    EXPECT_EQ(TranscriptLineWithAddress(19, 1, longCommand, "r"), std::string(38, ' ') + "01AA r\r\n");
    // Without the address: a field of 2·(21 − depth), never cut.
    EXPECT_EQ(TranscriptLine(0, "hello", ""), "hello" + std::string(37, ' ') + " \r\n");
    // Depth 2 gives four blanks and a 38-wide field, so "hi" gets 36 blanks.
    EXPECT_EQ(TranscriptLine(2, "hi", "there"), "    hi" + std::string(36, ' ') + " there\r\n");
    EXPECT_EQ(TranscriptLine(0, longCommand, "r"), longCommand + " r\r\n");
    // Controller text is never a format.
    EXPECT_EQ(TranscriptLineWithAddress(0, 1, "RS", "50% %s%n"), "01RS" + pad40 + " 50% %s%n\r\n");
}

TEST(TerminalTranscript, TrimKeepsExactlyTheLast20000)
{
    TerminalBench bench;
    EXPECT_EQ(test::enterUntilTrimmed(bench, [&](int i) { bench.type("ECHO line " + std::to_string(i)); }, 3, 1000), 3);
    std::string t = std::string(kTranscriptLimit, 'x');
    // A transcript of exactly the limit is left alone and 0 is returned. One character over, limit
    // + 1 − keep characters are removed, leaving kTranscriptKeep characters that end in "y".
    EXPECT_EQ(TrimTranscript(t), 0u);
    t += "y";
    EXPECT_EQ(TrimTranscript(t), kTranscriptLimit + 1 - kTranscriptKeep);
    EXPECT_EQ(t, std::string(kTranscriptKeep - 1, 'x') + "y");
}

// ---- the entry box ----

TEST(TerminalEntry, InitialUpdate)
{
    TerminalBench bench;
    // initialised() stays false until initialUpdate. That call sets the title, the arm list and
    // the default help context 130, and focuses the box once.
    EXPECT_FALSE(bench.engine.initialised());
    bench.engine.initialUpdate();
    EXPECT_TRUE(bench.engine.initialised());
    EXPECT_EQ(bench.window.title, "Terminal Emulator - Rack 7.ml");
    EXPECT_EQ(bench.window.arms, std::vector<std::string>{"Arm 1"});
    EXPECT_EQ(bench.window.helpContext, 130);
    EXPECT_EQ(bench.window.focusCount, 1);
}

TEST(TerminalEntry, ShortEntriesAreUpperCasedAndFindTheirHelp)
{
    TerminalBench bench;
    // Typed one key at a time: the box holds what the engine put back.
    for (char c : std::string("pv sy 1xyz"))
        bench.engine.entryChanged(bench.engine.entryText() + c);
    // Only the first seven characters are upper-cased, so "xyz" keeps its case. Help context 8202
    // comes from the PV template.
    EXPECT_EQ(bench.engine.entryText(), "PV SY 1xyz");
    EXPECT_EQ(bench.window.helpContext, 8202);
    EXPECT_EQ(bench.window.messages.back(), "Ready");

    // A whole change at once is upper-cased too, and the caret moves to the end of the text.
    bench.engine.entryChanged("eq");
    EXPECT_EQ(bench.window.entry, "EQ");
    EXPECT_EQ(bench.window.caret, 2u);
    EXPECT_EQ(bench.window.helpContext, 8101);
    bench.engine.entryChanged("zz");
    EXPECT_EQ(bench.window.helpContext, 130);
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

TEST(TerminalEntry, EnterOnShortLinesSendsNothing)
{
    const struct {
        const char* typed;
        const char* kept;
        std::size_t caret;
    } cases[] = {{"\r", "", 0}, {"E\r", "E", 1}, {"E\rQ", "E", 1}, {"\rEQ", "", 0}};
    for (const auto& c : cases) {
        TerminalBench bench;
        bench.engine.entryChanged(c.typed);
        EXPECT_EQ(bench.window.entry, c.kept) << c.typed;
        EXPECT_EQ(bench.window.caret, c.caret) << c.typed;
        EXPECT_TRUE(bench.engine.transcript().empty());
        EXPECT_TRUE(bench.fake.prompt.shown.empty());
    }
}

TEST(TerminalEntry, MenuTemplatesWaitOrSendAtOnce)
{
    TerminalBench bench;
    // The PV template has no CR, so it is placed in the box with the caret after it and nothing is
    // sent.
    bench.engine.menuCommand(18202);
    EXPECT_EQ(bench.window.entry, "PV ");
    EXPECT_EQ(bench.window.caret, 3u);
    EXPECT_EQ(bench.window.helpContext, 8202);
    EXPECT_GE(bench.window.focusCount, 1);
    EXPECT_TRUE(bench.engine.transcript().empty());

    // No protocol object: the box, and the line with an empty response.
    bench.engine.menuCommand(kStatusBitmapCommand);
    ASSERT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{kNotConfigured});
    EXPECT_EQ(bench.engine.transcript(), "00EQ" + std::string(38, ' ') + " \r\n");
    EXPECT_EQ(bench.window.entry, "");
    // Ids without a command leave the box as it is.
    bench.engine.menuCommand(17999);
    bench.engine.menuCommand(18998);
    EXPECT_EQ(bench.window.entry, "");
}

// ---- keywords that need no link ----

TEST(TerminalKeywords, EchoPromptAddressClsExit)
{
    TerminalBench bench;
    // ECHO skips the blanks after the keyword and prints "%s" as it stands. The 14-character text
    // gets 28 blanks in the 42-wide field.
    bench.type("echo   Hello %s World");
    // The queued Ok answers the PROMPT box, which must offer only an OK button.
    bench.fake.prompt.answers.push_back(Answer::Ok);
    bench.type("PROMPT Load the truck");
    bench.type("ADDRESS 42");
    // ADDRESS without a number switches to 0, the value LeadingInt gives when there are no digits.
    bench.type("ADDRESS");
    EXPECT_EQ(bench.window.lines, (std::vector<std::string>{
                                      "Hello %s World" + std::string(28, ' ') + " \r\n",
                                      "Load the truck" + std::string(28, ' ') + " \r\n",
                                      "ADDRESS 42" + std::string(32, ' ') + " Switched to address 42 \r\n",
                                      "ADDRESS" + std::string(35, ' ') + " Switched to address 0 \r\n",
                                  }));
    ASSERT_EQ(bench.fake.prompt.shown.size(), 1u);
    EXPECT_EQ(bench.fake.prompt.shown[0].text, "Load the truck");
    EXPECT_EQ(bench.fake.prompt.shown[0].style & kMsgButtonsMask, kMsgOk);
    bench.type("cls");
    EXPECT_EQ(bench.engine.transcript(), "");
    EXPECT_EQ(bench.window.transcript, "");
    // EXIT requests the close only when the posted steps run, so the window is still open until
    // settle.
    bench.type("EXIT");
    EXPECT_EQ(bench.window.closeRequests, 0);
    bench.settle();
    EXPECT_EQ(bench.window.closeRequests, 1);
}

TEST(TerminalKeywords, TypedLinesResetTheAddressAfterAddress)
{
    TerminalBench bench;
    // These link settings make 11 the address for typed host commands. ADDRESS 42 holds only until
    // the next typed line, which goes out at 11.
    bench.connection.setLinkSettings(3, 0xC0A8000Bu);
    bench.type("ADDRESS 42");
    EXPECT_EQ(bench.engine.unitAddress(), 42);
    bench.type("EQ");
    EXPECT_EQ(bench.engine.unitAddress(), 11);
    EXPECT_EQ(bench.window.lines.back().substr(0, 4), "11EQ");
}

class TerminalLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp saves any TZ value and TearDown restores it or removes it. tzset makes the C
        // library reread TZ each time.
        const char* tz = std::getenv("TZ");
        m_savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (m_savedTz)
            ::setenv("TZ", m_savedTz->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> m_savedTz;
};

TEST_F(TerminalLogTest, LogKeywordOpensWritesAndCloses)
{
    TerminalBench bench;
    // LOG without a name while no log is open shows an error box.
    bench.type("LOG");
    EXPECT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{"Error: Must specify log file name"});
    const std::string path = bench.folder.file("term.log");
    bench.type("LOG   " + path);
    EXPECT_EQ(bench.window.messages.back(), "Logging... type LOG with no arguments to close log file");
    EXPECT_TRUE(bench.shared.log().IsOpen());
    bench.type("ECHO 100% done");
    const std::string other = bench.folder.file("other.log");
    // LOG with a name while a log is open closes the current log and opens nothing, so other.log
    // is never created.
    bench.type("LOG " + other);
    EXPECT_FALSE(bench.shared.log().IsOpen());
    EXPECT_EQ(bench.window.messages.back(), "Ready");
    EXPECT_FALSE(std::filesystem::exists(other));
    bench.type("ECHO after");
    // The header shows the fake clock's time in UTC. "100% done" is written as it stands, and
    // "ECHO after" is missing because the log was already closed.
    EXPECT_EQ(test::fileText(path), "Log started Friday, December 12, 2025 16:00:00\r\n"
                                    "100% done" + std::string(33, ' ') + " \r\n");
    // Open returns -1 both for a missing folder and for a name made of blanks.
    EXPECT_EQ(bench.shared.log().Open(bench.folder.file("missing/dir/x.log")), -1);
    EXPECT_EQ(bench.shared.log().Open("   "), -1);
}

TEST(TerminalKeywords, UnknownWaitForFlag)
{
    TerminalBench bench;
    // The line is still printed with an empty response, but no busy window opens and nothing is
    // posted, so no wait begins.
    bench.type("WAITFOR ZZ now");
    EXPECT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{"Unknown flag specified in WAITFOR command"});
    EXPECT_EQ(bench.window.lines, std::vector<std::string>{"WAITFOR ZZ now" + std::string(28, ' ') + " \r\n"});
    EXPECT_EQ(bench.fake.progress.createCount, 0);
    EXPECT_FALSE(bench.engine.macros().waiting());
    EXPECT_TRUE(bench.fake.poster.queue.empty());
}

TEST(TerminalKeywords, DelayWaitsForTheClockWithoutBlocking)
{
    TerminalBench bench;
    // DELAY prints its line, opens the busy window with the same text, and returns at once. The
    // wait then runs as posted steps.
    bench.type("DELAY 2");
    EXPECT_EQ(bench.window.lines.back(), "DELAY 2" + std::string(35, ' ') + " Delaying 2 secs\r\n");
    EXPECT_EQ(bench.fake.progress.createdCaptions, std::vector<std::string>{"Executing delay...."});
    EXPECT_TRUE(bench.fake.progress.open);
    EXPECT_EQ(bench.fake.progress.texts, std::vector<std::string>{"Delaying 2 secs"});
    EXPECT_TRUE(bench.engine.macros().waiting());
    // A line typed meanwhile waits for the busy window.
    bench.type("ECHO no");
    // The typed ECHO is held back, so only the DELAY line is shown.
    EXPECT_EQ(bench.window.lines.size(), 1u);
    // Nothing has run yet: each posted step looks at the clock once.
    bench.settle(3);
    EXPECT_TRUE(bench.engine.macros().waiting());
    // 1999 ms is one short of 2 × 1000, so the wait goes on. One more millisecond ends it, clears
    // the busy text, closes the window and reports completion.
    bench.fake.clock.steady += 1999;
    bench.settle(1);
    EXPECT_TRUE(bench.engine.macros().waiting());
    bench.fake.clock.steady += 1;
    bench.settle();
    EXPECT_FALSE(bench.engine.macros().waiting());
    EXPECT_EQ(bench.fake.progress.texts.back(), "");
    EXPECT_FALSE(bench.fake.progress.open);
    EXPECT_EQ(bench.window.messages.back(), "Macro complete");
}

TEST(TerminalKeywords, DelayCancelledFromTheBusyWindow)
{
    TerminalBench bench;
    // The busy window reports a cancel on its second check. The clock never moves, so the cancel
    // alone ends the 100-second delay.
    bench.fake.progress.cancelAtCheck = 2;
    bench.type("DELAY 100");
    bench.settle();
    EXPECT_FALSE(bench.engine.macros().waiting());
    EXPECT_EQ(bench.fake.clock.steady, 0);
    EXPECT_FALSE(bench.fake.progress.open);
    EXPECT_EQ(bench.window.messages.back(), "Macro aborted by user");
}

TEST(TerminalKeywords, DelayOnTheSystemClock)
{
    test::FakePlatform fake;
    SystemClock clock;
    Platform platform = fake.platform();
    // This copies the fake platform but puts the real SystemClock in the clock slot, so the delay
    // measures real time.
    Platform realTime{platform.prompt, platform.progress, platform.files, platform.profile, platform.shell,
                      platform.status,  clock,             platform.pump,  platform.poster};
    Connection connection(realTime);
    TerminalSharedState shared(fake.progress, clock);
    test::RecordingWindow window;
    TerminalEngine engine(realTime, connection, shared, window, TerminalSetup{});
    const std::int64_t start = clock.steadyMs();
    engine.entryChanged("DELAY 1\r");
    // runAll keeps running posted steps until the delay ends, so this call blocks for about a
    // second. The upper bound only catches a wait far too long.
    fake.poster.runAll();
    const std::int64_t elapsed = clock.steadyMs() - start;
    EXPECT_GE(elapsed, 1000);
    EXPECT_LT(elapsed, 5000);
    EXPECT_EQ(window.messages.back(), "Macro complete");
}

TEST(TerminalKeywords, DelayZeroReturnsAtOnce)
{
    // "DELAY" and "DELAY x" both read as 0. A zero delay posts nothing, opens no window and
    // completes at once, printing "Delaying 0 secs".
    for (const char* line : {"DELAY 0", "DELAY", "DELAY x"}) {
        TerminalBench bench;
        bench.type(line);
        EXPECT_FALSE(bench.engine.macros().waiting()) << line;
        EXPECT_TRUE(bench.fake.poster.queue.empty()) << line;
        EXPECT_EQ(bench.window.lines.back(), line + std::string(42 - std::string(line).size(), ' ') +
                                                 " Delaying 0 secs\r\n");
        EXPECT_FALSE(bench.fake.progress.open);
        EXPECT_EQ(bench.window.messages.back(), "Macro complete");
    }
}

} // namespace
} // namespace rt
