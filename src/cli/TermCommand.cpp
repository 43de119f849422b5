// rigtender-cli term: the terminal emulator on a console. It plays a macro as
// PLAY does, or executes the lines of standard input as typed lines, and prints
// every transcript line as the terminal appends it, without its CR LF.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "cli/LinkOptions.h"
#include "comm/CommStatus.h"
#include "comm/Connection.h"
#include "terminal/TerminalEngine.h"

namespace rt::cli {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kReady = "Ready";
// A day: a longer limit is more likely a typing error than a plan.
constexpr long kLongestRun = 24L * 60 * 60;
constexpr std::int64_t kMsPerSecond = 1000;

// What the terminal window would show: the transcript on standard output and,
// when verbose, the frame's message pane on standard error.
class ConsoleTerminalView : public TerminalObserver {
public:
    explicit ConsoleTerminalView(bool verbose) : m_verbose(verbose) {}

    void transcriptAppended(const std::string& line, std::size_t) override
    {
        std::string_view text = line;
        if (text.ends_with(kLineEnd))
            text.remove_suffix(kLineEnd.size());
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    void messagePaneChanged(const std::string& text) override
    {
        if (m_verbose && text != kReady)
            std::fprintf(stderr, "%s\n", text.c_str());
    }
    void closeRequested() override { m_bClosed = true; }
    bool closed() const { return m_bClosed; }

private:
    bool m_verbose;
    bool m_bClosed = false;
};

// The busy window of a macro or a wait. Esc has no console equivalent, so a run
// may get a time limit, after which the window answers as a cancel would.
class TimedBusyWindow : public ConsoleProgress {
public:
    TimedBusyWindow(const Clock& clock, std::optional<long> limitSeconds) : m_clock(clock), m_limitSeconds(limitSeconds)
    {
    }
    void create(const std::string& caption, bool smooth) override
    {
        ConsoleProgress::create(caption, smooth);
        m_startedMs = m_clock.steadyMs();
    }
    bool checkCancelled(bool escCancels, bool modal) override
    {
        if (m_limitSeconds && m_clock.steadyMs() - m_startedMs >= *m_limitSeconds * kMsPerSecond)
            m_bCancelled = true;
        return m_bCancelled || ConsoleProgress::checkCancelled(escCancels, modal);
    }
    bool cancelled() const { return m_bCancelled; }

private:
    const Clock& m_clock;
    std::optional<long> m_limitSeconds;
    std::int64_t m_startedMs = 0;
    bool m_bCancelled = false;
};

// Standard output carries the transcript alone: a file the terminal opens (the
// REPORT.TXT of a "PT") is named on standard error.
class TermShell : public ConsoleShell {
public:
    bool openDocument(const std::string& pathOrAddress) override
    {
        std::fprintf(stderr, "open: %s\n", pathOrAddress.c_str());
        return true;
    }
};

// Presses the line's keys one at a time and then Enter, as a user types into an
// empty entry box; a line too short to be sent is dropped with its keys.
void typeLine(TerminalEngine& engine, const std::string& line)
{
    engine.showEntry({}, 0);
    for (char key : line)
        engine.entryChanged(engine.entryText() + key);
    engine.entryChanged(engine.entryText() + '\r');
}

void typeStandardInput(TerminalEngine& engine, ConsolePlatform& console, const ConsoleTerminalView& view)
{
    std::string line;
    while (!view.closed() && std::getline(std::cin, line)) {
        if (line.ends_with('\r'))
            line.pop_back();
        typeLine(engine, line);
        // A macro or a wait started by the line runs to its end before the next line.
        console.poster.drain();
    }
}

struct TermOptions {
    std::optional<LinkOptions> link;
    std::optional<std::string> logFile;
    std::optional<std::string> macro;
    std::optional<long> maxSeconds;
    bool verbose = false;
};

// Empty when the options are sound, else the usage error.
std::string parseTermOptions(const CommandWords& words, ConsolePrompt& prompt, TermOptions& options)
{
    CliArguments arguments;
    if (!arguments.parse(words, withLinkOptions({"log", "max-seconds"}), {"yes", "no", "verbose"}))
        return arguments.error();
    if (arguments.positional().size() > 1)
        return "term takes at most one macro file";
    if (arguments.has("yes") && arguments.has("no"))
        return "give at most one of --yes and --no";
    if (!arguments.intValue("max-seconds", 1, kLongestRun, options.maxSeconds))
        return arguments.error();
    std::string error;
    if (!parseOptionalLink(arguments, options.link, error))
        return error;
    if (arguments.has("yes") || arguments.has("no"))
        prompt.yes = arguments.has("yes");
    options.logFile = arguments.value("log");
    if (!arguments.positional().empty())
        options.macro = arguments.positional()[0];
    options.verbose = arguments.has("verbose");
    return {};
}

int runTerm(const CommandWords& words, ConsolePlatform& console)
{
    TermOptions options;
    if (const std::string error = parseTermOptions(words, console.prompt, options); !error.empty())
        return usageError(error);

    TermShell shell;
    const Platform platform{console.prompt, console.progress, console.files, console.profile, shell,
                            console.status, console.clock,    console.pump,  console.poster};
    Connection connection(platform);
    if (options.link) {
        applyLinkOptions(*options.link, console.profile, connection);
        if (!connection.BuildProtocol())
            return kExitFailure;
        if (!connection.protocol()->link().IsOpen()) {
            std::fprintf(stderr, "%s\n", CommStatusText(connection.protocol()->link().status()).c_str());
            return kExitFailure;
        }
    }
    TimedBusyWindow busyWindow(console.clock, options.maxSeconds);
    busyWindow.verbose = options.verbose;
    TerminalSharedState shared(busyWindow, console.clock);
    if (options.logFile && shared.log().Open(*options.logFile) < 0) {
        std::fprintf(stderr, "rigtender-cli: cannot create the log file %s\n", options.logFile->c_str());
        return kExitFailure;
    }
    ConsoleTerminalView view(options.verbose);
    TerminalEngine engine(platform, connection, shared, view, TerminalSetup{});
    engine.initialUpdate();
    if (options.macro) {
        engine.showEntry("PLAY " + *options.macro, 0);
        engine.executeLine();
        console.poster.drain();
    } else {
        typeStandardInput(engine, console, view);
    }
    return busyWindow.cancelled() || engine.macros().failedMacros() > 0 ? kExitFailure : kExitOk;
}

const CommandRegistrar kReg({"term", runTerm,
                             "term [--tcp HOST[:PORT] | --serial DEVICE ...] [--log FILE] [--max-seconds N] "
                             "[--yes | --no] [--verbose] [MACRO]"});

} // namespace
} // namespace rt::cli
