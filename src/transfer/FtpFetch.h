#pragma once
// Fetches one file of an open FTP session into a local file, overwriting it; what the
// wizard and the update check do on the interface thread.
#include <string>

#include "transfer/FtpSession.h"

namespace rt {

// CURLE_OK when the whole file arrived. A failed fetch leaves no local file behind.
CURLcode fetchToFile(FtpSession& session, const std::string& folder, const std::string& name,
                     const std::string& localPath);

} // namespace rt
