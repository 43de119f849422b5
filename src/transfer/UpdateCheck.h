#pragma once
// "Check for Updates...": reads the newest program revision from the software server and
// offers to start the installer.
#include <functional>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "transfer/SoftwareServer.h"

namespace rt {

class UpdateCheck {
public:
    // `workFolder` holds the local "rev.txt"; `programRevision` is this program's.
    UpdateCheck(const Platform& platform, SoftwareServerSettings server, std::string workFolder,
                double programRevision);

    // `requestQuit` ends the application once the installer has been started.
    void run(const std::function<void()>& requestQuit);

    // The leading decimal number of up to the first 7 bytes of a revision file.
    static std::optional<double> readRevisionFile(const std::string& path);

private:
    void fetchRevisionFile(const std::string& localPath);
    void offerUpgrade(double serverRevision, const std::function<void()>& requestQuit);

    Platform m_platform;
    SoftwareServerSettings m_server;
    std::string m_workFolder;
    double m_programRevision;
};

} // namespace rt
