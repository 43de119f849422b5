#pragma once
// A terminal engine on fakes, with a recording window, optionally connected to
// the controller simulator over loopback TCP or its pseudo-terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comm/Connection.h"
#include "comm/PortProfile.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"
#include "terminal/TerminalEngine.h"
#include "terminal/TranscriptText.h"

namespace rt::test {

// The window as the engine sees it: everything it is told, in order.
class RecordingWindow : public TerminalObserver {
public:
    void entryTextSet(const std::string& text, std::size_t caret) override
    {
        entry = text;
        this->caret = caret;
        ++entrySets;
    }
    void focusEntry() override { ++focusCount; }
    void transcriptAppended(const std::string& line, std::size_t removedFromFront) override
    {
        transcript += line;
        transcript.erase(0, removedFromFront);
        lines.push_back(line);
    }
    void transcriptCleared() override { transcript.clear(); }
    void helpContextChanged(int context) override { helpContext = context; }
    void messagePaneChanged(const std::string& text) override { messages.push_back(text); }
    void frameTitleChanged(const std::string& text) override { title = text; }
    void armListFilled(const std::vector<std::string>& entries) override { arms = entries; }
    void closeRequested() override { ++closeRequests; }
    void beep() override { ++beeps; }

    std::string entry;
    std::size_t caret = 0;
    int entrySets = 0;
    int focusCount = 0;
    std::string transcript;
    std::vector<std::string> lines;
    int helpContext = 0;
    std::vector<std::string> messages;
    std::string title;
    std::vector<std::string> arms;
    int closeRequests = 0;
    int beeps = 0;
};

enum class Transport { None, Tcp, PtyTerminal, PtyMinicomputer };

inline const char* transportName(Transport t)
{
    switch (t) {
    case Transport::Tcp: return "Tcp";
    case Transport::PtyTerminal: return "PtyTerminal";
    case Transport::PtyMinicomputer: return "PtyMinicomputer";
    default: return "None";
    }
}

constexpr int kPtyComPort = 9;

// Engine, fakes and (when asked) the simulator with the unit address given.
class TerminalBench {
public:
    explicit TerminalBench(Transport transport = Transport::None, std::vector<std::string> simOptions = {},
                           int unitAddress = 1)
        : connection(fake.platform()),
          shared(fake.progress, fake.clock),
          engine(fake.platform(), connection, shared, window, TerminalSetup{"Rack 7.ml", folder.path()})
    {
        if (transport == Transport::None)
            return;
        simOptions.insert(simOptions.end(), {"--address", std::to_string(unitAddress), "--log", simLog()});
        if (transport == Transport::Tcp) {
            // 127.0.0.x: the last octet is the unit address a typed line uses.
            simOptions.insert(simOptions.end(), {"--tcp", "127.0.0." + std::to_string(unitAddress) + ":0"});
        }
        if (transport == Transport::PtyMinicomputer)
            simOptions.insert(simOptions.end(), {"--protocol", "minicomputer"});
        started = sim.start(simOptions, transport == Transport::Tcp ? kSimTcp : kSimPty);
        if (!started)
            return;
        if (transport == Transport::Tcp) {
            connection.setLinkSettings(0, 0x7F000000u | static_cast<std::uint32_t>(unitAddress));
            connection.setTcpPort(sim.tcpPort());
        } else {
            PortProfile values;
            values.settings = "38400,N,8,1";
            values.protocol = transport == Transport::PtyMinicomputer ? kFramingMinicomputer : kFramingTerminal;
            values.devicePath = sim.ptyPath();
            WritePortProfile(fake.profile, kPtyComPort, values);
            connection.setLinkSettings(kPtyComPort, static_cast<std::uint32_t>(unitAddress));
        }
        connection.BuildProtocol();
        linkOpen = connection.protocol() != nullptr && connection.protocol()->link().IsOpen();
    }

    std::string simLog() const { return folder.file("sim.log"); }
    std::vector<std::string> simCommands() const { return fileLines(simLog()); }

    // Types a line and presses Enter.
    void type(const std::string& line) { engine.entryChanged(line + "\r"); }
    // Runs posted calls (macro lines, waits) until none is left.
    int settle(int limit = 100000) { return fake.poster.runAll(limit); }

    TempFolder folder;
    FakePlatform fake;
    SimProcess sim;
    bool started = false;
    bool linkOpen = false;
    Connection connection;
    TerminalSharedState shared;
    RecordingWindow window;
    TerminalEngine engine;
};

// Enters lines one after another (enter(i) for the i-th) until the transcript has
// been trimmed `trims` times, and checks after each line that the transcript is
// the end of all lines appended so far, never longer than the limit, the same in
// the window, and exactly the kept length right after every trim. Returns the
// number of trims seen within maxLines.
inline int enterUntilTrimmed(TerminalBench& bench, const std::function<void(int)>& enter, int trims, int maxLines)
{
    std::string everything;
    int seen = 0;
    for (int i = 0; i < maxLines && seen < trims; ++i) {
        const std::size_t before = bench.window.lines.size();
        const std::size_t sizeBefore = bench.engine.transcript().size();
        enter(i);
        EXPECT_EQ(bench.window.lines.size(), before + 1) << "line " << i;
        if (bench.window.lines.size() != before + 1)
            break;
        const std::string& line = bench.window.lines.back();
        everything += line;
        const std::string& transcript = bench.engine.transcript();
        EXPECT_LE(transcript.size(), kTranscriptLimit);
        EXPECT_EQ(transcript, everything.substr(everything.size() - std::min(everything.size(), transcript.size())));
        EXPECT_EQ(bench.window.transcript, transcript);
        if (transcript.size() < sizeBefore + line.size()) {
            ++seen;
            EXPECT_EQ(transcript.size(), kTranscriptKeep) << "line " << i;
            EXPECT_GT(sizeBefore + line.size(), kTranscriptLimit) << "line " << i;
        } else {
            EXPECT_LE(sizeBefore + line.size(), kTranscriptLimit) << "line " << i;
        }
    }
    return seen;
}

} // namespace rt::test
