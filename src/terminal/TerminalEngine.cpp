/*
 * Runs one terminal window's logic without the window: entryChanged and menuCommand take what the
 * user types or picks, and a carriage return makes executeLine classify the line. The line then
 * clears the transcript, posts a close, exchanges a host command with the controller and appends
 * the result, or goes to the macro interpreter. exchange leaves its outcome in m_strResponse,
 * which appendTranscriptLine formats into the transcript, the observer and the shared log.
 * m_bShowingEntry hides the echo of the engine's own entry updates, and m_alive lets posted calls
 * be dropped once the engine is gone.
 */
#include "terminal/TerminalEngine.h"

#include "comm/CommStatus.h"
#include "terminal/LineText.h"
#include "terminal/ReportCapture.h"
#include "terminal/TerminalCommands.h"
#include "terminal/TerminalKeyword.h"
#include "terminal/TranscriptText.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kNotConfigured =
    "Communications Not Yet configured.\n"
    "                       Close Terminal Emulator and select 'Options|Options for this Document...'";
constexpr const char* kReady = "Ready";
constexpr const char* kTitlePrefix = "Terminal Emulator - ";
// Shorter typed lines are never sent: they are taken for stray key presses.
constexpr std::size_t kShortestTypedLine = 2;
// Mnemonics are upper-cased while the entry is shorter than this; arguments
// typed later keep their case.
constexpr std::size_t kUpperCaseLength = 8;
constexpr int kArmNumber = 1;
constexpr const char* kReportCommand = "PT";

} // namespace

// Members initialise in declaration order, so m_macros, declared last, is built after every other
// member; the unit address starts as the configured one.
TerminalEngine::TerminalEngine(const Platform& platform, Connection& connection, TerminalSharedState& shared,
                               TerminalObserver& observer, TerminalSetup setup)
    : m_platform(platform),
      m_connection(connection),
      m_shared(shared),
      m_observer(observer),
      m_setup(std::move(setup)),
      m_nUnitAddress(configuredUnitAddress()),
      m_macros(*this)
{
}

// Resetting m_alive before any member is destroyed expires the weak pointers that post copied, so
// queued calls that run later skip their body.
TerminalEngine::~TerminalEngine() { m_alive.reset(); }

std::string TerminalEngine::frameTitle() const { return kTitlePrefix + m_setup.documentTitle; }

void TerminalEngine::initialUpdate()
{
    m_observer.frameTitleChanged(frameTitle());
    m_observer.armListFilled({format("Arm %d", kArmNumber)});
    setHelpContext(kTerminalHelpContext);
    m_observer.focusEntry();
    m_bInitialised = true;
}

void TerminalEngine::showEntry(const std::string& text, std::size_t caret)
{
    m_strEntry = text;
    // The box reports our own update as a change: that one is not the user's.
    m_bShowingEntry = true;
    m_observer.entryTextSet(text, caret);
    m_bShowingEntry = false;
}

void TerminalEngine::setHelpContext(int context)
{
    m_nHelpContext = context;
    m_observer.helpContextChanged(context);
}

// For "EQ\r" the return is at 2, so "EQ" is executed. For "E\r" it is at 1, so nothing is sent and
// the box shows "E". For "eq" without a return, the text is upper-cased and the help context
// follows it.
void TerminalEngine::entryChanged(const std::string& text)
{
    if (m_bShowingEntry)
        return;
    m_strEntry = text;
    const std::size_t cr = m_strEntry.find('\r');
    if (cr != std::string::npos) {
        m_strEntry.resize(cr);
        // While a wait runs its window is modal: nothing typed is executed.
        if (cr >= kShortestTypedLine && !m_macros.waiting()) {
            m_observer.messagePaneChanged(kReady);
            // Each typed line starts from the configured address, dropping any address set through
            // setUnitAddress since the last line.
            m_nUnitAddress = configuredUnitAddress();
            executeLine();
            return;
        }
        // A short line or a running wait leaves the text before the return in the box with the
        // caret at its end, which removes the return itself.
        showEntry(m_strEntry, cr);
    } else {
        if (m_strEntry.size() < kUpperCaseLength)
            showEntry(UpperCasePrefix(m_strEntry, kUpperCaseLength), m_strEntry.size());
        setHelpContext(HelpContextForEntry(m_strEntry));
    }
    m_observer.messagePaneChanged(kReady);
}

// Example: id 18101 takes its template from 19101 and sets help context 8101. The following
// entryChanged runs as a user change, so a template with "\r" executes at once, and one without a
// "\r" recomputes the help context.
void TerminalEngine::menuCommand(int id)
{
    if (id < kFirstTerminalCommand || id > kLastTerminalCommand)
        return;
    const std::optional<std::string> templ = TerminalStringOf(id + kTemplateIdOffset);
    if (!templ)
        return;
    setHelpContext(id - kHelpContextOffset);
    showEntry(*templ, templ->size());
    m_observer.focusEntry();
    entryChanged(*templ);
}

void TerminalEngine::executeLine()
{
    // The command is copied and the box cleared before dispatch, so a macro line run from here
    // refills the entry without losing this command.
    m_strCommand = m_strEntry;
    showEntry({}, 0);
    const TerminalKeyword keyword = ClassifyLine(m_strCommand);
    bool finished = true;
    switch (keyword) {
    case TerminalKeyword::Cls: clearTranscript(); break;
    // Posted rather than called, so the window closes only after this call and its callers have
    // returned.
    case TerminalKeyword::Exit: post([this] { m_observer.closeRequested(); }); break;
    case TerminalKeyword::HostCommand:
        exchange();
        // Appended whatever exchange returned: the response then holds the reply, a rejection, a
        // status text, or nothing when unconfigured.
        appendTranscriptLine(true);
        break;
    // runKeyword returns false when the keyword leaves the macro waiting.
    default: finished = m_macros.runKeyword(keyword); break;
    }
    // A wait continues the macro itself once it is over.
    if (finished)
        m_macros.continueAfterLine();
}

// Skips entryChanged's rules: no shortest length, no upper-casing and no reset of the unit
// address.
void TerminalEngine::executeMacroLine(const std::string& line)
{
    m_strEntry = line;
    executeLine();
}

bool TerminalEngine::exchange()
{
    CHostProtocol* protocol = m_connection.protocol();
    if (protocol == nullptr) {
        m_strResponse.clear();
        m_platform.prompt.message(kNotConfigured, {}, kMsgOk);
        return false;
    }
    WaitCursor wait(m_platform.prompt);
    // Only the low byte is sent: an address of 300 goes out as 44.
    protocol->setAddress(m_nUnitAddress & 0xFF);
    if (!protocol->SendCommand(m_strCommand))
        return failExchange(protocol->link().status());
    std::string reply;
    const int status = protocol->ReceiveResponse(reply);
    if (status == kCommRejected) {
        // A rejection with code 5 gives "NO05 - " followed by the rejection text.
        m_strResponse = format("NO%.2d - %s", protocol->rejectCode(), protocol->RejectionText().c_str());
        return false;
    }
    if (status != kCommOk)
        return failExchange(status);
    m_strResponse = reply;
    // A case-sensitive prefix test: "PT" and "PT 3" start a capture, while "pt" and "EPT" do not.
    if (m_strCommand.rfind(kReportCommand, 0) == 0)
        captureReport(*protocol);
    return true;
}

bool TerminalEngine::failExchange(int status)
{
    m_strResponse = CommStatusText(status);
    // A macro goes on after a failed exchange: its transcript line tells, and a
    // box for every line (or every look of a WAITFOR) would stop it.
    if (!m_macros.running())
        m_platform.prompt.message(m_strResponse, {}, kMsgOk);
    return false;
}

void TerminalEngine::captureReport(CHostProtocol& protocol)
{
    // The callback routes the capture's progress text to the message pane; the report goes to
    // m_setup.reportFolder.
    ReportCaptureContext context{protocol.link(), m_shared.log(), m_platform.shell,
                                 [this](const std::string& text) { m_observer.messagePaneChanged(text); }};
    CaptureReport(context, m_setup.reportFolder);
}

void TerminalEngine::appendTranscriptLine(bool withAddress)
{
    // The shared depth indents lines of nested macros in every window alike.
    const int depth = m_shared.macroDepth();
    const std::string stamp = m_bTimeStamps ? TranscriptTimeStamp(m_platform.clock.now()) : std::string();
    const std::string line
        = stamp
        + (withAddress ? TranscriptLineWithAddress(depth, m_nUnitAddress & 0xFF, m_strCommand, m_strResponse)
                       : TranscriptLine(depth, m_strCommand, m_strResponse));
    m_strTranscript += line;
    // The observer gets the same count, so the view cuts the characters that the string lost.
    const std::size_t removed = TrimTranscript(m_strTranscript);
    m_observer.transcriptAppended(line, removed);
    // The log receives the line exactly as shown, time stamp included.
    m_shared.log().Write(line);
}

void TerminalEngine::clearTranscript()
{
    m_strTranscript.clear();
    m_observer.transcriptCleared();
}

void TerminalEngine::post(std::function<void()> call)
{
    std::weak_ptr<char> alive = m_alive;
    m_platform.poster.post([alive, call = std::move(call)] {
        if (alive.lock())
            call();
    });
}

} // namespace rt
