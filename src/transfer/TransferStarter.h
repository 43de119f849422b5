#pragma once
// The owner's side of a transfer: the checks and questions before a job starts, the
// status line while it runs and the finish after its done notice. Every side-document
// view goes through it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "transfer/CDownloadThread.h"
#include "transfer/CUploadThread.h"

namespace rt {

// How the active configuration document reaches its controller.
struct ControllerLink {
    bool tcpIp = false;         // only a TCP/IP link has an FTP server behind it
    std::uint32_t ipAddress = 0; // most significant byte first
};

// The result of a finished job (not the configuration transfer's TransferOutcome).
struct JobOutcome {
    std::string message;
    bool failed = false;
};

class TransferStarter {
public:
    // `fileKind` names the file in the status line ("%s transfer status: %s").
    TransferStarter(const Platform& platform, TransferOwner& owner, std::string fileKind);

    // What every job starts from: time-out, attempts, retry delay, user, port.
    FtpJobSettings& jobDefaults() { return m_defaults; }
    // Where temporary files for reads are made.
    void setTemporaryFolder(std::string folder) { m_temporaryFolder = std::move(folder); }
    // A side document's read shows its own caption ("Reading Report...") with the
    // opening text inside; without one the opening text is the caption.
    void setReadCaption(std::string caption) { m_readCaption = std::move(caption); }

    // Starts reading `remotePath` into a fresh temporary file (the job's local path);
    // nothing when the command ended, after telling the user why where there is a reason.
    std::unique_ptr<CDownloadThread> startRead(const ControllerLink& link, const std::string& remotePath);
    std::unique_ptr<CUploadThread> startSend(const ControllerLink& link, const std::string& localPath,
                                             const std::string& remotePath);
    // As above, with `prepare` run after the access code and before the job starts
    // (it writes the local file); nothing starts when it returns false.
    std::unique_ptr<CUploadThread> startSend(const ControllerLink& link, const std::string& localPath,
                                             const std::string& remotePath, const std::function<bool()>& prepare);

    // Whether the link has an FTP server behind it; tells the user when not.
    bool linkIsUsable(const ControllerLink& link);

    // For the owner's status notice handler.
    void showStatus(const std::string& word);

    // For the owner's done notice handler: takes the result, finishes and deletes the job.
    template <typename Job>
    static JobOutcome finish(std::unique_ptr<Job>& job)
    {
        JobOutcome outcome{job->resultText(), job->failed()};
        job->finish();
        job.reset();
        return outcome;
    }

    // Starts a job's thread; replaceable so that a failing thread start can be shown.
    std::function<bool(CTransferJob&)> startThread = [](CTransferJob& job) { return job.start(); };

private:
    struct JobWords {
        const char* allocationFailure;
        const char* threadFailure;
    };

    std::string makeTemporaryFile();
    template <typename Job>
    std::unique_ptr<Job> launch(const ControllerLink& link, std::string localPath, const std::string& remotePath,
                                std::string accessCode, const JobWords& words);
    void showError(const char* text);

    Platform m_platform;
    TransferOwner& m_owner;
    std::string m_fileKind;
    FtpJobSettings m_defaults;
    std::string m_temporaryFolder;
    std::string m_readCaption;
};

} // namespace rt
