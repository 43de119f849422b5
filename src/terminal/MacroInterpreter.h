#pragma once
// The terminal's keywords and the macro runner: PLAY, ECHO, PROMPT, ADDRESS,
// DELAY, WAITFOR and LOG, the chain of running macros, and the step that runs
// after every line. Macro lines run one per posted call, and DELAY and WAITFOR
// wait by posted calls too, so the window stays responsive throughout.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "terminal/CMacro.h"
#include "terminal/TerminalKeyword.h"

namespace rt {

class TerminalEngine;

// Pause between two looks at the clock or the controller while a wait runs.
inline constexpr int kWaitPollMs = 25;

class MacroInterpreter {
public:
    explicit MacroInterpreter(TerminalEngine& terminal) : m_terminal(terminal) {}
    // Discards a chain still running and the busy window it showed.
    ~MacroInterpreter();
    MacroInterpreter(const MacroInterpreter&) = delete;
    MacroInterpreter& operator=(const MacroInterpreter&) = delete;

    // Runs a terminal keyword on the current command. False when a wait started:
    // it continues the macro itself when it is over.
    bool runKeyword(TerminalKeyword keyword);
    // After every executed line: fetches the next macro line, ends finished
    // macros, handles a cancel in the busy window, and posts the next line.
    void continueAfterLine();

    // A macro is running (the innermost of the chain).
    bool running() const { return m_pHead && m_pHead->state() == CMacro::kRunning; }
    const CMacro* runningMacro() const { return m_pHead.get(); }
    // A DELAY or WAITFOR is in progress.
    bool waiting() const { return m_bWaiting; }
    // The line the next posted call executes.
    const std::string& pendingLine() const { return m_strPending; }
    // Macros that could not be loaded or ended on an error other than the end of
    // their file, since this interpreter was made.
    int failedMacros() const { return m_nFailedMacros; }

private:
    void play();
    void echo(std::size_t keywordLength);
    void prompt();
    void address();
    bool delay();
    bool waitFor();
    void log();
    void print();

    void startWait(std::function<bool()> finished);
    void tick();
    void endWait();
    void nextLineOfChain();
    void discardChain();
    MacroServices services();

    TerminalEngine& m_terminal;
    std::unique_ptr<CMacro> m_pHead;
    std::string m_strPending;
    std::function<bool()> m_waitFinished;
    bool m_bWaiting = false;
    int m_nFailedMacros = 0;
};

} // namespace rt
