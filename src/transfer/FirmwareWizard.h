#pragma once
// "Upgrade Firmware...": fetches the newest firmware image from the maker's software
// server, checks it, switches the controller into its RAM executive with "UF" and sends
// it the image by FTP. Runs on the interface thread with the progress window; every
// question and every failure goes through the platform.
#include <optional>
#include <string>

#include "comm/Connection.h"
#include "platform/Platform.h"
#include "transfer/FirmwareImage.h"
#include "transfer/FirmwareSettings.h"
#include "transfer/FtpSession.h"

namespace rt {

enum class FirmwareOutcome {
    Declined,     // the first question was answered with Cancel
    Stopped,      // a check failed or the user said no; the controller was not changed
    Cancelled,    // the progress window was cancelled
    UploadFailed, // the controller took part of the upgrade only
    Upgraded,
};

class FirmwareWizard {
public:
    static constexpr const char* kTitle = "Firmware Upgrade Wizard";
    static constexpr const char* kEraseWarning =
        "This process will erase ALL nonvolatile memory in the rackPilot (configuration, reports, equations, "
        "etc.)... continue?";

    // `connection` is the active configuration document's; `workFolder` holds the local
    // "PILOT.BIN" and "APPINFO.DAT", which stay there for a later run.
    FirmwareWizard(const Platform& platform, Connection& connection, FirmwareSettings settings,
                   std::string workFolder);

    // Every step, from the question whether to erase the controller.
    FirmwareOutcome run();
    // Every step after that question, for a front end that asked it on a page of its own.
    FirmwareOutcome runConfirmed();

private:
    FirmwareOutcome steps();
    FirmwareOutcome stepsWithAccessCode(const std::string& accessCode);
    // Shows the text and reports whether the user has cancelled.
    bool cancelledAfter(const char* text);
    // False when the user cancelled.
    bool fetchRelease();
    bool controllerAccepts(const VerifiedImage& image);
    bool accessCodeWorks(const std::string& accessCode);
    bool upgradeAddressIsFree();
    // Nothing when the upgrade may go on.
    std::optional<FirmwareOutcome> loadRamExecutive();
    FirmwareOutcome sendImage(const std::string& accessCode);
    bool sendFile(FtpSession& session, const char* name);
    std::string localPath(const char* name) const;

    Platform m_platform;
    Connection& m_connection;
    FirmwareSettings m_settings;
    std::string m_workFolder;
};

} // namespace rt
