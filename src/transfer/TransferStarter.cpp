/*
 * Runs the checks and prompts that come before an FTP job: the link must be TCP/IP, a read needs a
 * temporary file, and every job needs the access code the user types. launch then builds the job,
 * copies the defaults into its settings, fills in paths, host and password, and starts its thread
 * through the replaceable startThread. A bad link, a missing temporary file or a failed job start
 * shows a message. A declined access code or a failed prepare step ends quietly, and a read
 * removes its temporary file whenever no job comes back.
 */
#include "transfer/TransferStarter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include "comm/LinkAddress.h"
#include "transfer/WipeSecret.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr unsigned kCallerTimeoutMs = 3000;
constexpr int kCallerAttempts = 3;
constexpr int kCallerRetryDelaySeconds = 3;
constexpr int kReadExpectedSize = 0xffff;
constexpr const char* kControllerUser = "rigTender";

std::string defaultTemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    return folder && *folder ? folder : "/tmp";
}

} // namespace

TransferStarter::TransferStarter(const Platform& platform, TransferOwner& owner, std::string fileKind)
    : m_platform(platform), m_owner(owner), m_fileKind(std::move(fileKind)),
      m_temporaryFolder(defaultTemporaryFolder())
{
    // These are the defaults every job starts from; the owner may change them through jobDefaults
    // before starting a job.
    m_defaults.timeout = kCallerTimeoutMs;
    m_defaults.attempts = kCallerAttempts;
    m_defaults.retryDelay = kCallerRetryDelaySeconds;
    m_defaults.user = kControllerUser;
}

std::unique_ptr<CDownloadThread> TransferStarter::startRead(const ControllerLink& link, const std::string& remotePath)
{
    if (!linkIsUsable(link))
        return nullptr;
    std::string localPath = makeTemporaryFile();
    if (localPath.empty()) {
        m_platform.prompt.message("Cannot create temporary file", kMsgOk | kMsgIconWarning);
        return nullptr;
    }
    // The code is asked for only after the temporary file exists, so declining must remove that
    // file again.
    std::optional<std::string> code = m_platform.prompt.askAccessCode();
    if (!code) {
        std::remove(localPath.c_str());
        return nullptr;
    }
    constexpr const char* kOpening = "Opening FTP Connection to rackPilot ...";
    if (m_readCaption.empty()) {
        // The progress window stays up only while the job is built and its thread started; it
        // closes whatever launch returns.
        m_platform.progress.create(kOpening, false);
    } else {
        m_platform.progress.create(m_readCaption, false);
        m_platform.progress.setText(kOpening);
    }
    auto job = launch<CDownloadThread>(link, localPath, remotePath, std::move(*code),
                                       {"Unable to allocate new thread for read operation",
                                        "Unable to create thread for read operation"});
    m_platform.progress.close();
    if (!job)
        std::remove(localPath.c_str());
    return job;
}

std::unique_ptr<CUploadThread> TransferStarter::startSend(const ControllerLink& link, const std::string& localPath,
                                                          const std::string& remotePath)
{
    return startSend(link, localPath, remotePath, [] { return true; });
}

std::unique_ptr<CUploadThread> TransferStarter::startSend(const ControllerLink& link, const std::string& localPath,
                                                          const std::string& remotePath,
                                                          const std::function<bool()>& prepare)
{
    if (!linkIsUsable(link))
        return nullptr;
    std::optional<std::string> code = m_platform.prompt.askAccessCode();
    if (!code)
        return nullptr;
    // prepare runs only after the code is given, so declining the code never writes the local
    // file.
    if (!prepare()) {
        wipeSecret(*code);
        return nullptr;
    }
    return launch<CUploadThread>(link, localPath, remotePath, std::move(*code),
                                 {"Unable to allocate new thread for transfer", "Unable to create thread for transfer"});
}

void TransferStarter::showStatus(const std::string& word)
{
    m_platform.status.setStatusText(format("%s transfer status: %s", m_fileKind.c_str(), word.c_str()));
}

bool TransferStarter::linkIsUsable(const ControllerLink& link)
{
    if (link.tcpIp)
        return true;
    m_platform.prompt.message("Either an Ethernet or a SLIP connection is required for this function",
                              "Cannot perform requested operation", kMsgOk | kMsgIconWarning);
    return false;
}

std::string TransferStarter::makeTemporaryFile()
{
    std::string pattern = m_temporaryFolder + "/rtXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp replaces the six X's with a unique name and creates the file; only the name is kept,
    // and the empty file stays as the job's local path.
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return {};
    ::close(fd);
    return name.data();
}

template <typename Job>
std::unique_ptr<Job> TransferStarter::launch(const ControllerLink& link, std::string localPath,
                                             const std::string& remotePath, std::string accessCode,
                                             const JobWords& words)
{
    std::unique_ptr<Job> job;
    try {
        job = std::make_unique<Job>(m_platform.poster, m_owner);
    } catch (const std::bad_alloc&) {
        wipeSecret(accessCode);
        showError(words.allocationFailure);
        return nullptr;
    }
    FtpJobSettings& settings = job->settings();
    // The defaults are assigned first so that the fields set below override them; every other
    // field keeps its default.
    settings = m_defaults;
    // An upload takes its size from the local file when it runs.
    if constexpr (std::is_same_v<Job, CDownloadThread>)
        settings.expectedSize = kReadExpectedSize;
    settings.localPath = std::move(localPath);
    settings.remotePath = remotePath;
    settings.host = Ipv4Text(link.ipAddress);
    settings.password = accessCode;
    // The job keeps its own copy in settings.password, and the local copy goes to wipeSecret
    // straight after.
    wipeSecret(accessCode);
    if (!startThread(*job)) {
        showError(words.threadFailure);
        // Returning nullptr here destroys the job that was built, settings included.
        return nullptr;
    }
    return job;
}

void TransferStarter::showError(const char* text)
{
    m_platform.prompt.message(text, "Error", kMsgOk | kMsgIconError);
}

} // namespace rt
