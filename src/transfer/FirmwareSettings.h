#pragma once
// Where the firmware wizard and the update check reach out to: the maker's software
// server and web site, the anonymous log-in's password and the address a controller
// takes while its RAM executive runs. All of them live in the profile's section "Update";
// the defaults name hosts under the reserved ".invalid" domain, which never resolve.
#include <optional>
#include <string>

#include "comm/LinkAddress.h"
#include "platform/Profile.h"
#include "transfer/SoftwareServer.h"

namespace rt {

constexpr const char* kUpdateSection = "Update";

// The host to contact: empty for a name under ".invalid", so that not even a name
// look-up leaves the machine for it.
std::string contactableHost(const std::string& host);

struct FirmwareSettings {
    SoftwareServerSettings server;
    // The controller while its RAM executive runs (FTP), and the web port that tells
    // whether some other device already holds that address.
    std::string upgradeHost = "192.168.0.1";
    unsigned short upgradePort = 21;
    unsigned short upgradeWebPort = 80;
    // The controller's FTP server at its own address, where the access code is tried.
    unsigned short controllerFtpPort = 21;
    // Receive time-outs: short while asking the software server and the controller,
    // long while the controller erases its flash and takes the image.
    unsigned briefTimeoutMs = 500;
    unsigned upgradeTimeoutMs = 65335;
};

// The settings of section "Update", each falling back to its default.
FirmwareSettings readFirmwareSettings(const Profile& profile);

} // namespace rt
