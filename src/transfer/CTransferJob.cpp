/*
 * Runs one transfer on a thread of its own. start launches run, which opens an FtpSession tied to
 * the shared cancel event. It then calls the derived transfer, stores the result text under a
 * mutex, posts the done notice, closes the dialog and sets the finished event. Owner notices and
 * dialog changes go only through the Poster. The shared OwnerLink lets calls still queued after
 * deletion skip the owner. Settings must be filled before start, and finish must end the thread
 * before the job is deleted.
 */
#include "transfer/CTransferJob.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "transfer/InternetErrors.h"
#include "transfer/WipeSecret.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr std::size_t kMaxLibraryText = 1024;
constexpr std::size_t kMaxRefusalText = 255;
// This cap keeps retryDelay * 1000 milliseconds within int when the wait is started: 2147483 s *
// 1000 still fits.
constexpr int kMaxRetryDelaySeconds = INT_MAX / 1000;

} // namespace

// Members initialise in declaration order, and m_cancelEvent is declared before m_dialog.
// Reordering them would hand the dialog an empty pointer.
CTransferJob::CTransferJob(Poster& poster, TransferOwner& owner, JobTexts texts, unsigned defaultTimeout)
    : m_poster(poster),
      m_link(std::make_shared<OwnerLink>(OwnerLink{this, &owner})),
      m_texts(texts),
      m_dialog(std::make_shared<TransferDialogModel>(m_cancelEvent))
{
    m_settings.timeout = defaultTimeout;
}

CTransferJob::~CTransferJob()
{
    // By now the derived part is already destroyed, so derived destructors call finish first
    // (CUploadThread does), because the thread calls their overrides.
    finish();
    // Calls posted earlier still hold the link. With job null, postToOwner's check skips the owner
    // instead of touching a deleted job.
    m_link->job = nullptr;
    wipeSecret(m_settings.password);
}

bool CTransferJob::start()
{
    if (m_thread.joinable())
        return false;
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void CTransferJob::finish()
{
    cancel();
    if (!m_thread.joinable())
        return;
    m_finishedEvent.wait();
    m_thread.join();
}

std::string CTransferJob::resultText() const
{
    std::lock_guard lock(m_resultMutex);
    return m_message;
}

bool CTransferJob::failed() const
{
    std::lock_guard lock(m_resultMutex);
    return m_failed;
}

void CTransferJob::setResult(std::string message, bool failed)
{
    std::lock_guard lock(m_resultMutex);
    m_message = std::move(message);
    m_failed = failed;
}

// With the upload texts, remote name "a.txt" gives: "a.txt" successfully uploaded.
std::string CTransferJob::successMessage() const
{
    return "\"" + m_remoteName + m_texts.succeeded;
}

void CTransferJob::run()
{
    // The full path stands in as the name until transfer splits it, so an early cancel still names
    // the file.
    m_remoteName = m_settings.remotePath;
    // A cancel before the thread ran opens no session and no dialog. The result is the cancelled
    // text, not a failure.
    if (cancelled()) {
        setResult("\"" + m_remoteName + m_texts.cancelled, false);
        postDone(false);
        m_finishedEvent.set();
        return;
    }
    postStatus("Initializing");
    updateDialog([animation = m_texts.animation](TransferDialogModel& dialog) { dialog.open(animation); });
    {
        // The inner scope destroys the session before the dialog closes and the finished event is
        // set, so finish returns only after the connection is gone.
        FtpSession session(*m_cancelEvent);
        TransferFailure failure;
        if (session.isValid()) {
            session.setTimeouts(m_settings.timeout);
            failure = transfer(session);
        } else {
            failure = TransferFailure::ofInternet(kInternetInternalError, {});
        }
        std::string message = transferFailureMessage(failure);
        // An empty failure text means no failure. A cancel then outranks success, and postDone
        // reports success only when there was neither a failure nor a cancel.
        const bool failed = !message.empty();
        const bool wasCancelled = cancelled();
        if (!failed)
            message = wasCancelled ? "\"" + m_remoteName + m_texts.cancelled : successMessage();
        setResult(std::move(message), failed);
        postDone(!failed && !wasCancelled);
    }
    updateDialog([](TransferDialogModel& dialog) { dialog.close(); });
    m_finishedEvent.set();
}

FtpLogin CTransferJob::login() const
{
    return FtpLogin{m_settings.host, m_settings.port, m_settings.user, m_settings.password, m_settings.passive};
}

bool CTransferJob::connect(FtpSession& session, TransferFailure& failure)
{
    postStatus("Connecting");
    // Fewer than one attempt would leave the job without a connection to work on.
    const int attempts = std::max(1, m_settings.attempts);
    const int retryDelay = std::clamp(m_settings.retryDelay, 0, kMaxRetryDelaySeconds);
    const char* host = m_settings.host.c_str();
    // With attempts 3, failures on attempts 1 and 2 each wait retryDelay seconds. A failure on
    // attempt 3 ends with the library's text.
    for (int attempt = 1;; ++attempt) {
        setLine1(format("Connecting to %s (Attempt %d of %d)", host, attempt, attempts));
        const CURLcode code = session.connect(login());
        if (code == CURLE_OK)
            return true;
        // An abort counts as a cancel only when the cancel event is set; otherwise it is handled
        // like any other connection error.
        if (code == CURLE_ABORTED_BY_CALLBACK && cancelled()) {
            failure = {};
            return false;
        }
        const std::string text = FtpSession::libraryText(code).substr(0, kMaxLibraryText);
        // A refused password stays refused: trying again only delays the message.
        if (attempt >= attempts || internetErrorNumber(code) == kInternetIncorrectPassword) {
            failure = TransferFailure::ofText(text);
            return false;
        }
        setLine1(format("Failed to connect to %s (Attempt %d of %d)", host, attempt, attempts));
        const std::string waitText = format("Retrying after %d seconds...", retryDelay);
        setLine2(waitText);
        // When the wait ends with the cancel event set, the job ends with the waiting text as its
        // failure instead of trying again.
        if (m_cancelEvent->waitFor(retryDelay * 1000)) {
            failure = TransferFailure::ofText(waitText);
            return false;
        }
        postStatus("Retrying");
        setLine2({});
    }
}

// "/a/b.txt" gives folder "/a", name "b.txt" and false. "/a/b/" gives folder "/a/b", name "/a/b/"
// and true. "x" gives an empty folder and name "x".
bool CTransferJob::splitRemotePath()
{
    const std::string& path = m_settings.remotePath;
    const std::size_t slash = path.rfind('/');
    m_remoteFolder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const bool endsInSlash = slash != std::string::npos && slash + 1 == path.size();
    m_remoteName = slash == std::string::npos || endsInSlash ? path : path.substr(slash + 1);
    return endsInSlash;
}

TransferFailure CTransferJob::refusal(const FtpSession& session, CURLcode code) const
{
    // Line breaks are stripped and the reply is capped at 255 characters so it fits as one
    // message.
    std::string text = stripLineBreaks(session.lastResponse()).substr(0, kMaxRefusalText);
    // Without a reply of the server's the failure would read as a success.
    if (text.empty())
        text = FtpSession::libraryText(code);
    return TransferFailure::ofText(text);
}

TransferFailure CTransferJob::failureAfterOpening(const FtpSession& session, CURLcode code) const
{
    // A write error also counts as a cancel when the event is set, as long as it happens after the
    // cancel.
    if (code == CURLE_OK || ((code == CURLE_ABORTED_BY_CALLBACK || code == CURLE_WRITE_ERROR) && cancelled()))
        return {};
    // When the remote file never opened, the message names the file instead of giving the
    // library's code.
    if (!session.transferOpened())
        return TransferFailure::ofText(format("Unable to open remote file %s", m_remoteName.c_str()));
    const int number = internetErrorNumber(code);
    // Only the extended-error number carries the server's last reply with it.
    return TransferFailure::ofInternet(number, number == kInternetExtendedError ? session.lastResponse() : "");
}

void CTransferJob::postStatus(const char* word)
{
    postToOwner<CTransferJob>(
        [text = std::string(word)](TransferOwner& owner, CTransferJob& job) { owner.onTransferStatus(job, text); });
}

void CTransferJob::updateDialog(std::function<void(TransferDialogModel&)> change)
{
    // The posted call holds its own shared pointer, so the dialog model outlives a job deleted
    // before the call runs.
    m_poster.post([dialog = m_dialog, change = std::move(change)] { change(*dialog); });
}

void CTransferJob::setLine1(const std::string& text)
{
    updateDialog([text](TransferDialogModel& dialog) { dialog.setLine1(text); });
}

void CTransferJob::setLine2(const std::string& text)
{
    updateDialog([text](TransferDialogModel& dialog) { dialog.setLine2(text); });
}

void CTransferJob::reportBlock(const std::string& name, long long count, long long expected)
{
    const std::string line = format("%s (%lld of %lld  bytes transferred)", name.c_str(), count, expected);
    // 512 of 2048 bytes gives 25. 1536 of 1024 gives 150, which becomes 50. An expected size of 0
    // or less gives 0.
    long long percent = expected > 0 ? count * 100 / expected : 0;
    // The dialog wraps anything beyond 100 through 0; doing it here keeps it in range.
    if (percent > 100)
        percent %= 100;
    updateDialog([line, percent](TransferDialogModel& dialog) {
        dialog.setLine1(line);
        dialog.setProgress(static_cast<int>(percent));
    });
}

void CTransferJob::closingConnection()
{
    setLine1(format("Closing connection to %s", m_settings.host.c_str()));
    postStatus("Finished");
}

} // namespace rt
