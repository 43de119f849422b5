#pragma once
// Copies one remote file from the controller to a local file, or creates a local folder
// chain when the local path ends in "/".
#include <atomic>

#include "transfer/CTransferJob.h"

namespace rt {

class CDownloadThread final : public CTransferJob {
public:
    CDownloadThread(Poster& poster, TransferOwner& owner);
    ~CDownloadThread() override;

    // Read once the job has finished.
    bool folderCreated() const { return m_folderCreated; }

private:
    TransferFailure transfer(FtpSession& session) override;
    std::string successMessage() const override;
    void postDone(bool succeeded) override;

    TransferFailure createLocalFolders();
    TransferFailure receive(FtpSession& session);

    std::atomic<bool> m_folderCreated{false};
};

} // namespace rt
