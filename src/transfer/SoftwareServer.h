#pragma once
// Where the maker publishes releases: the software server (anonymous FTP), the web site
// that the start-up probe tries, and the installer's address. All of it is configuration;
// nothing here points anywhere by default.
#include <string>

namespace rt {

struct SoftwareServerSettings {
    std::string host;
    unsigned short port = 21;
    std::string user = "anonymous";
    std::string password; // the maker's e-mail address, as anonymous servers ask
    std::string installerAddress;
    std::string webSiteHost;
    unsigned short webSitePort = 80;
    unsigned timeoutMs = 3000;
};

} // namespace rt
