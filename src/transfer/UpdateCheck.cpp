/*
 * Runs the update check as three steps under one progress window. It fetches REV.TXT from the
 * rigTender folder of the software server into the work folder, then reads the leading number from
 * it. When that number is clearly newer than this program's revision, it offers to open the
 * installer address and quit. A failed connection or download shows a message, while a refused
 * folder change or an unreadable file ends without one.
 */
#include "transfer/UpdateCheck.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "transfer/FtpFetch.h"
#include "transfer/ManualResetEvent.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kWizardTitle = "Firmware Upgrade Wizard";
constexpr const char* kServerCaption = "rackPilot.net Upgrade Wizard";
constexpr double kRevisionTolerance = 0.001;
constexpr std::size_t kRevisionBytes = 7;

} // namespace

UpdateCheck::UpdateCheck(const Platform& platform, SoftwareServerSettings server, std::string workFolder,
                         double programRevision)
    : m_platform(platform), m_server(std::move(server)), m_workFolder(std::move(workFolder)),
      m_programRevision(programRevision)
{
}

void UpdateCheck::run(const std::function<void()>& requestQuit)
{
    m_platform.progress.create(kWizardTitle, true);
    const std::string localPath = m_workFolder + "/rev.txt";
    // The old copy is removed first, so a failed fetch cannot leave the previous run's revision to
    // be read.
    std::remove(localPath.c_str());
    fetchRevisionFile(localPath);
    // Without a revision from the server there is nothing to compare: saying that this is
    // the latest revision would be a guess.
    if (const std::optional<double> revision = readRevisionFile(localPath))
        offerUpgrade(*revision, requestQuit);
    m_platform.progress.close();
}

void UpdateCheck::fetchRevisionFile(const std::string& localPath)
{
    // Nothing ever sets this event, so the session cannot be cancelled through it.
    const ManualResetEvent neverCancelled;
    FtpSession session(neverCancelled);
    session.setTimeouts(m_server.timeoutMs);
    if (session.connect({m_server.host, m_server.port, m_server.user, m_server.password, false}) != CURLE_OK) {
        m_platform.prompt.message("Unable to open FTP connection to server via Internet", kServerCaption, kMsgOk);
        return;
    }
    m_platform.progress.setText("Getting latest release information...");
    m_platform.progress.checkCancelled();
    if (session.changeFolder("rigTender") != CURLE_OK)
        return;
    if (fetchToFile(session, "rigTender", "REV.TXT", localPath) == CURLE_OK)
        m_platform.progress.setText("Image information retrieved, processing image data...");
    else
        m_platform.prompt.message("Error retrieving revision information... aborting", kMsgOk);
}

void UpdateCheck::offerUpgrade(double serverRevision, const std::function<void()>& requestQuit)
{
    // Differences up to 0.001 count as equal, and an older server revision also lands here; server
    // 2.105 against program 2.1 gives 0.005 and offers the upgrade.
    if (serverRevision - m_programRevision <= kRevisionTolerance) {
        m_platform.prompt.message("You are currently running the latest revision of rigTender for rackPilot.net.",
                                  kMsgOk);
        return;
    }
    const std::string question =
        format("A newer revision of rigTender (revision %05.2f) is now available. Upgrade now?", serverRevision);
    if (m_platform.prompt.message(question, "rigTender for rackPilot.net Upgrade Wizard", kMsgOkCancel) != Answer::Ok)
        return;
    m_platform.shell.openDocument(m_server.installerAddress);
    if (requestQuit)
        requestQuit();
}

std::optional<double> UpdateCheck::readRevisionFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // The buffer is one byte longer and zeroed, so the bytes read always end in a terminator for
    // strtod.
    char bytes[kRevisionBytes + 1] = {};
    file.read(bytes, kRevisionBytes);
    if (file.gcount() < 1)
        return std::nullopt;
    // Text without a leading number parses as 0.0.
    return std::strtod(bytes, nullptr);
}

} // namespace rt
