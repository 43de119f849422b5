/*
 * Uploads one local file to the controller, or creates a remote folder when the remote path ends
 * in "/". transfer resets the dialog, splits the remote path and connects through the base class.
 * It then either makes the folder, or changes into it and hands the library a source that reads
 * the local file block by block. m_expectedSizeUsed is written on the job's thread and read by the
 * owner after the job has finished.
 */
#include "transfer/CUploadThread.h"

#include <algorithm>

#include "transfer/LocalFile.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr int kUploadAnimation = 161;
constexpr unsigned kUploadTimeout = 0;

} // namespace

// The texts follow the quoted remote name, as in: "a.txt" upload cancelled.
CUploadThread::CUploadThread(Poster& poster, TransferOwner& owner)
    : CTransferJob(poster, owner, {kUploadAnimation, "\" upload cancelled.", "\" successfully uploaded."},
                   kUploadTimeout)
{
}

CUploadThread::~CUploadThread()
{
    // Ends the thread while the overrides it calls still exist; the base destructor's own finish
    // then finds nothing to join.
    finish();
}

void CUploadThread::postDone(bool succeeded)
{
    postToOwner<CUploadThread>(
        [succeeded](TransferOwner& owner, CUploadThread& job) { owner.onUploadDone(job, succeeded); });
}

TransferFailure CUploadThread::transfer(FtpSession& session)
{
    const std::string localPath = m_settings.localPath;
    updateDialog([localPath](TransferDialogModel& dialog) {
        dialog.setTitleBase("Sending " + localPath);
        dialog.setProgress(0);
        dialog.setLine2({});
    });
    // The split happens before connecting, so the remote name is already set when connection
    // messages and failures need it.
    const bool folderOnly = splitRemotePath();
    TransferFailure failure;
    if (!connect(session, failure))
        return failure;
    if (folderOnly)
        return createRemoteFolder(session);
    const CURLcode code = session.changeFolder(m_remoteFolder);
    if (code != CURLE_OK)
        return code == CURLE_ABORTED_BY_CALLBACK && cancelled() ? TransferFailure{} : refusal(session, code);
    return send(session);
}

TransferFailure CUploadThread::createRemoteFolder(FtpSession& session)
{
    const CURLcode code = session.makeFolder(m_remoteFolder);
    if (code != CURLE_OK)
        return code == CURLE_ABORTED_BY_CALLBACK && cancelled() ? TransferFailure{} : refusal(session, code);
    m_expectedSizeUsed = -1;
    closingConnection();
    return {};
}

TransferFailure CUploadThread::send(FtpSession& session)
{
    const std::string& localPath = m_settings.localPath;
    setLine1(localPath);
    setLine2("to: " + m_remoteName);
    LocalFile local;
    // A nonzero return means the local file could not be opened, and no remote file is created.
    if (local.openForReading(localPath) != 0)
        return TransferFailure::ofText(format("Unable to open file %s", localPath.c_str()));
    setLine1(format("Opening %s", m_remoteName.c_str()));

    const long long expected = local.length();
    m_expectedSizeUsed = expected;
    long long count = 0;
    bool started = false;
    bool ended = false;
    TransferFailure fileFailure;
    // One block per call: the library asks again until it is given nothing, which ends
    // the remote file cleanly also when the user cancels.
    const FtpSession::Source source = [&](char* buffer, std::size_t capacity) -> long {
        if (!started)
            postStatus("Uploading");
        started = true;
        // A short block marks the end. A 1300-byte file goes 512, 512, 276, then 0. A 1024-byte
        // file goes 512, 512, then a read of 0, which also returns 0.
        if (ended || cancelled())
            return 0;
        int error = 0;
        const long got = local.read(buffer, std::min<std::size_t>(capacity, kTransferBlockSize), error);
        if (got < 0) {
            fileFailure = TransferFailure::ofFile(fileErrorCause(error), localPath);
            // A negative return makes the library stop the store. fileFailure is checked before
            // the library's code, so the local read error is what gets reported.
            return -1;
        }
        count += got;
        reportBlock(localPath, count, expected);
        ended = got < kTransferBlockSize;
        return got;
    };
    const CURLcode code = session.store(m_remoteFolder, m_remoteName, source);
    if (fileFailure.failed())
        return fileFailure;
    if (TransferFailure failure = failureAfterOpening(session, code); failure.failed())
        return failure;
    local.close();
    closingConnection();
    return {};
}

} // namespace rt
