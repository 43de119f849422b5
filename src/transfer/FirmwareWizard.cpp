/*
 * Drives a firmware upgrade as one sequence behind a progress window. It fetches the release files
 * into the work folder, verifies the image, compares its revision with the controller's, asks for
 * the access code, prepares the controller and uploads the two files by FTP. Each step can return
 * early with a FirmwareOutcome, and runConfirmed closes the progress window whatever the outcome.
 * The preparation of the controller runs only while the connection reports it as answering;
 * otherwise the upload goes straight to the upgrade address. Every FTP session here is given an
 * event that is never set, so only time-outs end its waits.
 */
#include "transfer/FirmwareWizard.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "comm/CommStatus.h"
#include "comm/FirmwareRevision.h"
#include "comm/LinkAddress.h"
#include "transfer/CPingThread.h"
#include "transfer/FtpFetch.h"
#include "transfer/InternetErrors.h"
#include "transfer/LocalFile.h"
#include "transfer/ManualResetEvent.h"
#include "transfer/TransferFailure.h"
#include "transfer/WipeSecret.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kServerCaption = "rackPilot.net Upgrade Wizard";
constexpr const char* kImageName = "PILOT.BIN";
constexpr const char* kInfoName = "APPINFO.DAT";
constexpr const char* kServerFolder = "rackPilot";
constexpr const char* kControllerUser = "rigTender";
constexpr const char* kRamExecutiveCommand = "UF";
// Revisions are doubles. Installed 2.150 and offered 2.1505 differ by 0.0005, so they count as the
// same release.
constexpr double kRevisionTolerance = 0.001;
// The reboot wait lasts while fewer than three clock seconds have passed. Cancel is checked once
// per 50 ms slice.
constexpr std::time_t kRebootSeconds = 3;
constexpr int kWaitSliceMs = 50;

// Whatever the server said last, on one line.
std::string oneLine(const std::string& text)
{
    // Trailing spaces are trimmed so the reason shown in the error message has no blanks at its
    // end.
    std::string line = flattenLineBreaks(text);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace

FirmwareWizard::FirmwareWizard(const Platform& platform, Connection& connection, FirmwareSettings settings,
                               std::string workFolder)
    : m_platform(platform), m_connection(connection), m_settings(std::move(settings)),
      m_workFolder(std::move(workFolder))
{
}

FirmwareOutcome FirmwareWizard::run()
{
    // Any answer other than OK declines before the progress window is opened.
    if (m_platform.prompt.message(kEraseWarning, kTitle, kMsgOkCancel | kMsgIconWarning) != Answer::Ok)
        return FirmwareOutcome::Declined;
    return runConfirmed();
}

FirmwareOutcome FirmwareWizard::runConfirmed()
{
    m_platform.progress.create(kTitle, true);
    FirmwareOutcome outcome = FirmwareOutcome::Cancelled;
    // Cancelling at this first text skips every step but still reaches the close below.
    if (!cancelledAfter("Checking for new releases...")) {
        // The wait cursor is scoped to the steps, so it goes away before the progress window
        // closes.
        const WaitCursor wait(m_platform.prompt);
        outcome = steps();
    }
    m_platform.progress.close();
    return outcome;
}

bool FirmwareWizard::cancelledAfter(const char* text)
{
    m_platform.progress.setText(text);
    return m_platform.progress.checkCancelled();
}

std::string FirmwareWizard::localPath(const char* name) const
{
    return m_workFolder + "/" + name;
}

FirmwareOutcome FirmwareWizard::steps()
{
    // Only a cancel ends here. An unreachable server still returns true, and the wizard then works
    // with whatever files an earlier run left in the work folder.
    if (!fetchRelease())
        return FirmwareOutcome::Cancelled;
    // Checked after the fetch, which deletes the information file once the server is reached. The
    // extra cancel point below is offered only when the file was absent before verification.
    const bool hadInfo = std::filesystem::exists(localPath(kInfoName));
    const std::optional<VerifiedImage> image =
        verifyFirmwareImage(m_workFolder, m_platform.prompt, RevisionOfSignature);
    if (!image)
        return FirmwareOutcome::Stopped;
    if (!hadInfo && cancelledAfter("Image information processing complete..."))
        return FirmwareOutcome::Cancelled;
    if (!controllerAccepts(*image))
        return FirmwareOutcome::Stopped;
    std::optional<std::string> accessCode = m_platform.prompt.askAccessCode();
    if (!accessCode)
        return FirmwareOutcome::Cancelled;
    // The code is wiped after the remaining steps, whatever their outcome.
    const FirmwareOutcome outcome = stepsWithAccessCode(*accessCode);
    wipeSecret(*accessCode);
    return outcome;
}

FirmwareOutcome FirmwareWizard::stepsWithAccessCode(const std::string& accessCode)
{
    if (cancelledAfter("Preparing rackPilot.net for upgrade process..."))
        return FirmwareOutcome::Cancelled;
    // Without a controller that answers, it is taken to run its RAM executive already.
    if (m_connection.onlineState() >= kStateReadOnly) {
        if (!accessCodeWorks(accessCode) || !upgradeAddressIsFree())
            return FirmwareOutcome::Stopped;
        // A value means stop with that outcome. Nothing means go on to the upload.
        if (const std::optional<FirmwareOutcome> stop = loadRamExecutive())
            return *stop;
    }
    return sendImage(accessCode);
}

bool FirmwareWizard::fetchRelease()
{
    const SoftwareServerSettings& server = m_settings.server;
    // The web site is probed first, within the brief time-out. An empty host from contactableHost
    // is passed on as it is.
    if (!CPingThread::answers(contactableHost(server.webSiteHost), server.webSitePort, m_settings.briefTimeoutMs)) {
        m_platform.prompt.message(
            format("Error %lu: Unable to Unable to access host server to check for newer revisions",
                   static_cast<unsigned long>(kInternetCannotConnect)),
            kServerCaption, kMsgOk);
        // This returns true, not false: failing to reach the server does not stop the wizard.
        return true;
    }
    const ManualResetEvent neverCancelled;
    FtpSession session(neverCancelled);
    // The connect limit comes from the server settings; replies must arrive within the brief
    // time-out.
    session.setTimeouts(server.timeoutMs, m_settings.briefTimeoutMs);
    if (session.connect({contactableHost(server.host), server.port, server.user, server.password, false}) !=
        CURLE_OK) {
        m_platform.prompt.message("Unable to open FTP connection to server via Internet", kServerCaption, kMsgOk);
        return true;
    }
    // Removed before fetching, so that after a failed fetch no earlier information file remains.
    std::remove(localPath(kInfoName).c_str());
    if (cancelledAfter("Getting latest release information..."))
        return false;
    // The image is fetched only once the information file has arrived. A failed image fetch shows
    // a message, but the method still returns true and leaves verification to judge the files
    // present.
    if (session.changeFolder(kServerFolder) == CURLE_OK &&
        fetchToFile(session, kServerFolder, kInfoName, localPath(kInfoName)) == CURLE_OK) {
        m_platform.progress.setText("Image information retrieved, processing image data...");
        if (fetchToFile(session, kServerFolder, kImageName, localPath(kImageName)) != CURLE_OK)
            m_platform.prompt.message("Error retrieving file PILOT.BIN", kMsgOk);
    }
    session.close();
    return true;
}

bool FirmwareWizard::controllerAccepts(const VerifiedImage& image)
{
    // Read-only access is refused here, because the message asks for program-mode access.
    const int state = m_connection.CheckConnection(false);
    if (state == kStateReadOnly) {
        m_platform.prompt.message("Upgrade aborted... Program Mode access via communications is required.", kMsgOk);
        return false;
    }
    // Below online, the installed revision is not asked for and the image is accepted without a
    // comparison.
    if (state < kStateOnline)
        return true;
    const double installed = m_connection.deviceRevision();
    const double offered = image.revision;
    if (std::fabs(offered - installed) <= kRevisionTolerance) {
        m_platform.prompt.message(
            "Upgrade aborted... the latest firmware image available is already installed in the rackPilot.", kMsgOk);
        return false;
    }
    // An older image is a downgrade, for example offered 2.10 against installed 2.15. It goes on
    // only when the user answers OK.
    if (offered < installed) {
        return m_platform.prompt.message("WARNING... the existing firmware image is newer than the version you are "
                                         "attempting to download. Continue?",
                                         "rigTender Firmware Upgrade Wizard",
                                         kMsgOkCancel | kMsgIconWarning) == Answer::Ok;
    }
    return true;
}

bool FirmwareWizard::accessCodeWorks(const std::string& accessCode)
{
    const ManualResetEvent neverCancelled;
    FtpSession session(neverCancelled);
    session.setTimeouts(m_settings.server.timeoutMs, m_settings.briefTimeoutMs);
    // Logs in at the controller's current address with the fixed user and the typed code. The
    // session closes when it goes out of scope.
    const CURLcode code = session.connect({Ipv4Text(m_connection.ipAddress()),
                                           m_settings.controllerFtpPort, kControllerUser, accessCode, false});
    if (code == CURLE_OK)
        return true;
    // Only a wrong password gets its own message. Any other failure, time-outs included, gets the
    // general one.
    if (internetErrorNumber(code) == kInternetIncorrectPassword)
        m_platform.prompt.message("Invalid access code... aborting operation", "Error connecting to rackPilot.net",
                                  kMsgOk);
    else
        m_platform.prompt.message("Unable to establish FTP connection with rackPilot.net", kMsgOk);
    return false;
}

bool FirmwareWizard::upgradeAddressIsFree()
{
    // A controller that already sits at that address is the one answering there.
    if (Ipv4Text(m_connection.ipAddress()) == m_settings.upgradeHost)
        return true;
    // Silence on the web port within the brief time-out counts as a free address.
    if (!CPingThread::answers(contactableHost(m_settings.upgradeHost), m_settings.upgradeWebPort,
                              m_settings.briefTimeoutMs))
        return true;
    m_platform.prompt.message(formatMessage("The rackPilot default IP address (%1) is in use on the network. It must "
                                            "be free for the upgrade process.",
                                            {m_settings.upgradeHost}),
                              kMsgOk);
    return false;
}

std::optional<FirmwareOutcome> FirmwareWizard::loadRamExecutive()
{
    if (cancelledAfter("Preparing rackPilot.net for upgrade process..."))
        return FirmwareOutcome::Cancelled;
    CHostProtocol* protocol = m_connection.protocol();
    if (protocol == nullptr || !protocol->SendCommand(kRamExecutiveCommand))
        return std::nullopt;
    std::string answer;
    // Only an explicit rejection stops here. Any other reply lets the reboot wait begin.
    if (protocol->ReceiveResponse(answer) == kCommRejected) {
        protocol->ReportRejection({}, kMsgOk);
        m_platform.prompt.message("Error loading RAM executive - aborting.", kMsgOk);
        return FirmwareOutcome::Stopped;
    }
    m_platform.progress.setText("Allowing rackPilot.net to reboot into RAM executive; please wait...");
    const std::time_t start = m_platform.clock.now();
    // Waits without blocking: events are pumped in 50 ms slices and a cancel ends the wait at
    // once. Started at t=100, the loop runs until now() reaches 103.
    while (m_platform.clock.now() - start < kRebootSeconds) {
        if (m_platform.progress.checkCancelled())
            return FirmwareOutcome::Cancelled;
        m_platform.pump.pumpEvents(kWaitSliceMs);
    }
    return std::nullopt;
}

FirmwareOutcome FirmwareWizard::sendImage(const std::string& accessCode)
{
    const ManualResetEvent neverCancelled;
    FtpSession session(neverCancelled);
    // The long receive time-out covers the controller erasing its flash and taking the image.
    // Connecting keeps the server's limit.
    session.setTimeouts(m_settings.server.timeoutMs, m_settings.upgradeTimeoutMs);
    if (session.connect({contactableHost(m_settings.upgradeHost), m_settings.upgradePort, kControllerUser,
                         accessCode, false}) != CURLE_OK) {
        m_platform.prompt.message("Unable to establish connection with rackPilot.net", kMsgOk);
        return FirmwareOutcome::Stopped;
    }
    m_platform.progress.setText("Erasing existing application memory (flash)...");
    // A controller without an image has nothing to erase; the upload below tells.
    session.deleteFile(kImageName);
    m_platform.progress.setText("Initiating application image download...");
    // The information file goes first, and the image is sent only if that file arrived.
    bool sent = sendFile(session, kInfoName);
    if (sent) {
        m_platform.progress.setText("downloading image...");
        sent = sendFile(session, kImageName);
    }
    session.close();
    // The controller restarts either way: factory-initialised, or in its RAM executive.
    m_connection.GoOffline();
    // The outcome is UploadFailed rather than Stopped, because the delete above has already been
    // sent to the controller.
    if (!sent)
        return FirmwareOutcome::UploadFailed;
    m_platform.progress.setText("Allowing rackPilot.net to restart with new image...");
    m_platform.prompt.message("Transfer completed. The rackPilot will be factory initialized. ",
                              "Firmware Upgraded Successfully", kMsgOk);
    return FirmwareOutcome::Upgraded;
}

bool FirmwareWizard::sendFile(FtpSession& session, const char* name)
{
    const std::string path = localPath(name);
    std::string reason;
    LocalFile file;
    // A file that cannot be opened is reported with the same message as a failed transfer, naming
    // the local path.
    if (file.openForReading(path) != 0) {
        reason = formatMessage("Unable to open file %1", {path});
    } else {
        int readError = 0;
        // On each call the source hands the library up to `capacity` bytes of the local file. The
        // read's return value passes through unchanged.
        const FtpSession::Source source = [&file, &readError](char* buffer, std::size_t capacity) {
            return file.read(buffer, capacity, readError);
        };
        // Stored under the bare name in the server's initial folder, since an empty folder adds no
        // path.
        const CURLcode code = session.store({}, name, source);
        if (code == CURLE_OK)
            return true;
        // Only a refusal leaves the server's own explanation as its last reply.
        reason = internetErrorNumber(code) == kInternetExtendedError ? oneLine(session.lastResponse())
                                                                      : FtpSession::libraryText(code);
    }
    // The file name goes in the first line and the reason on its own second line.
    m_platform.prompt.message(formatMessage("Error sending %1 to rackPilot.net - the upgrade did not complete.\n%2",
                                            {name, reason}),
                              kServerCaption, kMsgOk | kMsgIconError);
    return false;
}

} // namespace rt
