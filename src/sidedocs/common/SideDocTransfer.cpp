/*
 * Runs a side document's send and read transfers through a TransferStarter. send checks the
 * document and link, picks a target and starts an upload whose image writeImage puts in a
 * PrivateFolder kept until onUploadDone. read starts a download that onDownloadDone finishes and
 * hands to convertReceived, which loads the image into the document. Both do nothing while busy()
 * holds; progress dialogs opened by writeImage or convertReceived close through endProgress.
 */
#include "sidedocs/common/SideDocTransfer.h"

#include <cstdio>
#include <new>

#include "sidedocs/common/SideDocConvert.h"
#include "util/AtomicFile.h"

namespace rt {

namespace {

constexpr const char* kSendingImage = "Downloading image to rackPilot.net...";
constexpr const char* kNoMemory = "Unable to allocate sufficient memory for this operation!";
constexpr const char* kNoPrivateFolder = "Cannot create temporary file";

ControllerLink linkOrNone(const SideDocTransfer::LinkSource& source)
{
    // Without a source, or when it yields no link, a default ControllerLink goes to linkIsUsable.
    std::optional<ControllerLink> link = source ? source() : std::nullopt;
    return link.value_or(ControllerLink{});
}

} // namespace

SideDocTransfer::SideDocTransfer(const Platform& platform, SideDocument& document)
    : m_platform(platform), m_document(document), m_kind(document.kind()),
      m_starter(platform, *this, std::string(m_kind.fileWord))
{
    m_starter.setReadCaption(std::string(m_kind.readCaption));
}

SideDocTransfer::~SideDocTransfer()
{
    // A job still running must let go of its files before they go.
    if (m_download)
        TransferStarter::finish(m_download);
    if (m_upload)
        TransferStarter::finish(m_upload);
}

std::optional<std::size_t> SideDocTransfer::chooseTarget(const TargetChooser& chooser) const
{
    // A lone target is taken without asking the chooser.
    if (m_kind.targets.size() == 1)
        return 0;
    std::optional<std::size_t> chosen = chooser ? chooser(m_kind.targets) : std::nullopt;
    // An index past the targets is treated like a cancelled choice.
    if (chosen && *chosen >= m_kind.targets.size())
        return std::nullopt;
    return chosen;
}

bool SideDocTransfer::send(const LinkSource& linkSource, const TargetChooser& chooser)
{
    if (busy())
        return false;
    if (const std::string refusal = m_document.sendRefusal(); !refusal.empty()) {
        m_platform.prompt.message(refusal);
        return false;
    }
    const ControllerLink link = linkOrNone(linkSource);
    if (!m_starter.linkIsUsable(link))
        return false;
    const std::optional<std::size_t> chosen = chooseTarget(chooser);
    if (!chosen)
        return false;
    const SideDocTarget& target = m_kind.targets[*chosen];
    // A fresh folder per send keeps the image apart from the user's files; if the start fails, the
    // folder and its contents go when `folder` leaves scope.
    auto folder = std::make_unique<PrivateFolder>(m_privateBase);
    if (!folder->isMade()) {
        m_platform.prompt.message(kNoPrivateFolder, kMsgOk | kMsgIconWarning);
        return false;
    }
    const std::string localPath = folder->file(std::string(target.fileName));
    m_upload = m_starter.startSend(link, localPath, std::string(target.remotePath),
                                   [&] { return writeImage(target, localPath); });
    // writeImage opens the progress dialog when called; it is closed once startSend returns,
    // started or not.
    endProgress();
    if (!m_upload)
        return false;
    // Kept until onUploadDone, so the image file exists while the upload reads it.
    m_sendFolder = std::move(folder);
    return true;
}

bool SideDocTransfer::writeImage(const SideDocTarget& target, const std::string& localPath)
{
    m_platform.progress.create(std::string(m_kind.sendCaption), false);
    m_platform.progress.setText(std::string(m_kind.sendText));
    m_progressOpen = true;
    ImageResult image = m_document.makeImage(target, m_platform.progress);
    // Only a refusal is announced here; any other status that is not Made fails without a message.
    if (image.status == ImageResult::Status::Refused)
        m_platform.prompt.message(image.message);
    if (image.status != ImageResult::Status::Made)
        return false;
    std::string error;
    if (!writeFileAtomically(localPath, image.bytes, &error)) {
        m_platform.prompt.message(error, kMsgOk | kMsgIconError);
        return false;
    }
    m_platform.progress.setText(kSendingImage);
    return true;
}

bool SideDocTransfer::read(const LinkSource& linkSource, const TargetChooser& chooser)
{
    if (busy())
        return false;
    const std::optional<std::size_t> chosen = chooseTarget(chooser);
    if (!chosen)
        return false;
    m_download = m_starter.startRead(linkOrNone(linkSource), std::string(m_kind.targets[*chosen].remotePath));
    return m_download != nullptr;
}

void SideDocTransfer::onTransferStatus(CTransferJob&, const std::string& word)
{
    m_starter.showStatus(word);
}

void SideDocTransfer::onDownloadDone(CDownloadThread&)
{
    // Copied before finish, which is handed the job the path comes from.
    const std::string localPath = m_download->settings().localPath;
    const JobOutcome outcome = TransferStarter::finish(m_download);
    bool converted = false;
    if (outcome.failed) {
        // A failed download's file is deleted before the error is shown.
        std::remove(localPath.c_str());
        m_platform.prompt.message(outcome.message, std::string(m_kind.readErrorCaption), kMsgOk);
    } else {
        converted = convertReceived(localPath);
    }
    if (onReadFinished)
        onReadFinished(converted);
}

void SideDocTransfer::onUploadDone(CUploadThread&, bool succeeded)
{
    const JobOutcome outcome = TransferStarter::finish(m_upload);
    // Dropping the folder deletes the sent image.
    m_sendFolder.reset();
    if (outcome.failed)
        m_platform.prompt.message(outcome.message, std::string(m_kind.sendErrorCaption), kMsgOk);
    else
        m_platform.prompt.message(std::string(m_kind.sendComplete));
    if (onSendFinished)
        onSendFinished(succeeded && !outcome.failed);
}

bool SideDocTransfer::convertReceived(const std::string& path)
{
    m_platform.progress.create(std::string(m_kind.readCaption), false);
    m_platform.progress.setText(std::string(m_kind.processingText));
    m_progressOpen = true;
    // nullopt means taken; an empty string means cancelled and shows nothing; any other text is
    // shown. Only nullopt gives true.
    const std::optional<std::string> failure =
        m_platform.progress.checkCancelled() ? std::optional<std::string>(std::string()) : takeReceived(path);
    // The received file is deleted in every case.
    std::remove(path.c_str());
    if (failure && !failure->empty())
        m_platform.prompt.message(*failure);
    endProgress();
    return !failure;
}

std::optional<std::string> SideDocTransfer::takeReceived(const std::string& path)
{
    std::vector<std::uint8_t> image;
    try {
        // Reserving the largest image up front turns a lack of memory into a message; readAtMost
        // needs no more than this.
        image.reserve(maxImageBytes(m_kind));
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    }
    if (!SideDocConvert::readAtMost(path, maxImageBytes(m_kind), image))
        return std::string(m_kind.openFailure);
    std::string failure = m_document.takeImage(image, m_platform.progress);
    if (failure.empty()) {
        for (const std::string& warning : m_document.takeReadWarnings())
            m_platform.prompt.message(warning, kMsgOk | kMsgIconWarning);
        return std::nullopt;
    }
    return failure;
}

void SideDocTransfer::endProgress()
{
    // The flag keeps a dialog that was never opened from being closed.
    if (m_progressOpen)
        m_platform.progress.close();
    m_progressOpen = false;
}

} // namespace rt
