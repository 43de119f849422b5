/*
 * Downloads one file as a transfer job. transfer either creates a local folder chain, when the
 * local path ends in '/', or connects, changes to the remote folder and retrieves the file. The
 * file is written in whole blocks into a PendingFile that replaces the target only after success.
 * postDone passes the finished job to the owner's onDownloadDone, and successMessage reports a
 * created folder instead of a download.
 */
#include "transfer/CDownloadThread.h"

#include <string_view>

#include "transfer/LocalFile.h"
#include "util/PendingFile.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr int kDownloadAnimation = 159;
constexpr unsigned kDownloadTimeout = 3000;

// Only a trailing '/' makes the local path a folder to create.
bool namesFolder(const std::string& path)
{
    return !path.empty() && path.back() == '/';
}

} // namespace

CDownloadThread::CDownloadThread(Poster& poster, TransferOwner& owner)
    : CTransferJob(poster, owner, {kDownloadAnimation, "\" download cancelled.", "\" successfully downloaded."},
                   kDownloadTimeout)
{
}

CDownloadThread::~CDownloadThread()
{
    finish();
}

std::string CDownloadThread::successMessage() const
{
    if (m_folderCreated)
        return "\"" + m_settings.localPath + "\" folder successfully created.";
    return CTransferJob::successMessage();
}

void CDownloadThread::postDone(bool)
{
    postToOwner<CDownloadThread>([](TransferOwner& owner, CDownloadThread& job) { owner.onDownloadDone(job); });
}

TransferFailure CDownloadThread::transfer(FtpSession& session)
{
    const std::string remotePath = m_settings.remotePath;
    updateDialog([remotePath](TransferDialogModel& dialog) {
        dialog.setTitleBase("Receiving " + remotePath);
        dialog.setProgress(0);
        dialog.setLine2({});
    });
    // Folder creation needs no connection, so it returns before connecting.
    if (namesFolder(m_settings.localPath))
        return createLocalFolders();

    TransferFailure failure;
    if (!connect(session, failure))
        return failure;
    splitRemotePath();
    const CURLcode code = session.changeFolder(m_remoteFolder);
    if (code != CURLE_OK)
        return code == CURLE_ABORTED_BY_CALLBACK && cancelled() ? TransferFailure{} : refusal(session, code);
    return receive(session);
}

TransferFailure CDownloadThread::createLocalFolders()
{
    std::string failedFolder;
    if (const int error = createFolderChain(m_settings.localPath, failedFolder))
        return TransferFailure::ofFile(fileErrorCause(error), failedFolder);
    m_folderCreated = true;
    return {};
}

TransferFailure CDownloadThread::receive(FtpSession& session)
{
    const std::string& localPath = m_settings.localPath;
    setLine1(m_remoteName);
    setLine2("to: " + localPath);
    // The file arrives beside its target and replaces it only when complete: a
    // refused, broken or cancelled transfer leaves the previous file as it was.
    PendingFile local;
    if (local.open(localPath) != 0)
        return TransferFailure::ofText(format("Unable to create file %s", localPath.c_str()));
    setLine1(format("Opening %s", m_remoteName.c_str()));

    session.setBinary(m_settings.transferType != kTransferTypeAscii);
    const long long expected = m_settings.expectedSize;
    long long count = 0;
    bool started = false;
    std::string pending;
    TransferFailure fileFailure;
    auto begin = [&] {
        if (!started)
            postStatus("Downloading");
        started = true;
    };
    auto writeBlock = [&](std::string_view block) {
        if (const int error = local.write(block.data(), block.size())) {
            fileFailure = TransferFailure::ofFile(fileErrorCause(error), localPath);
            return false;
        }
        count += static_cast<long long>(block.size());
        reportBlock(m_remoteName, count, expected);
        return true;
    };
    // The library hands over pieces of any size; the file moves in whole blocks, so that
    // the dialog moves once a block and a cancel takes effect at the next block.
    const FtpSession::Sink sink = [&](const char* data, std::size_t size) {
        begin();
        pending.append(data, size);
        std::size_t used = 0;
        // With block size B, pieces totalling 2.5 B write two blocks and leave half a block
        // pending for the next piece or the end.
        while (pending.size() - used >= kTransferBlockSize) {
            // The cancel is checked before each block, so a cancel stops the writing at the next
            // block boundary.
            if (cancelled() || !writeBlock(std::string_view(pending).substr(used, kTransferBlockSize)))
                return false;
            used += kTransferBlockSize;
        }
        // The written bytes are erased once per piece rather than once per block.
        pending.erase(0, used);
        return true;
    };
    const CURLcode code = session.retrieve(m_remoteFolder, m_remoteName, sink);
    // Checked before the library's code, so the file error is reported rather than the code
    // retrieve returned after the sink gave false.
    if (fileFailure.failed())
        return fileFailure;
    if (code == CURLE_OK && !cancelled()) {
        // Called again so that an empty file still posts "Downloading".
        begin();
        // The last block is the short one, possibly empty.
        if (!writeBlock(pending))
            return fileFailure;
    }
    if (TransferFailure failure = failureAfterOpening(session, code); failure.failed())
        return failure;
    // Only here does the downloaded file replace the target; a failure leaves the previous file.
    if (const int error = local.commit())
        return TransferFailure::ofFile(fileErrorCause(error), localPath);
    closingConnection();
    return {};
}

} // namespace rt
