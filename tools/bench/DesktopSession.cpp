/*
 * Drives a running desktop program against a controller simulator and prints one tab-separated
 * line per measurement to standard output: "timed", "stall" and a final "memory" line. connect
 * must succeed before run, because every operation uses the configuration frame that connect
 * stores. run performs the operations in a fixed order. Each one is bracketed by StallWatch begin
 * and finish, which measure the longest event-loop gap. timeBesideRaw also passes the byte range
 * that the run added to the simulator log to a replay tool. The counts m_kindsOpen and
 * m_kindsNotBuilt grow in runMacro and sideDocuments, and reportMemory, called last, prints them.
 */
#include "DesktopSession.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTextCursor>
#include <QTreeView>
#include <cstdio>

#include "LargeDocuments.h"
#include "ScreenRecorder.h"
#include "StallWatch.h"
#include "config/CrigTenderDoc.h"
#include "config/LogRetrieval.h"
#include "transfer/CDownloadThread.h"
#include "transfer/CUploadThread.h"
#include "ui/config/CConfigFrame.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/terminal/CEmulatorFrame.h"
#include "ui/terminal/CEmulatorView.h"
#include "ui/terminal/TerminalUi.h"
#include "ui/transfer/CTransferDialog.h"

namespace rt::bench {
namespace {

// Thirty seconds for the document's first contact with the controller. Two minutes for each later
// wait and for the replay process.
constexpr int kContactTimeoutMs = 30000;
constexpr int kOperationTimeoutMs = 120000;
// Each side document is shown at this size before sorting and scrolling, so scroll ranges come
// from the same window each time.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
constexpr char kMacroName[] = "BENCH";
// A second's DELAY, then a wait until the simulator raises AU (scripts/bench
// starts it with AU set from a later EQ answer on), then one more command.
constexpr char kMacroText[] = "DELAY 1\r\nWAITFOR AU\r\nEQ\r\n";
// The terminal status-bar text that runMacro waits for.
constexpr char kMacroComplete[] = "Macro complete";
constexpr char kFtpUser[] = "rigTender";
constexpr char kFtpFolder[] = "CONFIG/";
constexpr char kUploadName[] = "BENCH-UP.BIN";
// 1 << 20 = 1048576 bytes, given to the transfer as its expected size.
constexpr int kFtpBytes = 1 << 20;

// The log walk's file goes to the scratch folder, and nothing is opened afterwards.
class ScratchFiles : public FileChooser {
public:
    explicit ScratchFiles(std::string path) : m_path(std::move(path)) {}
    // Every save request is answered with the scratch path and every open request is declined, so
    // the log walk writes there and opens nothing.
    std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return m_path; }
    std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return std::nullopt; }

private:
    std::string m_path;
};

class QuietShell : public Shell {
public:
    // Reports success without opening or running anything.
    bool openDocument(const std::string&) override { return true; }
    std::string findAssociatedProgram(const std::string&) override { return {}; }
    int runCommand(const std::string&) override { return 0; }
};

class TransferEnd : public TransferOwner {
public:
    void onTransferStatus(CTransferJob&, const std::string&) override {}
    // A download counts as succeeded when the job reports no failure; an upload passes its own
    // flag.
    void onDownloadDone(CDownloadThread& job) override { end(!job.failed()); }
    void onUploadDone(CUploadThread&, bool succeeded) override { end(succeeded); }

    bool done = false;
    bool succeeded = false;

private:
    void end(bool ok)
    {
        done = true;
        succeeded = ok;
    }
};

qint64 sizeOf(const QString& path)
{
    return QFileInfo(path).size();
}

// The scroll area of a window with the most to scroll through.
QAbstractScrollArea* mainScrollArea(QWidget* window)
{
    // Keeps the area with the largest vertical scroll maximum; on ties the first one found stays.
    // Returns null when the window has no scroll area.
    QAbstractScrollArea* found = nullptr;
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
        if (found == nullptr || area->verticalScrollBar()->maximum() > found->verticalScrollBar()->maximum())
            found = area;
    }
    return found;
}

// Page by page from the top to the bottom, each page painted before the next.
bool scrollThrough(QAbstractScrollArea& area)
{
    QScrollBar* bar = area.verticalScrollBar();
    // The step is at least 1, so a zero page step still advances. Each value is capped at the
    // maximum, and the loop returns only after the maximum is shown. Example: range 0–250, page
    // 100: values 0, 100, 200, then 300 shown as 250, and the loop returns.
    for (int value = bar->minimum();; value += std::max(1, bar->pageStep())) {
        bar->setValue(std::min(value, bar->maximum()));
        // Lets each page paint before the next one, so the stall watch sees the paint cost.
        QApplication::processEvents();
        if (value >= bar->maximum())
            return true;
    }
}

// Sorting where the window offers it: each column, both ways.
bool sortColumns(QAbstractScrollArea& area)
{
    auto* table = qobject_cast<QTableView*>(&area);
    auto* tree = qobject_cast<QTreeView*>(&area);
    // Anything that is neither a table nor a tree gives a null model, and then no column is
    // sorted. The function returns true either way.
    const QAbstractItemModel* model = table != nullptr ? table->model() : tree != nullptr ? tree->model() : nullptr;
    for (int column = 0; model != nullptr && column < model->columnCount(); ++column) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            if (table != nullptr)
                table->sortByColumn(column, order);
            else
                tree->sortByColumn(column, order);
            QApplication::processEvents();
        }
    }
    return true;
}

bool offersSorting(const QAbstractScrollArea& area)
{
    const auto* table = qobject_cast<const QTableView*>(&area);
    const auto* tree = qobject_cast<const QTreeView*>(&area);
    return (table != nullptr && table->isSortingEnabled()) || (tree != nullptr && tree->isSortingEnabled());
}

void printStall(const std::string& name, const char* result, const QString& where = {})
{
    // Fields are the operation name, the gap in milliseconds or a word such as "failed", and where
    // the gap ended. Flushing makes each line reach a reading pipe at once.
    std::printf("stall\t%s\t%s\t%s\n", name.c_str(), result, qPrintable(where));
    std::fflush(stdout);
}

// Where the longest gap ended, for a look with a profiler.
QString gapPlace(const StallWatch& watch)
{
    // For example "ended 1234 ms into 5000 ms"; both numbers are rounded to whole milliseconds.
    return QStringLiteral("ended %1 ms into %2 ms")
        .arg(watch.maxGapEndMs(), 0, 'f', 0)
        .arg(watch.elapsedSeconds() * 1000, 0, 'f', 0);
}

} // namespace

DesktopSession::DesktopSession(ui::RigTenderApp& app, ui::QtPlatform& qt, StallWatch& watch,
                               const SessionOptions& options)
    : m_app(app), m_qt(qt), m_watch(watch), m_options(options)
{
}

bool DesktopSession::connect()
{
    // Fails when the active frame is not a configuration frame, which leaves m_frame null.
    m_frame = qobject_cast<ui::CConfigFrame*>(m_app.activeFrame());
    if (m_frame == nullptr)
        return false;
    const CrigTenderDoc& document = m_frame->document();
    // Waits until the first contact attempt has been made, then succeeds for any state at or above
    // read-only. States are compared by their order.
    screens::waitUntil([&document] { return document.onlineState() != kStateNotTried; }, kContactTimeoutMs);
    return document.onlineState() >= kStateReadOnly;
}

bool DesktopSession::run()
{
    // Each later step is written as call && ok, so every operation still runs after an earlier one
    // failed.
    bool ok = timeBesideRaw("Read All", [this] { return readAll(); });
    ok = timeBesideRaw("Dump All", [this] { return dumpAll(); }) && ok;
    ok = timeBesideRaw("transaction log walk", [this] { return walkTransactionLog(); }) && ok;
    ok = watchStall("macro with DELAY and WAITFOR", [this] { return runMacro(); }) && ok;
    ok = watchStall("FTP download of 1 MB", [this] { return transferFile(false); }) && ok;
    ok = watchStall("FTP upload of 1 MB", [this] { return transferFile(true); }) && ok;
    ok = sideDocuments() && ok;
    reportMemory();
    return ok;
}

bool DesktopSession::timeBesideRaw(const char* name, const std::function<bool()>& operation)
{
    double longestGap = 0;
    QString where;
    bool ok = true;
    // Repeats until m_options.repeats runs are done or one fails. With zero repeats nothing runs,
    // and a 0.0 stall line is printed with success.
    for (int run = 0; run < m_options.repeats && ok; ++run) {
        // The simulator log size before and after the operation marks the bytes this run added;
        // those bytes are what the replay tool is given.
        const qint64 from = sizeOf(m_options.simLog);
        m_watch.begin();
        ok = operation();
        const double desktop = m_watch.finishedSeconds();
        if (m_watch.maxGapMs() > longestGap) {
            longestGap = m_watch.maxGapMs();
            where = gapPlace(m_watch);
        }
        const qint64 to = sizeOf(m_options.simLog);

        QProcess replay;
        replay.start(m_options.replayTool,
                     {m_options.link, m_options.simLog, QString::number(from), QString::number(to)});
        // The replay output is split on single spaces and must give exactly six words. Word 5,
        // trimmed, and word 1 are printed beside the desktop time. A timeout or a nonzero exit
        // leaves no words.
        const QStringList words = replay.waitForFinished(kOperationTimeoutMs) && replay.exitCode() == 0
                                      ? QString::fromLatin1(replay.readAllStandardOutput()).split(QLatin1Char(' '))
                                      : QStringList();
        ok = ok && words.size() == 6;
        if (!ok) {
            std::fprintf(stderr, "rigtender-bench: %s: %s\n", name, replay.readAllStandardError().constData());
            break;
        }
        std::printf("timed\t%s\t%.6f\t%s\t%s\n", name, desktop, qPrintable(words[5].trimmed()), qPrintable(words[1]));
        std::fflush(stdout);
    }
    // One stall line per name: the longest gap over all runs and where it ended, or "failed".
    printStall(name, ok ? qPrintable(QString::number(longestGap, 'f', 1)) : "failed", where);
    return ok;
}

bool DesktopSession::watchStall(const std::string& name, const std::function<bool()>& operation)
{
    m_watch.begin();
    const bool ok = operation();
    const double gap = m_watch.maxGapMs();
    printStall(name, ok ? qPrintable(QString::number(gap, 'f', 1)) : "failed", gapPlace(m_watch));
    return ok;
}

bool DesktopSession::readAll()
{
    m_frame->readAll();
    // Success means the document is still at least read-only online after the operation.
    return m_frame->document().onlineState() >= kStateReadOnly;
}

bool DesktopSession::dumpAll()
{
    m_frame->dumpAll();
    return m_frame->document().onlineState() >= kStateReadOnly;
}

bool DesktopSession::walkTransactionLog()
{
    // Without a protocol on the connection there is nothing to walk.
    CHostProtocol* protocol = m_frame->document().connection().protocol();
    if (protocol == nullptr)
        return false;
    ScratchFiles files((m_options.folder + QStringLiteral("/bench-TransLog.txt")).toStdString());
    QuietShell shell;
    // Uses the program's platform pieces but swaps in ScratchFiles and QuietShell. Aggregate
    // initialisation fills Platform by position, so this order must match its members.
    const Platform platform{m_qt.prompt, m_qt.progress, files,    m_qt.profile, shell,
                            m_qt.status, m_qt.clock,    m_qt.pump, m_qt.poster};
    LogRetrieval retrieval(platform, *protocol, m_frame->document().title());
    // Only a written log counts as success.
    return retrieval.RetrieveLog(LogKind::Transaction) == LogOutcome::Written;
}

bool DesktopSession::runMacro()
{
    QFile macro(m_options.folder + QLatin1Char('/') + QLatin1String(kMacroName) + QStringLiteral(".MAC"));
    // The macro is written to the bench folder, which main made current, so that PLAY in the
    // terminal finds it.
    if (!macro.open(QIODevice::WriteOnly) || macro.write(kMacroText) < 0)
        return false;
    macro.close();
    m_frame->action(ui::CConfigFrame::kCmdTerminal)->trigger();
    // Triggering the action opens the terminal for this frame. A null here means no terminal frame
    // was found.
    ui::CEmulatorFrame* terminal = ui::TerminalUi::of(m_app).frameFor(*m_frame);
    if (terminal == nullptr)
        return false;
    QPlainTextEdit* entry = terminal->view()->entryBox();
    entry->setPlainText(QStringLiteral("PLAY ") + QLatin1String(kMacroName));
    entry->moveCursor(QTextCursor::End);
    // Sends Return to the entry box, the same way a typed Enter submits "PLAY BENCH".
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(entry, &enter);
    const QString complete = QLatin1String(kMacroComplete);
    // The terminal is counted as open even if the wait below times out.
    ++m_kindsOpen;
    return screens::waitUntil([terminal, &complete] { return terminal->statusBar()->currentMessage() == complete; },
                        kOperationTimeoutMs);
}

bool DesktopSession::transferFile(bool upload)
{
    TransferEnd end;
    std::unique_ptr<CTransferJob> job;
    if (upload)
        job = std::make_unique<CUploadThread>(m_qt.poster, end);
    else
        job = std::make_unique<CDownloadThread>(m_qt.poster, end);
    FtpJobSettings& settings = job->settings();
    settings.host = "127.0.0.1";
    settings.port = static_cast<unsigned short>(m_options.ftpPort);
    settings.user = kFtpUser;
    settings.password = m_options.ftpPassword.toStdString();
    settings.remotePath = std::string(kFtpFolder) + (upload ? kUploadName : m_options.ftpFile.toStdString());
    // Both directions use the same local path, folder/ftp-file. run performs the download before
    // the upload.
    settings.localPath = (m_options.folder + QLatin1Char('/') + m_options.ftpFile).toStdString();
    settings.expectedSize = kFtpBytes;
    ui::CTransferDialog::attach(job->dialog());
    if (!job->start())
        return false;
    const bool ended = screens::waitUntil([&end] { return end.done; }, kOperationTimeoutMs);
    // finish is called whether or not the job ended within the time limit. Success needs both the
    // end and the job's own result.
    job->finish();
    return ended && end.succeeded;
}

bool DesktopSession::sideDocuments()
{
    bool ok = true;
    const Platform platform = m_qt.platform();
    for (const DocumentKind& kind : documentKinds()) {
        // Document kinds read from the controller are skipped here.
        if (kind.readFromController)
            continue; // the session's own document
        const std::string name = kind.name;
        // A kind with no maker gets three "not built yet" lines and is added to the
        // comma-separated list that reportMemory prints.
        if (!kind.make) {
            for (const char* step : {"open ", "sort ", "scroll "})
                printStall(step + name, "not built yet");
            m_kindsNotBuilt += (m_kindsNotBuilt.empty() ? "" : ", ") + name;
            continue;
        }
        const QString path = m_options.folder + QStringLiteral("/Largest") + QLatin1String(kind.extension);
        const LargeDocument document = kind.make(platform, kind.largest);
        // The document is saved as folder/Largest plus its extension, then opened under the stall
        // watch. If either step fails, the result is marked failed and the next kind is tried.
        if (!document.save(path.toStdString()) || !watchStall("open " + name, [&] { return m_app.openFile(path); })) {
            ok = false;
            continue;
        }
        ++m_kindsOpen;
        QWidget* window = m_app.activeFrame();
        window->resize(kWindowWidth, kWindowHeight);
        QApplication::processEvents();
        QAbstractScrollArea* area = mainScrollArea(window);
        // The sort result does not change ok; only the open and scroll steps do.
        if (area != nullptr && offersSorting(*area))
            watchStall("sort " + name, [area] { return sortColumns(*area); });
        else
            printStall("sort " + name, "not offered");
        // A window with no scroll area makes the result false, and in that case no scroll line is
        // printed.
        ok = area != nullptr && watchStall("scroll " + name, [area] { return scrollThrough(*area); }) && ok;
    }
    return ok;
}

void DesktopSession::reportMemory()
{
    // Stays 0 if the status file cannot be read or has no VmHWM line, the peak resident size in
    // kB.
    long peakKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                peakKb = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    // The configuration document is open from the start.
    std::printf("memory\t%ld\t%d\t%s\n", peakKb, m_kindsOpen + 1, m_kindsNotBuilt.c_str());
    std::fflush(stdout);
}

} // namespace rt::bench
