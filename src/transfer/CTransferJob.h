#pragma once
// A file transfer with the controller's FTP server that runs once on a thread of its
// own: connection attempts with retries, the transfer in 512-byte blocks, and a result
// text. It reports to its owner and updates its dialog only through the Poster.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Poster.h"
#include "transfer/FtpJobSettings.h"
#include "transfer/FtpSession.h"
#include "transfer/ManualResetEvent.h"
#include "transfer/TransferDialogModel.h"
#include "transfer/TransferFailure.h"
#include "transfer/TransferOwner.h"

namespace rt {

constexpr int kTransferBlockSize = 512;

class CTransferJob {
public:
    virtual ~CTransferJob();
    CTransferJob(const CTransferJob&) = delete;
    CTransferJob& operator=(const CTransferJob&) = delete;

    // Set before start(); the job's thread reads them while it runs.
    FtpJobSettings& settings() { return m_settings; }
    const FtpJobSettings& settings() const { return m_settings; }

    // Starts the thread; false when it could not be created.
    bool start();
    // The Cancel button, or the owner giving up.
    void cancel() { m_cancelEvent->set(); }
    // Sets the cancel event and waits without limit for the thread to let go of
    // everything; the owner deletes the job afterwards.
    void finish();
    bool waitFinished(int timeoutMs) const { return m_finishedEvent.waitFor(timeoutMs); }

    std::string resultText() const;
    bool failed() const;

    std::shared_ptr<TransferDialogModel> dialog() const { return m_dialog; }

protected:
    struct JobTexts {
        int animation;
        const char* cancelled; // after the quoted remote name
        const char* succeeded;
    };

    CTransferJob(Poster& poster, TransferOwner& owner, JobTexts texts, unsigned defaultTimeout);

    // The transfer itself, on the job's thread; no failure means done or cancelled.
    virtual TransferFailure transfer(FtpSession& session) = 0;
    virtual std::string successMessage() const;
    virtual void postDone(bool succeeded) = 0;

    // Connection attempts with the retry wait; false when the transfer must end, with
    // `failure` empty when it ends because of a cancel.
    bool connect(FtpSession& session, TransferFailure& failure);
    // Splits the remote path at its last "/" into m_remoteFolder and m_remoteName.
    // Returns whether the path ends in "/".
    bool splitRemotePath();
    TransferFailure refusal(const FtpSession& session, CURLcode code) const;
    // The failure of a retrieve or store: none when it went through or was cancelled.
    TransferFailure failureAfterOpening(const FtpSession& session, CURLcode code) const;
    bool cancelled() const { return m_cancelEvent->isSet(); }

    void postStatus(const char* word);
    void updateDialog(std::function<void(TransferDialogModel&)> change);
    void setLine1(const std::string& text);
    void setLine2(const std::string& text);
    void reportBlock(const std::string& name, long long count, long long expected);
    void closingConnection();

    template <typename Job, typename Notify>
    void postToOwner(Notify notify)
    {
        m_poster.post([link = m_link, notify] {
            if (link->job)
                notify(*link->owner, static_cast<Job&>(*link->job));
        });
    }

    FtpJobSettings m_settings;
    std::string m_remoteFolder;
    std::string m_remoteName;

private:
    // Lets posted calls find out that the owner already deleted the job.
    struct OwnerLink {
        CTransferJob* job;
        TransferOwner* owner;
    };

    void run();
    void setResult(std::string message, bool failed);
    FtpLogin login() const;

    Poster& m_poster;
    std::shared_ptr<OwnerLink> m_link;
    JobTexts m_texts;
    std::shared_ptr<ManualResetEvent> m_cancelEvent = std::make_shared<ManualResetEvent>();
    ManualResetEvent m_finishedEvent;
    std::shared_ptr<TransferDialogModel> m_dialog;
    std::thread m_thread;

    mutable std::mutex m_resultMutex;
    std::string m_message;
    bool m_failed = false;
};

} // namespace rt
