/*
 * Runs the terminal keywords and steps the chain of running macros. m_pHead is the innermost
 * macro, and each CMacro owns the one that started it. Keywords act on the terminal's current
 * command. DELAY and WAITFOR store a finish test in m_waitFinished and return false. tick then
 * reposts itself, pumping window events between looks, until the test passes. endWait then calls
 * continueAfterLine, which fetches the next line, pops finished macros, handles a cancel in the
 * busy window and posts the pending line to executeMacroLine. m_bWaiting is cleared by
 * discardChain and endWait, and a posted tick that finds it false does nothing.
 */
#include "terminal/MacroInterpreter.h"

#include <limits>

#include "terminal/LineText.h"
#include "terminal/TerminalEngine.h"
#include "terminal/WaitFlags.h"
#include "util/Format.h"

namespace rt {

namespace {

// The filter pairs a description with its pattern, separated by '|', as the open-file chooser
// expects.
constexpr const char* kMacroFilter = "Macro Files (.MAC)|*.mac|All Files (*.*)|*.*";
constexpr const char* kMacroExtension = ".MAC";
constexpr const char* kCloseLogQuestion =
    "Logging is enabled. Close logfile before running macro?\n"
    "(If the macro contains log commands, select Yes will allow the macro to function as intended)";
constexpr const char* kTerminalCaption = "Terminal Emulator";
constexpr const char* kMacroCaption = "Executing macro....";
constexpr const char* kDelayCaption = "Executing delay....";
constexpr const char* kWaitCaption = "Waiting for status change";
constexpr const char* kUnknownFlag = "Unknown flag specified in WAITFOR command";
constexpr const char* kNoLogName = "Error: Must specify log file name";
constexpr const char* kLogging = "Logging... type LOG with no arguments to close log file";
constexpr std::size_t kFlagNameLength = 2;
constexpr std::int64_t kMsPerSecond = 1000;

// This gives now plus seconds in milliseconds and saturates at the largest int64 instead of
// overflowing. A seconds value from a very long digit run, which LeadingUnsigned clamps to its own
// maximum, therefore yields a deadline that is never reached, so only a cancel ends the wait.
std::int64_t deadlineAfter(std::int64_t now, std::uint64_t seconds)
{
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
    if (seconds > static_cast<std::uint64_t>((kLatest - now) / kMsPerSecond))
        return kLatest;
    return now + static_cast<std::int64_t>(seconds) * kMsPerSecond;
}

} // namespace

// Nothing was started if there is no chain and no wait, so the busy window is left alone in that
// case.
MacroInterpreter::~MacroInterpreter()
{
    if (!m_pHead && !m_bWaiting)
        return;
    discardChain();
    m_terminal.shared().closeBusyWindow();
}

MacroServices MacroInterpreter::services()
{
    return MacroServices{m_terminal.shared().log(), m_terminal.platform().shell};
}

void MacroInterpreter::print()
{
    m_terminal.appendTranscriptLine(false);
}

// Keywords not handled here fall through and report true, like the ones that finish at once. Only
// delay and waitFor can return false.
bool MacroInterpreter::runKeyword(TerminalKeyword keyword)
{
    switch (keyword) {
    case TerminalKeyword::Play: play(); break;
    case TerminalKeyword::Echo: echo(KeywordLength(keyword)); break;
    case TerminalKeyword::Prompt: prompt(); break;
    case TerminalKeyword::Address: address(); break;
    case TerminalKeyword::Delay: return delay();
    case TerminalKeyword::WaitFor: return waitFor();
    case TerminalKeyword::Log: log(); break;
    default: break;
    }
    return true;
}

// With no argument the name comes from the file dialog, and cancelling that dialog ends PLAY with
// no other effect. The close-log question is asked only for an outer PLAY, not for one run from a
// running macro.
void MacroInterpreter::play()
{
    const Platform& platform = m_terminal.platform();
    TerminalSharedState& shared = m_terminal.shared();
    std::string name = ArgumentAfter(m_terminal.currentCommand(), KeywordLength(TerminalKeyword::Play));
    if (name.empty()) {
        const std::optional<std::string> chosen = platform.files.chooseOpenFile({{}, {}, kMacroFilter, kMacroExtension});
        if (!chosen)
            return;
        name = *chosen;
    }
    if (!running() && shared.log().IsOpen() &&
        platform.prompt.message(kCloseLogQuestion, kTerminalCaption, kMsgYesNo | kMsgIconQuestion) == Answer::Yes)
        shared.log().Close();
    m_terminal.setResponse({});
    print();
    if (running())
        shared.raiseDepth();
    // Load takes the current head as the new macro's parent. On failure releaseParent hands it
    // back, so the chain that was running stays intact.
    std::unique_ptr<CMacro> macro = CMacro::Load(name, std::move(m_pHead));
    if (macro->error() != CMacro::kNoError) {
        platform.prompt.message(format("Error executing %s... %s", name.c_str(), macro->ErrorText().c_str()), {},
                                kMsgOk);
        m_pHead = macro->releaseParent();
        shared.lowerDepth();
        // The busy window opens on both paths, including after a failed load.
        ++m_nFailedMacros;
    } else {
        m_pHead = std::move(macro);
    }
    shared.openBusyWindow(kMacroCaption, false);
    m_terminal.observer().messagePaneChanged("Running macro...");
}

void MacroInterpreter::echo(std::size_t keywordLength)
{
    m_terminal.setCurrentCommand(ArgumentAfter(m_terminal.currentCommand(), keywordLength));
    m_terminal.setResponse({});
    print();
}

void MacroInterpreter::prompt()
{
    const std::size_t length = KeywordLength(TerminalKeyword::Prompt);
    m_terminal.platform().prompt.message(ArgumentAfter(m_terminal.currentCommand(), length), {}, kMsgOk);
    echo(length);
}

// LeadingInt gives 0 for an argument that does not start with a number and clamps large values, so
// "ADDRESS x" switches to address 0.
void MacroInterpreter::address()
{
    const int address = LeadingInt(ArgumentAfter(m_terminal.currentCommand(), KeywordLength(TerminalKeyword::Address)));
    m_terminal.setUnitAddress(address);
    m_terminal.setResponse(format("Switched to address %d ", address));
    print();
}

// DELAY 0 prints and clears its text but starts no wait, so it returns true and the macro goes on
// at once. Otherwise the wait ends at the deadline or when the busy window reports a cancel.
bool MacroInterpreter::delay()
{
    const std::uint64_t seconds =
        LeadingUnsigned(ArgumentAfter(m_terminal.currentCommand(), KeywordLength(TerminalKeyword::Delay)));
    m_terminal.setResponse(format("Delaying %lu secs", static_cast<unsigned long>(seconds)));
    print();
    TerminalSharedState& shared = m_terminal.shared();
    shared.openBusyWindow(kDelayCaption, false);
    shared.busyWindow().setText(m_terminal.response());
    if (seconds == 0) {
        shared.busyWindow().setText({});
        return true;
    }
    const Platform& platform = m_terminal.platform();
    const std::int64_t deadline = deadlineAfter(platform.clock.steadyMs(), seconds);
    startWait([&platform, &shared, deadline] {
        return platform.clock.steadyMs() >= deadline || shared.busyWindow().checkCancelled(true, true);
    });
    return false;
}

// A '!' anywhere after the keyword means wait for the flag to clear, and only the text after it is
// read. For "WAITFOR !PF Load done", the flag is "PF" and the message is "Load done". The flag
// name is always the first two characters after the blanks.
bool MacroInterpreter::waitFor()
{
    m_terminal.setResponse({});
    print();
    std::string rest = m_terminal.currentCommand().substr(KeywordLength(TerminalKeyword::WaitFor));
    const std::size_t bang = rest.find('!');
    const bool toClear = bang != std::string::npos;
    if (toClear)
        rest.erase(0, bang + 1);
    rest = TrimLeadingBlanks(rest);
    const std::optional<WaitFlag> flag = FindWaitFlag(rest.substr(0, kFlagNameLength));
    const Platform& platform = m_terminal.platform();
    if (!flag) {
        platform.prompt.message(kUnknownFlag, {}, kMsgOk);
        return true;
    }
    // The current command becomes "EQ" before polling starts. Each poll ends the wait once
    // exchange() succeeds and the flag's state in the response differs from toClear.
    m_terminal.setCurrentCommand("EQ");
    TerminalSharedState& shared = m_terminal.shared();
    shared.openBusyWindow(kWaitCaption, true);
    std::string message = ArgumentAfter(rest, kFlagNameLength);
    if (message.empty())
        message = format("Waiting for %s flag %s", flag->name, toClear ? "to Clear" : "");
    else
        m_terminal.observer().beep();
    shared.busyWindow().setText(message);
    TerminalEngine& terminal = m_terminal;
    const WaitFlag wanted = *flag;
    startWait([&terminal, &shared, wanted, toClear] {
        if (terminal.exchange() && WaitFlagSet(wanted, terminal.response()) != toClear)
            return true;
        return shared.busyWindow().checkCancelled(true, true);
    });
    return false;
}

// LOG toggles. An open log is closed whatever the argument says. Otherwise the log opens with the
// argument, and any result of zero or less shows the missing-name message.
void MacroInterpreter::log()
{
    TerminalLog& terminalLog = m_terminal.shared().log();
    TerminalObserver& observer = m_terminal.observer();
    if (terminalLog.IsOpen()) {
        terminalLog.Close();
        observer.messagePaneChanged("Ready");
        return;
    }
    if (terminalLog.Open(ArgumentAfter(m_terminal.currentCommand(), KeywordLength(TerminalKeyword::Log))) > 0)
        observer.messagePaneChanged(kLogging);
    else
        m_terminal.platform().prompt.message(kNoLogName, {}, kMsgOk);
}

// The first look at the finish test happens in a posted call, not here, so the keyword's caller
// returns before any waiting.
void MacroInterpreter::startWait(std::function<bool()> finished)
{
    m_waitFinished = std::move(finished);
    m_bWaiting = true;
    m_terminal.post([this] { tick(); });
}

void MacroInterpreter::tick()
{
    // discardChain clears m_bWaiting, so a tick still queued after a cancel or destruction ends
    // here without reposting.
    if (!m_bWaiting)
        return;
    if (m_waitFinished()) {
        endWait();
        return;
    }
    // Handles the window's events for a moment instead of spinning.
    m_terminal.platform().pump.pumpEvents(kWaitPollMs);
    m_terminal.post([this] { tick(); });
}

void MacroInterpreter::endWait()
{
    m_bWaiting = false;
    // The finish test is dropped before continuing, since it captured references that must not be
    // used by a later wait.
    m_waitFinished = nullptr;
    m_terminal.shared().busyWindow().setText({});
    continueAfterLine();
}

// An ended macro is popped, and its parent supplies the next line in the same call. If a nested
// macro hits its end of file, the line after its PLAY in the outer macro becomes pending. A macro
// that ends on any other error counts as failed. When the whole chain empties, m_strPending keeps
// the empty line from the last NextLine.
void MacroInterpreter::nextLineOfChain()
{
    if (!running())
        return;
    MacroServices macroServices = services();
    m_strPending = m_pHead->NextLine(macroServices);
    while (m_pHead && m_pHead->state() == CMacro::kEnded) {
        if (m_pHead->error() != CMacro::kEndOfFile)
            ++m_nFailedMacros;
        m_pHead = m_pHead->releaseParent();
        m_terminal.shared().lowerDepth();
        if (m_pHead)
            m_strPending = m_pHead->NextLine(macroServices);
    }
}

// Depth is lowered once per macro popped, matching the depth raised for each nested PLAY.
void MacroInterpreter::discardChain()
{
    while (m_pHead) {
        m_pHead = m_pHead->releaseParent();
        m_terminal.shared().lowerDepth();
    }
    m_bWaiting = false;
    m_waitFinished = nullptr;
}

// A cancel is checked only while a busy window is shown. It empties the chain and clears the entry
// and command. The closing message then depends on whether the cancel caused the stop.
void MacroInterpreter::continueAfterLine()
{
    nextLineOfChain();
    TerminalSharedState& shared = m_terminal.shared();
    if (shared.hasBusyWindow()) {
        const bool cancelled = shared.busyWindow().checkCancelled(true, true);
        if (cancelled) {
            discardChain();
            m_strPending.clear();
            m_terminal.showEntry({}, 0);
            m_terminal.setCurrentCommand({});
        }
        if (!running()) {
            m_terminal.observer().messagePaneChanged(cancelled ? "Macro aborted by user" : "Macro complete");
            shared.closeBusyWindow();
        }
    }
    if (running()) {
        // The line is copied into the posted call because m_strPending changes when the next line
        // is fetched.
        const std::string line = m_strPending;
        m_terminal.post([this, line] { m_terminal.executeMacroLine(line); });
    }
}

} // namespace rt
