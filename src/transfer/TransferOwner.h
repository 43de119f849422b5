#pragma once
// The window that starts transfer jobs. It hears from them only through posted calls,
// on its own thread, and finishes and deletes each job after its done notice.
#include <string>

namespace rt {

class CTransferJob;
class CDownloadThread;
class CUploadThread;

class TransferOwner {
public:
    virtual ~TransferOwner() = default;
    // "Initializing", "Connecting", "Retrying", "Downloading"/"Uploading", "Finished".
    virtual void onTransferStatus(CTransferJob& job, const std::string& word) = 0;
    virtual void onDownloadDone(CDownloadThread& job) = 0;
    virtual void onUploadDone(CUploadThread& job, bool succeeded) = 0;
};

} // namespace rt
