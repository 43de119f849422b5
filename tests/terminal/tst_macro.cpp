// Macro files: loading, the line keywords, and macros run in the terminal
// against the simulator, one posted line at a time.
#include <gtest/gtest.h>

#include <filesystem>

#include "terminal/CMacro.h"
#include "TerminalBench.h"

namespace rt {
namespace {

using test::TempFolder;
using test::TerminalBench;
using test::Transport;

std::string pad(std::size_t n) { return std::string(n, ' '); }
std::string padTo(const std::string& text, std::size_t width)
{
    // A text already at or past the width comes back whole, so expected lines never cut a long
    // field.
    return text.size() < width ? text + pad(width - text.size()) : text;
}
std::string indent(int depth) { return pad(2 * static_cast<std::size_t>(depth)); }
// A keyword line at a depth: the text in a field of 2·(21 − depth), never cut.
std::string echoLine(int depth, const std::string& text, const std::string& response = {})
{
    // The indent plus the field is 42 characters wide at every depth: depth 0 gives "start" plus
    // 37 blanks, and depth 1 gives two blanks and then a field of 40.
    return indent(depth) + padTo(text, 2 * (21 - static_cast<std::size_t>(depth))) + " " + response + "\r\n";
}
// A host command line: the address, the command in a field of 2·(20 − depth).
std::string hostLine(int depth, const std::string& command, const std::string& response, int address = 1)
{
    // Addresses below 10 get a leading zero, so address 7 reads "07". At depth 0 the two digits
    // plus a field of 40 also make 42 characters before the blank, as in "01EQ" plus 38 blanks.
    return indent(depth) + (address < 10 ? "0" : "") + std::to_string(address) +
           padTo(command, 2 * (20 - static_cast<std::size_t>(depth))) + " " + response + "\r\n";
}

// ---- loading and the line keywords, without a terminal ----

class MacroFile : public ::testing::Test {
protected:
    // Loads the text as m.mac, overwriting the file from the previous call, and collects the lines
    // NextLine hands out while the macro keeps running. The macro is kept in m_macro, so the
    // pointer given through out stays valid until the next run.
    std::vector<std::string> run(const std::string& text, CMacro** out = nullptr)
    {
        m_macro = CMacro::Load(folder.write("m.mac", text), nullptr);
        if (out)
            *out = m_macro.get();
        std::vector<std::string> fetched;
        // Twenty fetches bound a macro that never ends, so a result of exactly 20 lines marks an
        // endless loop.
        for (int i = 0; i < 20 && m_macro->state() == CMacro::kRunning; ++i) {
            const std::string line = m_macro->NextLine(services);
            // The call that ends the macro is not counted, so only lines handed out while it runs
            // appear.
            if (m_macro->state() == CMacro::kRunning)
                fetched.push_back(line);
        }
        return fetched;
    }

    TempFolder folder;
    test::FakeClock clock;
    test::FakeShell shell;
    // Members are built in declaration order, so the clock exists before the log uses it, and the
    // log and shell exist before the services refer to them.
    TerminalLog log{clock};
    MacroServices services{log, shell};
    std::unique_ptr<CMacro> m_macro;
};

TEST_F(MacroFile, LoadsWithAndWithoutExtension)
{
    // The CRLF endings are stripped, and the last line counts even without an ending, which gives
    // three lines with an empty one in the middle.
    folder.write("TEST.MAC", "EQ\r\n\r\nECHO x");
    for (const std::string& name : {folder.file("TEST"), folder.file("TEST.MAC")}) {
        auto macro = CMacro::Load(name, nullptr);
        EXPECT_EQ(macro->state(), CMacro::kRunning) << name;
        EXPECT_EQ(macro->error(), CMacro::kNoError);
        EXPECT_EQ(macro->lines(), (std::vector<std::string>{"EQ", "", "ECHO x"}));
        EXPECT_EQ(macro->nextIndex(), 0);
    }
    // A name with an extension is taken as it is; a folder's dot is no extension.
    const std::string dotted = folder.file("sub.d");
    std::filesystem::create_directories(dotted);
    ASSERT_TRUE(test::writeText(dotted + "/INNER.MAC", "EQ\n"));
    EXPECT_EQ(CMacro::Load(dotted + "/INNER", nullptr)->error(), CMacro::kNoError);
    // TEST.TXT has an extension, so it is taken as it is and does not exist. NONE has no NONE.MAC
    // beside it, and the folder itself is no file. Each of the three leaves the macro unloaded.
    for (const std::string& name : {folder.file("TEST.TXT"), folder.file("NONE"), folder.path().string()}) {
        auto macro = CMacro::Load(name, nullptr);
        EXPECT_EQ(macro->state(), CMacro::kNotLoaded) << name;
        EXPECT_EQ(macro->error(), CMacro::kFileNotFound);
        EXPECT_EQ(macro->ErrorText(), "File not found");
    }
}

TEST_F(MacroFile, ErrorTexts)
{
    // Codes 0 to 9 index this table in order, and the last entry is the text for code 9.
    const char* texts[] = {"No error", "Out of memory", "Command argument out of range",
                           "Cannot perform operation while macro running", "Cannot perform operation while recording",
                           "File not found", "Unable to create file", "Label not defined", "End of file", "LAST ERROR"};
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(CMacro::ErrorTextOf(code), texts[code]);
}

TEST_F(MacroFile, EndOfFile)
{
    CMacro* macro = nullptr;
    // The trailing LF adds no fourth line, and the fetch after B ends the macro with the
    // end-of-file error.
    EXPECT_EQ(run("A\n\nB\n", &macro), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(macro->state(), CMacro::kEnded);
    EXPECT_EQ(macro->error(), CMacro::kEndOfFile);
    EXPECT_EQ(macro->ErrorText(), "End of file");
}

TEST_F(MacroFile, GotoSearchesOnThenWrapsAndIsCaseSensitive)
{
    // From the next line on first, then from the top.
    EXPECT_EQ(run("L:\nONE\nGOTO L\nTWO\n").size(), 20u);
    // The search starts from the line after the goto and finds the second L:, so ONE is not
    // repeated. The lowercase keyword still acts as GOTO, and landing after a label skips the
    // label line itself.
    EXPECT_EQ(run("L:\nONE\ngoto L\nL:\nTWO\n"), (std::vector<std::string>{"L:", "ONE", "TWO"}));
    // The label is taken after one separator, trailing blanks included.
    EXPECT_EQ(run("GOTO X \nX:\nNO\nX :\nYES\n"), (std::vector<std::string>{"YES"}));
    CMacro* macro = nullptr;
    // The keyword's case does not matter but labels compare exactly, so start never matches
    // START:, and the macro ends before NEVER.
    EXPECT_EQ(run("START:\nGOTO start\nNEVER\n", &macro), (std::vector<std::string>{"START:"}));
    EXPECT_EQ(macro->state(), CMacro::kEnded);
    EXPECT_EQ(macro->error(), CMacro::kLabelNotDefined);
    EXPECT_EQ(macro->ErrorText(), "Label not defined");
    // A label on the last line is never found.
    EXPECT_EQ(run("GOTO END\nSKIPPED\nEND:", &macro), std::vector<std::string>{});
    EXPECT_EQ(macro->error(), CMacro::kLabelNotDefined);
}

TEST_F(MacroFile, GotoLoopRepeats)
{
    // The label line is handed out once, when it is reached in order. Each jump lands after it, so
    // every later fetch is EQ until the cap.
    const auto lines = run("START:\nEQ\nGOTO START\n");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "START:");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], "EQ");
}

TEST_F(MacroFile, GotoCycleWithoutARunnableLineEndsTheMacro)
{
    // Each of these would jump between line keywords forever without handing the
    // terminal a line, so Cancel could never stop it.
    const struct {
        const char* text;
        std::vector<std::string> linesRun;
    } cases[] = {
        {"A:\nGOTO A\n", {"A:"}},
        {"\n:\nGOTO \n", {"", ":"}},
        {"A:\nSHELL x\nGOTO A\n", {"A:"}},
    };
    // In the second case the empty GOTO finds the label line ":", whose name is empty. In the
    // third, SHELL runs but hands out no line, so the cycle still gives the terminal nothing. All
    // three end with the argument-out-of-range error.
    for (const auto& c : cases) {
        CMacro* macro = nullptr;
        EXPECT_EQ(run(c.text, &macro), c.linesRun) << c.text;
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->error(), CMacro::kArgumentOutOfRange) << c.text;
        EXPECT_EQ(macro->ErrorText(), "Command argument out of range");
    }
}

TEST_F(MacroFile, ReservedWordsShellAndLog)
{
    const std::string logPath = folder.file("macro.log");
    // IF, lowercase let, ENDIF and IFFY are all consumed without handing out a line, while LEVEL 3
    // is handed out. SHELL gets the rest of its line after one separator, with the double blank
    // kept, and LOG with no name closes the log.
    EXPECT_EQ(run("IF A\nlet x=1\nENDIF\nIFFY\nLEVEL 3\nLOG " + logPath + "\nSHELL echo  hi\nLOG\nSHELL x\nEQ\n"),
              (std::vector<std::string>{"LEVEL 3", "EQ"}));
    EXPECT_EQ(shell.commands, (std::vector<std::string>{"echo  hi", "x"}));
    EXPECT_FALSE(log.IsOpen());
    const std::string text = test::fileText(logPath);
    // The part before the first CRLF is skipped, and the only line written while the log was open
    // is the SHELL line.
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), "SHELL echo  hi\r\n");
    // A log that cannot be opened gives an empty line; the macro goes on.
    CMacro* macro = nullptr;
    // The folder in the log path does not exist, so LOG hands out an empty line, then comes EQ,
    // and then the macro ends at end of file.
    EXPECT_EQ(run("LOG " + folder.file("no/such/dir.log") + "\nEQ\n", &macro), (std::vector<std::string>{"", "EQ"}));
    EXPECT_EQ(macro->error(), CMacro::kEndOfFile);
}

// ---- macros in the terminal ----

TEST(MacroRun, NestedPlayIndentsAndReturns)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    bench.folder.write("INNER.MAC", "ECHO inner\nEQ\n");
    const std::string outer =
        bench.folder.write("outer.mac", "ECHO start\nEQ\nPLAY " + bench.folder.file("INNER") + "\nECHO back\n");
    bench.type("PLAY " + outer);
    // The busy window and the running message appear as soon as PLAY is typed, before any posted
    // line runs.
    EXPECT_EQ(bench.fake.progress.createdCaptions, std::vector<std::string>{"Executing macro...."});
    EXPECT_EQ(bench.window.messages.back(), "Running macro...");
    bench.settle();
    // A nested PLAY line echoes at its parent's depth, the inner lines one level deeper, and the
    // outer macro resumes at depth 0.
    EXPECT_EQ(bench.window.lines, (std::vector<std::string>{
                                      echoLine(0, "PLAY " + outer),
                                      echoLine(0, "start"),
                                      hostLine(0, "EQ", "000000"),
                                      echoLine(0, "PLAY " + bench.folder.file("INNER")),
                                      echoLine(1, "inner"),
                                      hostLine(1, "EQ", "000000"),
                                      echoLine(0, "back"),
                                  }));
    EXPECT_EQ(bench.shared.macroDepth(), 0);
    EXPECT_EQ(bench.engine.macros().runningMacro(), nullptr);
    EXPECT_EQ(bench.window.messages.back(), "Macro complete");
    EXPECT_FALSE(bench.fake.progress.open);
    // The nested macro shares the outer busy window, which is closed once, when the chain ends.
    EXPECT_EQ(bench.fake.progress.closeCount, 1);
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

TEST(MacroRun, LabelLoopRunsUntilCancelled)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::string inner = bench.folder.write("loop.mac", "START:\nEQ\nGOTO START\n");
    const std::string outer = bench.folder.write("outer.mac", "PLAY " + inner + "\nECHO never\n");
    // Checks: after each of the two PLAY lines, after START:, then after each EQ.
    bench.fake.progress.cancelAtCheck = 6;
    bench.type("PLAY " + outer);
    bench.settle();
    EXPECT_EQ(bench.simCommands(), (std::vector<std::string>{"START:", "EQ", "EQ", "EQ"}));
    EXPECT_EQ(bench.window.lines.back(), hostLine(1, "EQ", "000000"));
    // Index 2 comes after the echo of the typed PLAY and the nested PLAY of loop.mac, so the label
    // went to the controller at depth 1.
    EXPECT_EQ(bench.window.lines[2], hostLine(1, "START:", "NO00 - Invalid Command"));
    EXPECT_EQ(bench.window.messages.back(), "Macro aborted by user");
    EXPECT_EQ(bench.shared.macroDepth(), 0);
    EXPECT_EQ(bench.engine.macros().runningMacro(), nullptr);
    EXPECT_FALSE(bench.fake.progress.open);
    // Indentation is back at the outer level.
    bench.type("ECHO done");
    EXPECT_EQ(bench.window.lines.back(), "done" + pad(38) + " \r\n");
    bench.type("EQ");
    EXPECT_EQ(bench.window.lines.back(), "01EQ" + pad(38) + " 000000\r\n");
    // Four commands from the macro plus the typed EQ.
    EXPECT_EQ(bench.simCommands().size(), 5u);
}

TEST(MacroRun, FailingGotoEndsOnlyItsMacro)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::string inner = bench.folder.write("bad.mac", "ECHO one\nGOTO nowhere\nECHO two\n");
    const std::string outer = bench.folder.write("outer.mac", "PLAY " + inner + "\nECHO back\n");
    bench.type("PLAY " + outer);
    bench.settle();
    // GOTO nowhere ends bad.mac without a prompt, so ECHO two never runs and the outer macro goes
    // on at depth 0.
    EXPECT_EQ(bench.window.lines, (std::vector<std::string>{echoLine(0, "PLAY " + outer), echoLine(0, "PLAY " + inner),
                                                            echoLine(1, "one"), echoLine(0, "back")}));
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
    EXPECT_EQ(bench.window.messages.back(), "Macro complete");
}

TEST(MacroRun, MissingFileIsReported)
{
    TerminalBench bench;
    for (const std::string name : {"nosuch", "nosuch.txt"}) {
        // Two blanks after PLAY are accepted, and the report names the file as typed, with or
        // without an extension. Even a failed load ends with the completion message and leaves no
        // posted call.
        bench.type("PLAY  " + bench.folder.file(name));
        EXPECT_EQ(bench.fake.prompt.texts().back(), "Error executing " + bench.folder.file(name) + "... File not found");
        EXPECT_EQ(bench.window.messages.back(), "Macro complete");
    }
    EXPECT_EQ(bench.shared.macroDepth(), 0);
    EXPECT_EQ(bench.engine.macros().runningMacro(), nullptr);
    EXPECT_TRUE(bench.fake.poster.queue.empty());
    // A missing nested macro leaves its parent running at its own depth.
    const std::string outer = bench.folder.write("o.mac", "PLAY " + bench.folder.file("gone") + "\nECHO after\n");
    bench.type("PLAY " + outer);
    bench.settle();
    EXPECT_EQ(bench.fake.prompt.texts().back(), "Error executing " + bench.folder.file("gone") + "... File not found");
    // The parent's next line still echoes at depth 0 after the error prompt.
    EXPECT_EQ(bench.window.lines.back(), echoLine(0, "after"));
}

TEST(MacroRun, PlayWithoutNameAsksForTheFile)
{
    TerminalBench bench;
    bench.type("PLAY");
    // Without a name, a file dialog is requested with the macro filter, nothing is printed and no
    // busy window opens.
    ASSERT_EQ(bench.fake.files.openRequests.size(), 1u);
    EXPECT_EQ(bench.fake.files.openRequests[0].filter, "Macro Files (.MAC)|*.mac|All Files (*.*)|*.*");
    EXPECT_EQ(bench.fake.files.openRequests[0].defaultExtension, ".MAC");
    EXPECT_TRUE(bench.window.lines.empty());
    EXPECT_EQ(bench.fake.progress.createCount, 0);
    bench.fake.files.answers.push_back(bench.folder.write("c.mac", "ECHO chosen\n"));
    // Lowercase play with only blanks after it also asks for a file, and the queued answer is then
    // run.
    bench.type("play  ");
    bench.settle();
    EXPECT_EQ(bench.window.lines.back(), echoLine(0, "chosen"));
}

TEST(MacroRun, EchoPromptAddressExitAndEmptyLines)
{
    TerminalBench bench(Transport::Tcp, {"--address", "7"});
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // PROMPT shows its text with %s left as written, and ADDRESS switches the later host lines to
    // 07. The empty line and LEVEL 3 go out as commands the controller rejects, IF is consumed,
    // and EXIT asks the window to close once while the macro still goes on to its ECHO.
    const std::string macro = bench.folder.write(
        "m.mac", "PROMPT Insert card %s\nADDRESS 7\nEQ\n\nLEVEL 3\nIF x\nEXIT\nECHO still here\n");
    bench.type("PLAY " + macro);
    bench.settle();
    EXPECT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{"Insert card %s"});
    EXPECT_EQ(bench.window.lines, (std::vector<std::string>{
                                      echoLine(0, "PLAY " + macro),
                                      echoLine(0, "Insert card %s"),
                                      echoLine(0, "ADDRESS 7", "Switched to address 7 "),
                                      hostLine(0, "EQ", "000000", 7),
                                      hostLine(0, "", "NO00 - Invalid Command", 7),
                                      hostLine(0, "LEVEL 3", "NO00 - Invalid Command", 7),
                                      echoLine(0, "still here"),
                                  }));
    EXPECT_EQ(bench.window.closeRequests, 1);
    // A typed line goes back to the configured address.
    bench.type("EQ");
    EXPECT_EQ(bench.window.lines.back(), hostLine(0, "EQ", "000000", 1));
}

TEST(MacroRun, LogLinesAndShellInAMacro)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::string log = bench.folder.file("run.log");
    const std::string macro = bench.folder.write("m.mac", "LOG " + log + "\nEQ\nSHELL make it\nLOG\nECHO unlogged\n");
    bench.type("PLAY " + macro);
    bench.settle();
    EXPECT_EQ(bench.fake.shell.commands, std::vector<std::string>{"make it"});
    const std::string text = test::fileText(log);
    // The log opens with a "Log started " line, followed by the host line and the SHELL line. ECHO
    // unlogged comes after the closing LOG and does not appear.
    EXPECT_EQ(text.rfind("Log started ", 0), 0u);
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), hostLine(0, "EQ", "000000") + "SHELL make it\r\n");
    EXPECT_FALSE(bench.shared.log().IsOpen());
}

TEST(MacroRun, PlayAsksToCloseAnOpenLog)
{
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        TerminalBench bench;
        const std::string log = bench.folder.file("t.log");
        bench.type("LOG " + log);
        const std::string macro = bench.folder.write("m.mac", "ECHO in macro\n");
        bench.fake.prompt.answers.push_back(answer);
        // The queued answer decides: Yes closes the log, so the macro's echo stays out of it, and
        // No keeps it open, so the echo is logged.
        bench.type("PLAY " + macro);
        bench.settle();
        ASSERT_EQ(bench.fake.prompt.shown.size(), 1u);
        EXPECT_EQ(bench.fake.prompt.shown[0].text,
                  "Logging is enabled. Close logfile before running macro?\n(If the macro contains log commands, "
                  "select Yes will allow the macro to function as intended)");
        EXPECT_EQ(bench.fake.prompt.shown[0].caption, "Terminal Emulator");
        EXPECT_EQ(bench.fake.prompt.shown[0].style & kMsgButtonsMask, kMsgYesNo);
        EXPECT_EQ(bench.shared.log().IsOpen(), answer == Answer::No);
        const bool logged = test::fileText(log).find(echoLine(0, "in macro")) != std::string::npos;
        EXPECT_EQ(logged, answer == Answer::No);
    }
}

TEST(MacroRun, DelayInAMacroFollowsTheClock)
{
    TerminalBench bench;
    const std::string macro = bench.folder.write("d.mac", "DELAY 5\nECHO after\n");
    // Each pump advances the steady clock by 1000, so DELAY 5 ends after at least five pumps, and
    // the bounds allow at most one more.
    bench.fake.pump.onPump = [&] { bench.fake.clock.steady += 1000; };
    bench.type("PLAY " + macro);
    bench.settle();
    EXPECT_EQ(bench.window.lines, (std::vector<std::string>{echoLine(0, "PLAY " + macro),
                                                            echoLine(0, "DELAY 5", "Delaying 5 secs"),
                                                            echoLine(0, "after")}));
    EXPECT_GE(bench.fake.clock.steady, 5000);
    EXPECT_LT(bench.fake.clock.steady, 7000);
    // The macro's busy window serves the delay too.
    EXPECT_EQ(bench.fake.progress.createdCaptions, std::vector<std::string>{"Executing macro...."});
    // The delay text is shown, then cleared with an empty text when the delay ends.
    EXPECT_EQ(bench.fake.progress.texts, (std::vector<std::string>{"Delaying 5 secs", ""}));
    EXPECT_EQ(bench.window.messages.back(), "Macro complete");
}

TEST(MacroRun, WaitForAFlagTheControllerSetsLater)
{
    TerminalBench bench(Transport::Tcp, {"--flag", "AU=1@400"});
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::string macro = bench.folder.write("w.mac", "WAITFOR AU\nECHO authorized\n");
    bench.type("PLAY " + macro);
    bench.settle();
    EXPECT_EQ(bench.window.lines, (std::vector<std::string>{echoLine(0, "PLAY " + macro), echoLine(0, "WAITFOR AU"),
                                                            echoLine(0, "authorized")}));
    // The looks at the flag go out as EQ at least twice and none of them is printed. There is no
    // beep when no message of its own is given.
    EXPECT_EQ(bench.fake.progress.texts, (std::vector<std::string>{"Waiting for AU flag ", ""}));
    EXPECT_EQ(bench.window.beeps, 0);
    const auto commands = bench.simCommands();
    EXPECT_GE(commands.size(), 2u);
    for (const std::string& command : commands)
        EXPECT_EQ(command, "EQ");
    EXPECT_EQ(bench.window.messages.back(), "Macro complete");
}

TEST(MacroRun, WaitForCancelled)
{
    TerminalBench bench(Transport::Tcp, {"--flag", "TD=1"});
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // A tab after the ! still separates the flag. TD stays set, so the wait for it to clear looks
    // twice before the cancel.
    const std::string macro = bench.folder.write("w.mac", "WAITFOR !\tTD\nECHO never\n");
    // After PLAY, then in the wait's second look.
    bench.fake.progress.cancelAtCheck = 3;
    bench.type("PLAY " + macro);
    bench.settle();
    EXPECT_EQ(bench.fake.progress.texts, (std::vector<std::string>{"Waiting for TD flag to Clear", ""}));
    EXPECT_EQ(bench.simCommands(), (std::vector<std::string>{"EQ", "EQ"}));
    EXPECT_EQ(bench.window.lines.back(), echoLine(0, "WAITFOR !\tTD"));
    EXPECT_EQ(bench.window.messages.back(), "Macro aborted by user");
    EXPECT_EQ(bench.engine.macros().runningMacro(), nullptr);
    // Cancelling also leaves no wait pending.
    EXPECT_FALSE(bench.engine.macros().waiting());
}

TEST(MacroRun, WaitForCancelledWhileTheFlagStaysClear)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    bench.fake.progress.cancelAtCheck = 2;
    // A typed WAITFOR without a macro waits and is cancelled the same way, with the same abort
    // message.
    bench.type("WAITFOR TD");
    bench.settle();
    EXPECT_EQ(bench.simCommands(), (std::vector<std::string>{"EQ", "EQ"}));
    EXPECT_EQ(bench.window.messages.back(), "Macro aborted by user");
    EXPECT_FALSE(bench.fake.progress.open);
}

// ---- what a macro sends, as the controller logs it ----

struct WireCase {
    const char* name;
    // "@" stands for the test's folder.
    const char* macro;
    // The commands in the order the simulator logs them.
    std::vector<std::string> sent;
    // Transcript lines after the PLAY line.
    std::vector<std::string> lines;
    // The prompt texts the run shows, in order.
    std::vector<std::string> messages;
};

// The controller's answer to an empty or unknown command in these cases.
const std::string kInvalid = "NO00 - Invalid Command";

// In the first case the label is "NOWHERE" without a blank, so "NOWHERE :" does not match and the
// macro ends after EQ. Lowercase goto finds START:, since only labels compare exactly. DELAY alone
// delays 0 seconds, a failed LOG sends an empty command, and an unknown WAITFOR flag prompts while
// the macro goes on.
const WireCase kWireCases[] = {
    {"GotoToAMissingLabel", "EQ\nGOTO NOWHERE\nRS\nNOWHERE :\nGD\n", {"EQ"}, {hostLine(0, "EQ", "000000")}, {}},
    {"GotoToALabelOnTheLastLine", "EQ\nGOTO END\nRS\nEND:", {"EQ"}, {hostLine(0, "EQ", "000000")}, {}},
    {"LowerCaseLabelNotFound", "EQ\ngoto start\nRS\nSTART:\nGD\n", {"EQ"}, {hostLine(0, "EQ", "000000")}, {}},
    {"LowerCaseGotoFindsItsLabel",
     "goto START\nRS\nSTART:\nPV SY 111\n",
     {"PV SY 111"},
     {hostLine(0, "PV SY 111", "PV SY 111 0")},
     {}},
    {"EmptyLineIsAnEmptyCommand",
     "EQ\n\nPV SY 111\n",
     {"EQ", "", "PV SY 111"},
     {hostLine(0, "EQ", "000000"), hostLine(0, "", kInvalid), hostLine(0, "PV SY 111", "PV SY 111 0")},
     {}},
    {"ReservedWordsAreConsumedButLevelIsSent",
     "LET A=1\nLEVEL 3\nlet b\nIF AU\nENDIF\nSHELL true\nEQ\n",
     {"LEVEL 3", "EQ"},
     {hostLine(0, "LEVEL 3", kInvalid), hostLine(0, "EQ", "000000")},
     {}},
    {"DelayZeroGoesOnAtOnce",
     "DELAY 0\nEQ\nDELAY\nPV SY 111\n",
     {"EQ", "PV SY 111"},
     {echoLine(0, "DELAY 0", "Delaying 0 secs"), hostLine(0, "EQ", "000000"), echoLine(0, "DELAY", "Delaying 0 secs"),
      hostLine(0, "PV SY 111", "PV SY 111 0")},
     {}},
    {"FailedLogLineSendsAnEmptyCommand",
     "LOG @/no/such/folder/x.log\nEQ\n",
     {"", "EQ"},
     {hostLine(0, "", kInvalid), hostLine(0, "EQ", "000000")},
     {}},
    {"UnknownWaitForFlagGoesOn",
     "WAITFOR ZZ\nEQ\n",
     {"EQ"},
     {echoLine(0, "WAITFOR ZZ"), hostLine(0, "EQ", "000000")},
     {"Unknown flag specified in WAITFOR command"}},
};

class MacroWire : public ::testing::TestWithParam<WireCase> {};

// Each test is named after its case.
INSTANTIATE_TEST_SUITE_P(Lines, MacroWire, ::testing::ValuesIn(kWireCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MacroWire, SendsExactlyItsHostLines)
{
    const WireCase& c = GetParam();
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    std::string text = c.macro;
    // Only the first @ is replaced with the folder path.
    if (const std::size_t at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, bench.folder.path());
    const std::string macro = bench.folder.write("w.mac", text);
    bench.type("PLAY " + macro);
    bench.settle();
    // The expected lines begin with the echo of the typed PLAY.
    std::vector<std::string> lines{echoLine(0, "PLAY " + macro)};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(bench.window.lines, lines);
    EXPECT_EQ(bench.simCommands(), c.sent);
    EXPECT_EQ(bench.fake.prompt.texts(), c.messages);
    // Every case ends with the completion message, including those whose GOTO fails.
    EXPECT_EQ(bench.window.messages.back(), "Macro complete");
    EXPECT_EQ(bench.engine.macros().runningMacro(), nullptr);
    EXPECT_FALSE(bench.fake.progress.open);
}

TEST(MacroRun, ThreeDeepLinesAgainstTheController)
{
    TerminalBench bench(Transport::Tcp, {"--reject", "RS=4"});
    ASSERT_TRUE(bench.started) << bench.sim.error();
    const std::string l3 = bench.folder.write("L3.MAC", "EQ\nRS\nPC SY 111 a value long enough to be cut\n");
    const std::string l2 = bench.folder.write("L2.MAC", "PLAY " + l3 + "\n");
    const std::string l1 = bench.folder.write("L1.MAC", "PLAY " + l2 + "\n");
    const std::string top = bench.folder.write("top.mac", "PLAY " + l1 + "\nEQ\n");
    bench.type("PLAY " + top);
    bench.settle();
    // The typed PLAY, the PLAY lines at depths 0, 1 and 2, three host lines at depth 3 and the
    // final EQ make eight lines.
    ASSERT_EQ(bench.window.lines.size(), 8u);
    // Depth 3: six blanks, the address, a command field of 34 characters (cut when longer).
    EXPECT_EQ(bench.window.lines[4], "      01EQ" + pad(32) + " 000000\r\n");
    EXPECT_EQ(bench.window.lines[5], "      01RS" + pad(32) + " NO04 - Flow Active\r\n");
    // The command field is cut to 34 characters while the controller's reply repeats the whole
    // value, so this line is written out by hand, since padTo never cuts.
    EXPECT_EQ(bench.window.lines[6], "      01PC SY 111 a value long enough to b PC SY 111 a value long enough to be cut\r\n");
    // Back at depth 0: the command padded to 40 characters.
    EXPECT_EQ(bench.window.lines[7], "01EQ" + pad(38) + " 000000\r\n");
    // The PLAY of L3 echoes at depth 2: four blanks and a field of 38, kept whole when the path is
    // longer.
    EXPECT_EQ(bench.window.lines[3], indent(2) + padTo("PLAY " + l3, 38) + " \r\n");
    EXPECT_EQ(bench.simCommands(), (std::vector<std::string>{"EQ", "RS", "PC SY 111 a value long enough to be cut", "EQ"}));
    EXPECT_EQ(bench.shared.macroDepth(), 0);
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

// ---- WAITFOR against the controller's flags ----

struct WaitCase {
    const char* name;
    const char* line;
    std::vector<std::string> flags;
    // The busy window's text while waiting. In the fields below, beeps counts the beeps right
    // after typing, and looks is the number of EQ the controller logs.
    const char* shown;
    int beeps;
    std::size_t looks;
};

// A message after the flag name replaces the default text and brings one beep. Flag names match in
// any case, ! waits for the flag to clear, and a flag that is already set takes one look.
const WaitCase kWaitCases[] = {
    {"SetWithoutMessage", "WAITFOR AU", {"--flag", "AU=1#2"}, "Waiting for AU flag ", 0, 2},
    {"SetWithMessage", "WAITFOR au  Truck 7 authorised", {"--flag", "AU=1#2"}, "Truck 7 authorised", 1, 2},
    {"ClearWithoutMessage", "WAITFOR !PC", {"--flag", "PC=1", "--flag", "PC=0#3"}, "Waiting for PC flag to Clear", 0, 3},
    {"ClearWithMessage",
     "WAITFOR !pc   Leave program mode, 100% please",
     {"--flag", "PC=1", "--flag", "PC=0#3"},
     "Leave program mode, 100% please",
     1,
     3},
    {"AlreadySet", "WAITFOR I4", {"--flag", "I4=1"}, "Waiting for I4 flag ", 0, 1},
};

class MacroWait : public ::testing::TestWithParam<WaitCase> {};

INSTANTIATE_TEST_SUITE_P(Flags, MacroWait, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MacroWait, LooksUntilTheFlagChanges)
{
    const WaitCase& c = GetParam();
    TerminalBench bench(Transport::Tcp, c.flags);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    bench.type(c.line);
    // The busy window, its smooth style and the beep are all in place before any posted call runs.
    EXPECT_EQ(bench.fake.progress.createdCaptions, std::vector<std::string>{"Waiting for status change"});
    EXPECT_TRUE(bench.fake.progress.smooth);
    EXPECT_EQ(bench.window.beeps, c.beeps);
    bench.settle();
    EXPECT_EQ(bench.fake.progress.texts, (std::vector<std::string>{c.shown, ""}));
    EXPECT_EQ(bench.simCommands(), std::vector<std::string>(c.looks, "EQ"));
    // The looks are not printed.
    EXPECT_EQ(bench.window.lines, std::vector<std::string>{echoLine(0, c.line)});
    EXPECT_EQ(bench.window.messages.back(), "Macro complete");
    EXPECT_FALSE(bench.fake.progress.open);
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

TEST(MacroRun, UnknownWaitForFlagSendsNothing)
{
    TerminalBench bench(Transport::Tcp);
    ASSERT_TRUE(bench.started) << bench.sim.error();
    // An unknown name, a one-letter name after ! and no name at all each prompt and echo the line,
    // but they send nothing and open no busy window.
    for (const char* line : {"WAITFOR ZZ now", "WAITFOR !Z", "WAITFOR"}) {
        bench.type(line);
        EXPECT_EQ(bench.fake.prompt.texts().back(), "Unknown flag specified in WAITFOR command") << line;
        EXPECT_EQ(bench.window.lines.back(), echoLine(0, line));
    }
    EXPECT_EQ(bench.fake.prompt.shown.size(), 3u);
    EXPECT_EQ(bench.fake.progress.createCount, 0);
    bench.type("EQ");
    // Only the typed EQ reached the controller.
    EXPECT_EQ(bench.simCommands(), std::vector<std::string>{"EQ"});
}

TEST(MacroRun, ClosingTheWindowMidMacroDiscardsTheChain)
{
    TerminalBench bench;
    test::RecordingWindow window;
    // A second engine on the bench's fakes, with its own window, so that it can be destroyed in
    // the middle of a macro.
    auto engine = std::make_unique<TerminalEngine>(bench.fake.platform(), bench.connection, bench.shared, window,
                                                   TerminalSetup{"x", bench.folder.path()});
    const std::string inner = bench.folder.write("i.mac", "ECHO a\nECHO b\n");
    const std::string macro = bench.folder.write("m.mac", "PLAY " + inner + "\n");
    engine->entryChanged("PLAY " + macro + "\r");
    // One posted call runs the PLAY of i.mac, which raises the depth to 1 and leaves a call
    // queued.
    bench.settle(1);
    EXPECT_EQ(bench.shared.macroDepth(), 1);
    EXPECT_TRUE(bench.fake.progress.open);
    EXPECT_FALSE(bench.fake.poster.queue.empty());
    // Destroying the engine closes the busy window and resets the shared depth to 0 at once.
    engine.reset();
    EXPECT_FALSE(bench.fake.progress.open);
    EXPECT_EQ(bench.shared.macroDepth(), 0);
    // The posted line does not reach the engine that is gone.
    bench.settle();
    // The window keeps only the typed PLAY and the nested PLAY lines.
    EXPECT_EQ(window.lines.size(), 2u);
}

} // namespace
} // namespace rt
