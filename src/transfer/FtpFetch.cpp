#include "transfer/FtpFetch.h"

#include <cstdio>

#include "transfer/LocalFile.h"

namespace rt {

CURLcode fetchToFile(FtpSession& session, const std::string& folder, const std::string& name,
                     const std::string& localPath)
{
    LocalFile local;
    if (local.createForWriting(localPath) != 0)
        return CURLE_WRITE_ERROR;
    const FtpSession::Sink sink = [&local](const char* data, std::size_t size) {
        return local.write(data, size) == 0;
    };
    CURLcode code = session.retrieve(folder, name, sink);
    if (local.close() != 0 && code == CURLE_OK)
        code = CURLE_WRITE_ERROR;
    // A half-fetched file would pass for a release on the next run.
    if (code != CURLE_OK)
        std::remove(localPath.c_str());
    return code;
}

} // namespace rt
