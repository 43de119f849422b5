#include "config/LogRetrieval.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "comm/CommStatus.h"
#include "comm/LinkLossWatch.h"
#include "config/CrigTenderDoc.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";
constexpr const char* kExtension = ".txt";
constexpr const char* kTransmitFailed = "Error in transmission of command - aborting";
constexpr const char* kResponseFailed = "Error in response - aborting";
constexpr const char* kCannotCreate = "Unable to create file %1 - %2";
constexpr const char* kCannotWrite = "Error writing file %1 - %2";
constexpr const char* kFileLocked = "another program is writing it";
// The spreadsheet hand-over only happens for the program it was made for.
constexpr const char* kSpreadsheetProgram = "EXCEL.EXE";

// Where the entry text begins in an answer, after the echo of the command.
constexpr std::size_t kEntryStart = 7;
constexpr std::size_t kTransactionEntryStart = 14;
// Where the newest sequence number begins in an "ES"/"PS"/"TS" answer.
constexpr std::size_t kNewestStart = 3;

// Per kind: the traits, the command of one entry and the progress text (both
// followed by the sequence number).
struct LogTable {
    LogTraits traits;
    const char* entryCommand;
    const char* progressText;
};

constexpr std::array<LogTable, 3> kLogs = {{
    {{"ES", "-EventLog.txt", "Select file to store event log data", "Transferring Event Log entries..."},
     "ER ", "Reading event log entry "},
    {{"PS", "-AuditLog.txt", "Select file to store audit log data", "Transferring Audit Log entries..."},
     "PR ", "Reading Audit log entry "},
    {{"TS", "-TransLog.txt", "Select file to store transaction log data", "Transferring Transaction Log entries..."},
     "TR ", "Reading transaction log entry "},
}};

const LogTable& tableOf(LogKind kind) { return kLogs[static_cast<std::size_t>(kind)]; }

std::string progressText(LogKind kind, std::uint32_t number)
{
    return tableOf(kind).progressText + std::to_string(number);
}

std::string entryText(const std::string& answer, std::size_t start)
{
    return answer.size() > start ? answer.substr(start) : std::string();
}

// The decimal digits from the answer's 4th character; 0 when there are none.
// A number too large for 32 bits is read as the largest one: the controller
// rejects the entries it does not have, which ends the walk.
std::uint32_t newestNumber(const std::string& answer)
{
    std::uint64_t number = 0;
    for (std::size_t i = kNewestStart; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i) {
        number = number * 10 + static_cast<unsigned>(answer[i] - '0');
        if (number > UINT32_MAX)
            return UINT32_MAX;
    }
    return static_cast<std::uint32_t>(number);
}

enum class Reply { Accepted, Rejected, Failed, NotSent };

Reply ask(CHostProtocol& protocol, const std::string& command, std::string& answer, LinkLossWatch* watch = nullptr)
{
    const bool sent = protocol.SendCommand(command);
    answer.clear();
    const int status = sent ? protocol.ReceiveResponse(answer) : protocol.link().status();
    if (watch != nullptr)
        watch->note(status, protocol.link());
    if (!sent)
        return Reply::NotSent;
    switch (status) {
    case kCommOk: return Reply::Accepted;
    case kCommRejected: return Reply::Rejected;
    default: return Reply::Failed;
    }
}

// The log file: created or emptied, other writers kept out while it is written,
// and every write checked so that a full disk is not reported as success.
class LogFile {
public:
    LogFile() = default;
    ~LogFile() { close(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool create(const std::string& path)
    {
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return fail(std::strerror(errno));
        // Locked before it is emptied, so a file another writer holds keeps its contents.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
            return fail(errno == EWOULDBLOCK ? kFileLocked : std::strerror(errno));
        if (::ftruncate(m_fd, 0) != 0)
            return fail(std::strerror(errno));
        return true;
    }

    bool write(const std::string& text)
    {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t written = ::write(m_fd, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return fail(written < 0 ? std::strerror(errno) : "nothing could be written");
            done += static_cast<std::size_t>(written);
        }
        return true;
    }

    bool close()
    {
        if (m_fd < 0)
            return m_error.empty();
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 || fail(std::strerror(errno));
    }

    const std::string& error() const { return m_error; }

private:
    bool fail(const std::string& reason)
    {
        if (m_error.empty())
            m_error = reason;
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        return false;
    }

    int m_fd = -1;
    std::string m_error;
};

enum class WalkEnd { Done, Cancelled, WriteFailed, LinkLost };

} // namespace

// One walk from the newest entry to the oldest. An entry whose answer fails
// other than by rejection (time-out, garbled frame) writes nothing: the file
// only ever holds the controller's own entry texts, so whatever reads it is not
// misled by a line of ours, and the walk goes on with the next older entry. Such
// entries are counted for the summary; a link that is gone ends the walk.
class LogRetrieval::Walk {
public:
    Walk(Progress& progress, CHostProtocol& protocol, LogKind kind, LogFile& file)
        : m_progress(progress), m_protocol(protocol), m_kind(kind), m_file(file)
    {
    }

    WalkEnd run(std::uint32_t newest)
    {
        if (newest == 0)
            return WalkEnd::Done; // an empty log: counting down from 0 would never end
        return m_kind == LogKind::Transaction ? transactions(newest) : entries(newest);
    }

    unsigned visited() const { return m_visited; }
    unsigned failed() const { return m_failed; }

private:
    WalkEnd entries(std::uint32_t n)
    {
        for (;;) {
            std::string answer;
            const Reply reply = ask(tableOf(m_kind).entryCommand + std::to_string(n), answer);
            if (m_watch.lost())
                return WalkEnd::LinkLost;
            if (reply == Reply::NotSent || reply == Reply::Rejected)
                return WalkEnd::Done;
            if (reply == Reply::Accepted && !m_file.write(entryText(answer, kEntryStart) + "\n"))
                return WalkEnd::WriteFailed;
            count(reply == Reply::Failed);
            if (stepCancelled())
                return WalkEnd::Cancelled;
            m_progress.setText(progressText(m_kind, n - 1));
            if (n == 1)
                return WalkEnd::Done;
            --n;
        }
    }

    WalkEnd transactions(std::uint32_t n)
    {
        for (;;) {
            m_progress.setText(progressText(m_kind, n));
            std::string answer;
            const Reply reply = ask(tableOf(m_kind).entryCommand + std::to_string(n), answer);
            if (m_watch.lost())
                return WalkEnd::LinkLost;
            if (reply == Reply::NotSent || reply == Reply::Rejected)
                return WalkEnd::Done;
            m_entryFailed = reply == Reply::Failed;
            if (reply == Reply::Accepted) {
                if (const auto end = writeTransaction(n, entryText(answer, kTransactionEntryStart)))
                    return *end;
            }
            count(m_entryFailed);
            if (stepCancelled())
                return WalkEnd::Cancelled;
            if (--n == 0)
                return WalkEnd::Done;
        }
    }

    // The transaction line with its user data, one line per batch, then the
    // user data after the batch number that ended the batches. Nothing when
    // the walk goes on.
    std::optional<WalkEnd> writeTransaction(std::uint32_t n, std::string line)
    {
        std::string user;
        if (ask("TU " + std::to_string(n), user) == Reply::Accepted)
            line += "," + entryText(user, kTransactionEntryStart);
        if (m_watch.lost())
            return WalkEnd::LinkLost;
        if (!m_file.write(line + "\n"))
            return WalkEnd::WriteFailed;
        unsigned stopped = 1;
        for (; stopped <= kMaxBatches; ++stopped) {
            std::string batch;
            const Reply reply = ask(format("TB %u %u", stopped, n), batch);
            if (m_watch.lost())
                return WalkEnd::LinkLost;
            if (reply == Reply::NotSent || reply == Reply::Rejected)
                break;
            if (reply == Reply::Accepted && !m_file.write(entryText(batch, kTransactionEntryStart) + "\n"))
                return WalkEnd::WriteFailed;
        }
        std::string tail;
        const Reply reply = ask(format("TU %u %u", stopped, n), tail);
        if (m_watch.lost())
            return WalkEnd::LinkLost;
        if (reply == Reply::NotSent || reply == Reply::Rejected)
            return WalkEnd::Done;
        return std::nullopt;
    }

    // Asks, keeping track of the link and of the current entry's failures.
    Reply ask(const std::string& command, std::string& answer)
    {
        const Reply reply = rt::ask(m_protocol, command, answer, &m_watch);
        m_entryFailed = m_entryFailed || reply == Reply::Failed;
        return reply;
    }

    void count(bool failed)
    {
        ++m_visited;
        m_failed += failed ? 1 : 0;
        m_entryFailed = false;
    }

    bool stepCancelled()
    {
        m_progress.step();
        return m_progress.checkCancelled();
    }

    Progress& m_progress;
    CHostProtocol& m_protocol;
    LogKind m_kind;
    LogFile& m_file;
    LinkLossWatch m_watch;
    bool m_entryFailed = false;
    unsigned m_visited = 0;
    unsigned m_failed = 0;
};

const LogTraits& traitsOf(LogKind kind) { return tableOf(kind).traits; }

LogOutcome RetrieveLog(CrigTenderDoc& document, LogKind kind)
{
    CHostProtocol* protocol = document.connection().protocol();
    if (protocol == nullptr || document.onlineState() < kStateReadOnly)
        return LogOutcome::NotStarted;
    return LogRetrieval(document.platform(), *protocol, document.title()).RetrieveLog(kind);
}

LogRetrieval::LogRetrieval(const Platform& platform, CHostProtocol& protocol, std::string title)
    : m_platform(platform), m_protocol(protocol), m_title(std::move(title))
{
}

std::string LogRetrieval::DefaultFileName(const std::string& title, LogKind kind)
{
    const std::size_t dot = title.rfind('.');
    const std::string base = dot != std::string::npos && dot > 0 ? title.substr(0, dot) : title;
    return base + traitsOf(kind).suffix;
}

bool LogRetrieval::readNewestNumber(const LogTraits& traits, std::uint32_t& newest)
{
    std::string answer;
    switch (ask(m_protocol, traits.newestCommand, answer)) {
    case Reply::NotSent:
        m_platform.prompt.message(kTransmitFailed, {}, kMsgOk | kMsgIconError);
        return false;
    case Reply::Accepted:
        newest = newestNumber(answer);
        return true;
    default:
        m_platform.prompt.message(kResponseFailed, {}, kMsgOk | kMsgIconError);
        return false;
    }
}

LogOutcome LogRetrieval::RetrieveLog(LogKind kind)
{
    const LogTraits& traits = traitsOf(kind);
    std::uint32_t newest = 0;
    if (!readNewestNumber(traits, newest))
        return LogOutcome::NotStarted;

    const FileDialogRequest request{traits.dialogTitle, DefaultFileName(m_title, kind), kFilter, kExtension};
    const std::optional<std::string> path = m_platform.files.chooseSaveFile(request);
    if (!path)
        return LogOutcome::NoFileChosen;

    LogFile file;
    if (!file.create(*path)) {
        m_platform.prompt.message(formatMessage(kCannotCreate, {*path, file.error()}), {}, kMsgOk | kMsgIconError);
        return LogOutcome::FileFailed;
    }

    Progress& progress = m_platform.progress;
    progress.create(traits.caption, false);
    progress.setRange(0, kProgressRange, 1);
    progress.setText(progressText(kind, newest));

    Walk walk(progress, m_protocol, kind, file);
    const WalkEnd end = walk.run(newest);
    const bool closed = file.close();
    if (end == WalkEnd::Cancelled) {
        progress.close();
        return LogOutcome::Cancelled;
    }
    if (end == WalkEnd::WriteFailed || !closed) {
        progress.close();
        m_platform.prompt.message(formatMessage(kCannotWrite, {*path, file.error()}), {}, kMsgOk | kMsgIconError);
        return LogOutcome::FileFailed;
    }
    if (end == WalkEnd::LinkLost) {
        progress.close();
        m_platform.prompt.message(LinkLossWatch::kNotResponding, {}, kMsgOk | kMsgIconError);
        return LogOutcome::LinkLost;
    }
    if (walk.failed() > 0) {
        progress.close();
        m_platform.prompt.message(format("%u of %u log entries could not be read", walk.failed(), walk.visited()),
                                  {}, kMsgOk | kMsgIconWarning);
        return LogOutcome::Incomplete;
    }
    if (kind == LogKind::Transaction)
        handOver(*path);
    progress.close();
    return LogOutcome::Written;
}

void LogRetrieval::handOver(const std::string& path)
{
    const std::string program = m_platform.shell.findAssociatedProgram(kTemplateFile);
    if (program.find(kSpreadsheetProgram) == std::string::npos) {
        m_platform.shell.openDocument(path);
        return;
    }
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    m_platform.profile.setString(kTemplateSection, kTemplateValue, error ? path : full.string());
    m_platform.shell.openDocument(kTemplateFile);
}

} // namespace rt
