#pragma once
// A configuration document wired to a running simulator, for the transfer
// tests: the simulator's command log, its state file, and the document's fakes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TextSlots.h"
#include "comm/PortProfile.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"
#include "support/SimLink.h"

namespace rt::test {

// Long enough for a loaded machine to answer, short enough for the tests that
// wait for a dropped controller.
inline constexpr int kShortTimeoutMs = 400;
inline constexpr int kPtyPort = 9;

inline long countOf(const std::vector<std::string>& lines, const std::string& line)
{
    return std::count(lines.begin(), lines.end(), line);
}

inline long countStarting(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

enum class BenchLink { Tcp, PtyMinicomputer };

// The simulator with a command log and a state file, and a document whose link
// reaches it.
class TransferBench {
public:
    explicit TransferBench(std::vector<std::string> options = {}, const std::string& state = {},
                           BenchLink link = BenchLink::Tcp)
        : m_log(tempPath("wire.log")), m_state(tempPath("state.txt"))
    {
        catalog::prepareTextSlots();
        writeText(m_state, state);
        options.insert(options.end(), {"--log", m_log, "--state", m_state});
        if (link == BenchLink::PtyMinicomputer)
            options.insert(options.end(), {"--protocol", "minicomputer"});
        m_started = sim.start(options, link == BenchLink::Tcp ? kSimTcp : kSimPty);
        document = std::make_unique<CrigTenderDoc>(fake.platform());
        document->setTitle("bench.ml");
        connect(*document, link);
    }
    ~TransferBench()
    {
        document.reset();
        sim.stop();
        ::unlink(m_log.c_str());
        ::unlink(m_state.c_str());
    }

    // Points a document's link at the simulator.
    void connect(CrigTenderDoc& doc, BenchLink link)
    {
        if (link == BenchLink::Tcp) {
            connectToSim(doc.connection(), sim);
            return;
        }
        WritePortProfile(fake.profile, kPtyPort, PortProfile{"38400,N,8,1", kFramingMinicomputer, sim.ptyPath()});
        doc.connection().setLinkSettings(kPtyPort, 1);
    }

    // Builds the link now with a short read time-out, for tests that wait for
    // answers that never come.
    void useShortTimeout()
    {
        ASSERT_TRUE(document->connection().BuildProtocol());
        document->connection().protocol()->link().setReadTimeoutMs(kShortTimeoutMs);
    }

    bool started() const { return m_started; }
    std::vector<std::string> wire() const { return fileLines(m_log); }
    std::vector<std::string> stateLines() const { return fileLines(m_state); }

    FakePlatform fake;
    SimProcess sim;
    std::unique_ptr<CrigTenderDoc> document;

private:
    std::string m_log;
    std::string m_state;
    bool m_started = false;
};

} // namespace rt::test
