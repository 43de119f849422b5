// Log retrieval against the real controller simulator: file layouts, the
// commands on the wire, the dialogs and progress texts, cancelling, empty logs
// and every way the retrieval can fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "comm/CSerialLink.h"
#include "comm/CTcpLink.h"
#include "comm/CTerminalProtocol.h"
#include "config/CrigTenderDoc.h"
#include "config/LogRetrieval.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"
#include "support/SimLink.h"

namespace rt {
namespace {

using test::FakePlatform;
using test::fileLines;
using test::fileText;
using test::SimProcess;
using test::tempPath;
using test::writeText;
using Lines = std::vector<std::string>;

// A simulator with a command log, a protocol object on it, and the fakes; the
// save dialog answers with `output`.
class LogBench {
public:
    // Starts the simulator with a wire log added to its options, listening on TCP or on a
    // pseudo-terminal. If the start fails, the constructor returns before making a protocol, so
    // each test checks started through START_BENCH before using protocol. The save dialog is
    // primed with output as its answer.
    explicit LogBench(const std::string& name, std::vector<std::string> options, unsigned listener = test::kSimTcp)
        : output(tempPath(name + ".txt")), wireLog(tempPath(name + ".wire"))
    {
        // Removes a file left by an earlier run, so each test sees only what this retrieval
        // writes.
        std::remove(output.c_str());
        options.insert(options.end(), {"--log", wireLog});
        started = sim.start(options, listener);
        if (!started)
            return;
        std::unique_ptr<CCommLink> link;
        if (listener == test::kSimTcp)
            link = std::make_unique<CTcpLink>(fake.prompt, fake.pump, "127.0.0.1", sim.tcpPort());
        else
            link = std::make_unique<CSerialLink>(fake.prompt, 9, sim.ptyPath(), SerialSettings{});
        protocol = std::make_unique<CTerminalProtocol>(fake.prompt, std::move(link));
        // Each bench talks to the simulator at address 1; FirstCommandFailing changes this to 100.
        protocol->setAddress(1);
        fake.files.answers.push_back(output);
    }

    ~LogBench()
    {
        std::remove(output.c_str());
        std::remove(wireLog.c_str());
    }

    // A new LogRetrieval is made for each call from the fake platform, the bench's protocol and
    // the given title, which feeds the default file name.
    LogOutcome retrieve(LogKind kind, const std::string& title = "Rack7.ml")
    {
        return LogRetrieval(fake.platform(), *protocol, title).RetrieveLog(kind);
    }

    // The commands the simulator received, one per line, in arrival order.
    Lines wire() const { return fileLines(wireLog); }

    FakePlatform fake;
    SimProcess sim;
    std::unique_ptr<CHostProtocol> protocol;
    std::string output;
    std::string wireLog;
    bool started = false;
};

// A macro rather than a helper, because ASSERT_TRUE ends only the function it is written in.
// Expanded in the test body, it stops the test and prints the simulator's error.
#define START_BENCH(bench) ASSERT_TRUE((bench).started) << (bench).sim.error()

TEST(LogRetrieval, EventLogWithOneEntryWritesOneLine)
{
    LogBench bench("event1", {"--events", "1"});
    START_BENCH(bench);
    EXPECT_EQ(bench.retrieve(LogKind::Event), LogOutcome::Written);
    EXPECT_EQ(fileText(bench.output), "02/01/24 00:37 Event 1 Program Mode Entered\n");
    // ES is sent first, then ER for each entry, counting down from the newest.
    EXPECT_EQ(bench.wire(), (Lines{"ES", "ER 1"}));
    EXPECT_TRUE(bench.fake.prompt.shown.empty());

    const auto& progress = bench.fake.progress;
    EXPECT_EQ(progress.createdCaptions, (Lines{"Transferring Event Log entries..."}));
    // The progress bar runs from 0 to 2000 in steps of 1 and ends at position 1 after the one
    // entry. It is created once and closed once.
    EXPECT_FALSE(progress.smooth);
    EXPECT_EQ(progress.model.low(), 0);
    EXPECT_EQ(progress.model.high(), 2000);
    EXPECT_EQ(progress.model.stepSize(), 1);
    EXPECT_EQ(progress.model.position(), 1);
    EXPECT_EQ(progress.texts, (Lines{"Reading event log entry 1", "Reading event log entry 0"}));
    EXPECT_EQ(progress.closeCount, 1);
    EXPECT_FALSE(progress.open);
    // Only a transaction log is handed on.
    EXPECT_TRUE(bench.fake.shell.opened.empty());
}

TEST(LogRetrieval, AuditLogNewestFirstWithItsDialog)
{
    LogBench bench("audit", {"--audits", "3"});
    START_BENCH(bench);
    EXPECT_EQ(bench.retrieve(LogKind::Audit), LogOutcome::Written);
    // Audit entries are written newest first, in the order PR asks for them: 3 down to 1.
    EXPECT_EQ(fileLines(bench.output), (Lines{"02/01/24 01:51 Change 3 SY 103 1 -> 0",
                                              "02/01/24 01:14 Change 2 SY 102 0 -> 1",
                                              "02/01/24 00:37 Change 1 SY 101 1 -> 0"}));
    EXPECT_EQ(bench.wire(), (Lines{"PS", "PR 3", "PR 2", "PR 1"}));

    ASSERT_EQ(bench.fake.files.saveRequests.size(), 1u);
    const FileDialogRequest& request = bench.fake.files.saveRequests[0];
    EXPECT_EQ(request.title, "Select file to store audit log data");
    // The default name is the title with ".ml" removed and "-AuditLog.txt" added.
    EXPECT_EQ(request.defaultName, "Rack7-AuditLog.txt");
    EXPECT_EQ(request.filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
    EXPECT_EQ(request.defaultExtension, ".txt");
    EXPECT_EQ(bench.fake.progress.createdCaptions, (Lines{"Transferring Audit Log entries..."}));
    EXPECT_EQ(bench.fake.progress.texts, (Lines{"Reading Audit log entry 3", "Reading Audit log entry 2",
                                                "Reading Audit log entry 1", "Reading Audit log entry 0"}));
}

TEST(LogRetrieval, DefaultFileNames)
{
    struct Case {
        const char* title;
        LogKind kind;
        const char* name;
    };
    // A trailing ".ml" is removed, so "Bay.2.ml" keeps "Bay.2". A title without ".ml" is used
    // whole, ".ml" alone is kept, and an empty title leaves only the dash and suffix.
    const Case cases[] = {
        {"Rack7.ml", LogKind::Audit, "Rack7-AuditLog.txt"},
        {"Rack7.ml", LogKind::Event, "Rack7-EventLog.txt"},
        {"Rack7.ml", LogKind::Transaction, "Rack7-TransLog.txt"},
        {"Bay.2.ml", LogKind::Event, "Bay.2-EventLog.txt"},
        {"Rack7", LogKind::Event, "Rack7-EventLog.txt"},
        {".ml", LogKind::Event, ".ml-EventLog.txt"},
        {"", LogKind::Transaction, "-TransLog.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogRetrieval::DefaultFileName(c.title, c.kind), c.name) << c.title;
}

TEST(LogRetrieval, TransactionWithRejectedUserDataHasNoComma)
{
    LogBench bench("tu", {"--transactions", "2", "--batches", "1", "--reject", "TU 2=37"});
    START_BENCH(bench);
    EXPECT_EQ(bench.retrieve(LogKind::Transaction), LogOutcome::Written);
    EXPECT_EQ(fileLines(bench.output), (Lines{"02/01/24 01:14 Trans 2 Batches 1 Gross 1750",
                                              "Batch 1 Premium Gross 1750 Net 1747",
                                              "02/01/24 00:37 Trans 1 Batches 1 Gross 1500,Driver 101 Carrier 7",
                                              "Batch 1 Premium Gross 1500 Net 1497"}));
    // For each transaction the order is TR, then TU, then TB for batches 1, 2 and on until one is
    // rejected, then TU with that batch number. With "TU 2" rejected, transaction 2's line lacks
    // the comma and driver part that transaction 1's line carries.
    EXPECT_EQ(bench.wire(), (Lines{"TS", "TR 2", "TU 2", "TB 1 2", "TB 2 2", "TU 2 2", "TR 1", "TU 1", "TB 1 1",
                                   "TB 2 1", "TU 2 1"}));
    EXPECT_EQ(bench.fake.progress.texts,
              (Lines{"Reading transaction log entry 2", "Reading transaction log entry 2",
                     "Reading transaction log entry 1"}));
}

TEST(LogRetrieval, BatchesAreAskedUntilRejectedThenTheUserDataOfTheStoppingBatch)
{
    LogBench bench("tb", {"--transactions", "1", "--batches", "3"});
    START_BENCH(bench);
    EXPECT_EQ(bench.retrieve(LogKind::Transaction), LogOutcome::Written);
    // Batch 4 is rejected, so the walk stops there and asks TU 4 1. The header's gross of 5250 is
    // the three batch grosses added: 1500 + 1750 + 2000.
    EXPECT_EQ(bench.wire(), (Lines{"TS", "TR 1", "TU 1", "TB 1 1", "TB 2 1", "TB 3 1", "TB 4 1", "TU 4 1"}));
    EXPECT_EQ(fileText(bench.output), "02/01/24 00:37 Trans 1 Batches 3 Gross 5250,Driver 101 Carrier 7\n"
                                      "Batch 1 Premium Gross 1500 Net 1497\n"
                                      "Batch 2 Diesel Gross 1750 Net 1747\n"
                                      "Batch 3 Ethanol Gross 2000 Net 1997\n");
    EXPECT_EQ(bench.fake.progress.createdCaptions, (Lines{"Transferring Transaction Log entries..."}));
    ASSERT_EQ(bench.fake.files.saveRequests.size(), 1u);
    EXPECT_EQ(bench.fake.files.saveRequests[0].title, "Select file to store transaction log data");
    // No spreadsheet program: the log file itself is opened, nothing is stored.
    EXPECT_EQ(bench.fake.shell.opened, (Lines{bench.output}));
    // An empty values() shows that nothing was written to the profile.
    EXPECT_TRUE(bench.fake.profile.values().empty());
}

TEST(LogRetrieval, BatchWalkStopsAtFiftyBatches)
{
    LogBench bench("cap", {"--transactions", "1", "--batches", "60"});
    START_BENCH(bench);
    EXPECT_EQ(bench.retrieve(LogKind::Transaction), LogOutcome::Written);
    const Lines wire = bench.wire();
    // The wire count is TS, TR 1 and TU 1, then TB for batches 1 to 50, then TU 51 1: 3 + 50 + 1 =
    // 54 commands. The file holds the header and 50 batch lines, 51 in all, though the simulator
    // has 60 batches.
    ASSERT_EQ(wire.size(), 3u + 50u + 1u);
    EXPECT_EQ(wire[3], "TB 1 1");
    EXPECT_EQ(wire[52], "TB 50 1");
    EXPECT_EQ(wire.back(), "TU 51 1");
    const Lines lines = fileLines(bench.output);
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines.back().rfind("Batch 50 ", 0), 0u) << lines.back();
}

TEST(LogRetrieval, SpreadsheetTemplateGetsTheFullPath)
{
    LogBench bench("xls", {"--transactions", "1", "--batches", "1"});
    START_BENCH(bench);
    // With this associated program, the retrieval opens the template rather than the log. It also
    // stores the log's absolute path in the profile under the template's settings key.
    bench.fake.shell.associatedProgram = "C:\\Programs\\Sheets\\EXCEL.EXE";
    EXPECT_EQ(bench.retrieve(LogKind::Transaction), LogOutcome::Written);
    EXPECT_EQ(bench.fake.shell.opened, (Lines{"rigTenderDataTemplate.xls"}));
    EXPECT_EQ(bench.fake.profile.getString("VB and VBA Program Settings/rigTenderDataTemplate/TranslogData",
                                           "LogFileName", "missing"),
              std::filesystem::absolute(bench.output).string());
    EXPECT_EQ(bench.fake.progress.closeCount, 1);
}

TEST(LogRetrieval, OtherAssociatedProgramOpensTheLogFile)
{
    LogBench bench("calc", {"--transactions", "1", "--batches", "1"});
    START_BENCH(bench);
    // Any other associated program is given the log file itself, and the profile is left
    // untouched.
    bench.fake.shell.associatedProgram = "/usr/bin/spreadsheet";
    EXPECT_EQ(bench.retrieve(LogKind::Transaction), LogOutcome::Written);
    EXPECT_EQ(bench.fake.shell.opened, (Lines{bench.output}));
    EXPECT_TRUE(bench.fake.profile.values().empty());
}

TEST(LogRetrieval, CancelKeepsThePartialFile)
{
    struct Case {
        LogKind kind;
        int cancelAt;
        std::vector<std::string> options;
        Lines lines;
        Lines wire;
    };
    // Cancelling the event walk at the second check leaves two entries. Cancelling the transaction
    // walk at the first check still completes transaction 3 and its batches before the walk stops.
    // In both cases the partial file stays and nothing is opened.
    const Case cases[] = {
        {LogKind::Event, 2, {"--events", "5"},
         {"02/01/24 03:05 Event 5 Date/Time Changed", "02/01/24 02:28 Event 4 Power Fail"},
         {"ES", "ER 5", "ER 4"}},
        {LogKind::Transaction, 1, {"--transactions", "3", "--batches", "1"},
         {"02/01/24 01:51 Trans 3 Batches 1 Gross 2000,Driver 103 Carrier 7", "Batch 1 Premium Gross 2000 Net 1997"},
         {"TS", "TR 3", "TU 3", "TB 1 3", "TB 2 3", "TU 2 3"}},
    };
    for (const Case& c : cases) {
        LogBench bench("cancel", c.options);
        START_BENCH(bench);
        bench.fake.progress.cancelAtCheck = c.cancelAt;
        EXPECT_EQ(bench.retrieve(c.kind), LogOutcome::Cancelled);
        EXPECT_EQ(fileLines(bench.output), c.lines);
        EXPECT_EQ(bench.wire(), c.wire);
        EXPECT_EQ(bench.fake.progress.closeCount, 1);
        EXPECT_FALSE(bench.fake.progress.open);
        EXPECT_TRUE(bench.fake.shell.opened.empty());
        EXPECT_TRUE(bench.fake.prompt.shown.empty());
    }
}

TEST(LogRetrieval, NewestNumberZeroWritesNothing)
{
    struct Case {
        LogKind kind;
        std::vector<std::string> options;
        const char* command;
    };
    // In both cases the newest number is 0. Only the first command is sent, the outcome is still
    // Written, and an existing file is cut to zero length.
    const Case cases[] = {
        {LogKind::Event, {"--events", "0"}, "ES"},
        {LogKind::Transaction, {"--answer", "TS=TS 0"}, "TS"},
    };
    for (const Case& c : cases) {
        LogBench bench("zero", c.options);
        START_BENCH(bench);
        // A file left from before is emptied.
        ASSERT_TRUE(writeText(bench.output, "old contents\n"));
        EXPECT_EQ(bench.retrieve(c.kind), LogOutcome::Written);
        EXPECT_TRUE(std::filesystem::exists(bench.output));
        EXPECT_EQ(fileText(bench.output), "");
        EXPECT_EQ(bench.wire(), (Lines{c.command}));
        EXPECT_TRUE(bench.fake.prompt.shown.empty());
        EXPECT_EQ(bench.fake.progress.closeCount, 1);
    }
}

TEST(LogRetrieval, FirstCommandFailing)
{
    struct Case {
        LogKind kind;
        std::vector<std::string> options;
        int address;
        const char* message;
        Lines wire;
    };
    // Each failure before the file dialog gives NotStarted, one message, no dialog, no file and no
    // progress bar. With address 100 nothing reaches the simulator's log. In the other cases the
    // first command is sent and its response is refused. Unlike the explicit TS answer of 0 above,
    // --transactions 0 ends here.
    const Case cases[] = {
        {LogKind::Event, {}, 100, "Error in transmission of command - aborting", {}},
        {LogKind::Event, {"--reject", "ES=5"}, 1, "Error in response - aborting", {"ES"}},
        {LogKind::Audit, {"--reject-all", "0"}, 1, "Error in response - aborting", {"PS"}},
        {LogKind::Transaction, {"--transactions", "0"}, 1, "Error in response - aborting", {"TS"}},
    };
    for (const Case& c : cases) {
        LogBench bench("first", c.options);
        START_BENCH(bench);
        bench.protocol->setAddress(c.address);
        EXPECT_EQ(bench.retrieve(c.kind), LogOutcome::NotStarted);
        EXPECT_EQ(bench.fake.prompt.texts(), (Lines{c.message}));
        EXPECT_TRUE(bench.fake.files.saveRequests.empty());
        EXPECT_FALSE(std::filesystem::exists(bench.output));
        EXPECT_EQ(bench.fake.progress.createCount, 0);
        EXPECT_EQ(bench.wire(), c.wire);
    }
}

TEST(LogRetrieval, DialogCancelledTouchesNoFile)
{
    LogBench bench("nodialog", {});
    START_BENCH(bench);
    // A nullopt answer stands for a cancelled dialog. ES has already been sent, but no file is
    // touched and no progress bar is made.
    bench.fake.files.answers.clear();
    bench.fake.files.answers.push_back(std::nullopt);
    EXPECT_EQ(bench.retrieve(LogKind::Event), LogOutcome::NoFileChosen);
    EXPECT_EQ(bench.wire(), (Lines{"ES"}));
    EXPECT_EQ(bench.fake.progress.createCount, 0);
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

TEST(LogRetrieval, FileThatCannotBeCreatedIsReported)
{
    LogBench bench("nofile", {});
    START_BENCH(bench);
    // The folder does not exist, so creating the file fails. The message joins the path with the
    // system's error text.
    const std::string path = tempPath("missing-folder/log.txt");
    bench.fake.files.answers.clear();
    bench.fake.files.answers.push_back(path);
    EXPECT_EQ(bench.retrieve(LogKind::Event), LogOutcome::FileFailed);
    EXPECT_EQ(bench.fake.prompt.texts(), (Lines{"Unable to create file " + path + " - No such file or directory"}));
    EXPECT_EQ(bench.wire(), (Lines{"ES"}));
    EXPECT_EQ(bench.fake.progress.createCount, 0);
}

TEST(LogRetrieval, FileAnotherWriterHoldsIsLeftAlone)
{
    LogBench bench("locked", {});
    START_BENCH(bench);
    // Another descriptor holds an exclusive flock on the chosen file. Retrieval reports FileFailed
    // and the old contents survive, so the lock is detected before the file would be emptied.
    ASSERT_TRUE(writeText(bench.output, "being written\n"));
    const int fd = ::open(bench.output.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(bench.retrieve(LogKind::Event), LogOutcome::FileFailed);
    ::close(fd);
    EXPECT_EQ(bench.fake.prompt.texts(),
              (Lines{"Unable to create file " + bench.output + " - another program is writing it"}));
    EXPECT_EQ(fileText(bench.output), "being written\n");
}

TEST(LogRetrieval, FailedEntryAnswerWritesNothingAndTheWalkGoesOnToTheCount)
{
    // Answers stop after the third request: "ER 2" and "ER 1" time out.
    LogBench bench("timeout", {"--events", "3", "--drop-after", "2"});
    START_BENCH(bench);
    // A 300 ms read time-out keeps the timed-out requests short.
    bench.protocol->link().setReadTimeoutMs(300);
    // Two failed entries are fewer than three time-outs in a row, so the walk still counts down to
    // entry 1. It writes only entry 3 and ends as Incomplete, with a warning giving the count.
    EXPECT_EQ(bench.retrieve(LogKind::Event), LogOutcome::Incomplete);
    EXPECT_EQ(fileLines(bench.output), (Lines{"02/01/24 01:51 Event 3 Alarm Reset"}));
    EXPECT_EQ(bench.wire(), (Lines{"ES", "ER 3", "ER 2", "ER 1"}));
    EXPECT_EQ(bench.fake.prompt.texts(), (Lines{"2 of 3 log entries could not be read"}));
    EXPECT_EQ(bench.fake.prompt.shown[0].style, kMsgOk | kMsgIconWarning);
}

// Three time-outs in a row end the walk, wherever it is: between entries, or
// within the batches of one transaction.
struct LostCase {
    const char* name;
    LogKind kind;
    std::vector<std::string> options;
    Lines file;
    Lines wire;
};

class LostController : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostController, EndsTheWalkWithNotResponding)
{
    const LostCase& c = GetParam();
    LogBench bench(c.name, c.options);
    START_BENCH(bench);
    bench.protocol->link().setReadTimeoutMs(300);
    EXPECT_EQ(bench.retrieve(c.kind), LogOutcome::LinkLost);
    EXPECT_EQ(fileLines(bench.output), c.file);
    EXPECT_EQ(bench.wire(), c.wire);
    EXPECT_EQ(bench.fake.prompt.texts(), (Lines{"rackPilot.net not responding"}));
    EXPECT_EQ(bench.fake.prompt.shown[0].style, kMsgOk | kMsgIconError);
    EXPECT_EQ(bench.fake.shell.opened.size(), 0u) << "an incomplete log is not handed over";
}

// In the Events case, ER 9 is answered, then ER 8, 7 and 6 time out three in a row, and the walk
// ends. In the Batches case, the transaction line is written from the answers to TR 2 and TU 2,
// then TB 1 to 3 time out and the walk ends inside the transaction.
INSTANTIATE_TEST_SUITE_P(
    LogRetrieval, LostController,
    ::testing::Values(LostCase{"Events",
                               LogKind::Event,
                               {"--events", "9", "--drop-after", "2"},
                               {"02/01/24 05:33 Event 9 Alarm Reset"},
                               {"ES", "ER 9", "ER 8", "ER 7", "ER 6"}},
                      LostCase{"Batches",
                               LogKind::Transaction,
                               {"--transactions", "2", "--batches", "9", "--drop-after", "3"},
                               {"02/01/24 01:14 Trans 2 Batches 9 Gross 16750,Driver 102 Carrier 7"},
                               {"TS", "TR 2", "TU 2", "TB 1 2", "TB 2 2", "TB 3 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogRetrieval, EventLogOverThePseudoTerminal)
{
    // The same event walk over the serial link on the simulator's pseudo-terminal gives the same
    // file and wire as over TCP.
    LogBench bench("pty", {"--events", "2"}, test::kSimPty);
    START_BENCH(bench);
    EXPECT_EQ(bench.retrieve(LogKind::Event), LogOutcome::Written);
    EXPECT_EQ(fileLines(bench.output),
              (Lines{"02/01/24 01:14 Event 2 Program Mode Exited", "02/01/24 00:37 Event 1 Program Mode Entered"}));
    EXPECT_EQ(bench.wire(), (Lines{"ES", "ER 2", "ER 1"}));
}

TEST(LogRetrieval, DocumentCommandUsesItsLinkAndTitle)
{
    SimProcess sim;
    const std::string wireLog = tempPath("doc.wire");
    ASSERT_TRUE(sim.start({"--audits", "1", "--log", wireLog})) << sim.error();
    FakePlatform fake;
    const std::string output = tempPath("doc.txt");
    fake.files.answers.push_back(output);
    CrigTenderDoc document(fake.platform());
    document.NewDocument();
    document.setTitle("Rack7.ml");

    // Not online yet: the command is not available and nothing is sent.
    EXPECT_EQ(RetrieveLog(document, LogKind::Audit), LogOutcome::NotStarted);
    // Without a connection, nothing is sent and no save dialog is shown.
    EXPECT_TRUE(fake.files.saveRequests.empty());

    test::connectToSim(document.connection(), sim);
    // A read-only connection state is enough for retrieval to run.
    ASSERT_EQ(document.connection().CheckConnection(true), kStateReadOnly);
    EXPECT_EQ(RetrieveLog(document, LogKind::Audit), LogOutcome::Written);
    ASSERT_EQ(fake.files.saveRequests.size(), 1u);
    EXPECT_EQ(fake.files.saveRequests[0].defaultName, "Rack7-AuditLog.txt");
    EXPECT_EQ(fileLines(output), (Lines{"02/01/24 00:37 Change 1 SY 101 1 -> 0"}));
    const Lines wire = fileLines(wireLog);
    ASSERT_GE(wire.size(), 2u);
    // The wire log also holds the connection's own traffic, so only its last two commands are
    // compared.
    EXPECT_EQ((Lines{wire.end() - 2, wire.end()}), (Lines{"PS", "PR 1"}));
    std::remove(output.c_str());
    std::remove(wireLog.c_str());
}

} // namespace
} // namespace rt
