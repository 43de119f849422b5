#pragma once
// The terminal emulator without its window: the entry rules, the Commands menu,
// execution of typed and macro lines, the exchange with the controller, the
// transcript and its log copy, and the report capture after "PT". A window
// forwards its entry box changes and menu ids and shows what the observer is told.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "comm/Connection.h"
#include "comm/LinkAddress.h"
#include "platform/Platform.h"
#include "terminal/MacroInterpreter.h"
#include "terminal/TerminalObserver.h"
#include "terminal/TerminalSharedState.h"

namespace rt {

struct TerminalSetup {
    std::string documentTitle;
    // Where REPORT.TXT is written.
    std::string reportFolder = ".";
};

class TerminalEngine {
public:
    TerminalEngine(const Platform& platform, Connection& connection, TerminalSharedState& shared,
                   TerminalObserver& observer, TerminalSetup setup);
    ~TerminalEngine();
    TerminalEngine(const TerminalEngine&) = delete;
    TerminalEngine& operator=(const TerminalEngine&) = delete;

    // Title, arm list, help context and focus of a new terminal window.
    void initialUpdate();
    // Every change of the entry box's text. A carriage return executes the line
    // before it (when it has two characters or more); a short entry is upper-cased.
    void entryChanged(const std::string& text);
    // A Commands menu item (18000 to 18999): its template goes into the entry box.
    void menuCommand(int id);
    // Executes the entry text as one line: a keyword or a host command.
    void executeLine();
    // Executes a line a macro fetched, as if it were the entry text.
    void executeMacroLine(const std::string& line);
    // Sends the current command and reads its reply into the response; true when
    // a reply was accepted.
    bool exchange();
    // Puts the current command and the response into the transcript (and the log).
    void appendTranscriptLine(bool withAddress);
    void clearTranscript();
    // Whether each new transcript line (and its log copy) starts with the time;
    // off unless the user asks, so both stay in their plain layout.
    void setTimeStamps(bool on) { m_bTimeStamps = on; }
    bool timeStamps() const { return m_bTimeStamps; }

    const std::string& entryText() const { return m_strEntry; }
    const std::string& currentCommand() const { return m_strCommand; }
    void setCurrentCommand(std::string command) { m_strCommand = std::move(command); }
    const std::string& response() const { return m_strResponse; }
    void setResponse(std::string response) { m_strResponse = std::move(response); }
    const std::string& transcript() const { return m_strTranscript; }
    int unitAddress() const { return m_nUnitAddress; }
    void setUnitAddress(int address) { m_nUnitAddress = address; }
    // The last octet of the document's configured address.
    int configuredUnitAddress() const { return UnitAddressOf(m_connection.ipAddress()); }
    int helpContext() const { return m_nHelpContext; }
    bool initialised() const { return m_bInitialised; }
    std::string frameTitle() const;

    MacroInterpreter& macros() { return m_macros; }
    const Platform& platform() const { return m_platform; }
    TerminalSharedState& shared() { return m_shared; }
    TerminalObserver& observer() { return m_observer; }

    // Sets the entry text and shows it in the box, without treating that as the
    // user's change.
    void showEntry(const std::string& text, std::size_t caret);
    // Runs `call` later on the user-interface thread, unless this engine is gone by then.
    void post(std::function<void()> call);

private:
    void setHelpContext(int context);
    void captureReport(CHostProtocol& protocol);
    // The status text as the response; shown in a box unless a macro runs.
    bool failExchange(int status);

    Platform m_platform;
    Connection& m_connection;
    TerminalSharedState& m_shared;
    TerminalObserver& m_observer;
    TerminalSetup m_setup;

    std::string m_strEntry;
    std::string m_strCommand;
    std::string m_strResponse;
    std::string m_strTranscript;
    int m_nUnitAddress;
    int m_nHelpContext = 0;
    bool m_bInitialised = false;
    bool m_bShowingEntry = false;
    bool m_bTimeStamps = false;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
    MacroInterpreter m_macros;
};

} // namespace rt
