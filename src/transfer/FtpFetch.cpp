#include "transfer/FtpFetch.h"

#include "util/PendingFile.h"

namespace rt {

CURLcode fetchToFile(FtpSession& session, const std::string& folder, const std::string& name,
                     const std::string& localPath)
{
    // A half-fetched file would pass for a release on the next run, and a failed
    // fetch must not take the previous one away: it replaces the file only when whole.
    PendingFile local;
    if (local.open(localPath) != 0)
        return CURLE_WRITE_ERROR;
    const FtpSession::Sink sink = [&local](const char* data, std::size_t size) {
        return local.write(data, size) == 0;
    };
    CURLcode code = session.retrieve(folder, name, sink);
    if (code == CURLE_OK && local.commit() != 0)
        code = CURLE_WRITE_ERROR;
    return code;
}

} // namespace rt
