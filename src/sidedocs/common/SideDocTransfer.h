#pragma once
// The read and send flows that every side document shares: the choice of the
// controller's file, the TCP/IP check, the access code, the image written in a
// private folder and uploaded, or the file downloaded into a temporary file and
// converted into the document when the job is done. It owns the jobs and hears
// their notices; the front end learns the outcome through the two callbacks.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "sidedocs/common/PrivateFolder.h"
#include "sidedocs/common/SideDocument.h"
#include "transfer/TransferStarter.h"

namespace rt {

class SideDocTransfer final : public TransferOwner {
public:
    // The link of the configuration document chosen for the transfer; nothing when
    // none is open (refused as a link that is not TCP/IP).
    using LinkSource = std::function<std::optional<ControllerLink>()>;
    // Picks one of the kind's files (the "Select Report Type" dialog); nothing when
    // cancelled. Asked only when the kind has more than one.
    using TargetChooser = std::function<std::optional<std::size_t>(std::span<const SideDocTarget>)>;

    SideDocTransfer(const Platform& platform, SideDocument& document);
    ~SideDocTransfer() override;

    // Job settings, temporary folder: for the front end's options and the tests.
    TransferStarter& starter() { return m_starter; }
    // Where the private folders for sent images are made (the temporary folder by default).
    void setPrivateBase(std::string base) { m_privateBase = std::move(base); }

    // Whether a job started; when not, the user was told why (or cancelled).
    bool send(const LinkSource& link, const TargetChooser& chooseTarget);
    // Reads into the document, which the caller has just made new and empty.
    bool read(const LinkSource& link, const TargetChooser& chooseTarget);
    bool busy() const { return m_download || m_upload; }

    // After a read's done notice: true when the document now holds the image (refresh
    // it, activate its frame, mark it modified), false when the caller closes it.
    std::function<void(bool converted)> onReadFinished;
    std::function<void(bool succeeded)> onSendFinished;

    void onTransferStatus(CTransferJob& job, const std::string& word) override;
    void onDownloadDone(CDownloadThread& job) override;
    void onUploadDone(CUploadThread& job, bool succeeded) override;

    // The biggest image a read takes in, unless the kind says otherwise.
    static constexpr std::size_t kMaxImageBytes = 65000;
    static std::size_t maxImageBytes(const SideDocKind& kind)
    {
        return kind.maxImageBytes != 0 ? kind.maxImageBytes : kMaxImageBytes;
    }

private:
    std::optional<std::size_t> chooseTarget(const TargetChooser& chooser) const;
    bool writeImage(const SideDocTarget& target, const std::string& localPath);
    bool convertReceived(const std::string& path);
    // Nothing when the document took the file, else the message (empty: cancelled).
    std::optional<std::string> takeReceived(const std::string& path);
    void endProgress();

    Platform m_platform;
    SideDocument& m_document;
    const SideDocKind& m_kind;
    TransferStarter m_starter;
    std::string m_privateBase;
    std::unique_ptr<PrivateFolder> m_sendFolder;
    std::unique_ptr<CDownloadThread> m_download;
    std::unique_ptr<CUploadThread> m_upload;
    bool m_progressOpen = false;
};

} // namespace rt
