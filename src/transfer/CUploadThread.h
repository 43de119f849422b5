#pragma once
// Copies one local file to a remote file on the controller, or creates a remote folder
// when the remote path ends in "/".
#include "transfer/CTransferJob.h"

namespace rt {

class CUploadThread final : public CTransferJob {
public:
    CUploadThread(Poster& poster, TransferOwner& owner);
    ~CUploadThread() override;

    // The size the percentage was taken from: the local file's length, or -1 after a
    // folder creation. Read once the job has finished.
    long long expectedSizeUsed() const { return m_expectedSizeUsed; }

private:
    TransferFailure transfer(FtpSession& session) override;
    void postDone(bool succeeded) override;

    TransferFailure createRemoteFolder(FtpSession& session);
    TransferFailure send(FtpSession& session);

    std::atomic<long long> m_expectedSizeUsed{0};
};

} // namespace rt
