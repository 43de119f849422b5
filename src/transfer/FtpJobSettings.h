#pragma once
// What the owner of a transfer job sets before starting it.
#include <string>

namespace rt {

constexpr unsigned kTransferTypeAscii = 1;
constexpr unsigned kTransferTypeBinary = 2;

struct FtpJobSettings {
    unsigned transferType = kTransferTypeBinary;
    // A download to a path ending in "/" creates that local folder chain instead.
    std::string localPath;
    // Folder, "/", file name. An upload to a path ending in "/" creates that remote folder.
    std::string remotePath;
    std::string password; // wiped when the job goes
    std::string user;
    std::string host; // dotted IPv4 address of the controller
    int attempts = 1;
    int retryDelay = 10; // seconds between connection attempts
    unsigned short port = 21;
    bool passive = false;
    unsigned timeout = 3000; // ms for connecting, sending and receiving; 0 keeps the library's
    int expectedSize = 0;    // bytes, for the percentage; 0 shows 0 % throughout
};

} // namespace rt
