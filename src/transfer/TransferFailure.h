#pragma once
// How a transfer step failed, and the job's result text made from it.
#include <string>

namespace rt {

// The client library's error numbers that the jobs and their owners act on.
constexpr int kInternetTimeout = 12002;
constexpr int kInternetExtendedError = 12003; // the server's reply says more
constexpr int kInternetInternalError = 12004;
constexpr int kInternetInvalidUrl = 12005;
constexpr int kInternetNameNotResolved = 12007;
constexpr int kInternetIncorrectPassword = 12014;
constexpr int kInternetOperationCancelled = 12017;
constexpr int kInternetCannotConnect = 12029;
constexpr int kInternetConnectionAborted = 12030;
constexpr int kInternetFtpDropped = 12111;

// Kinds of local file failure, numbered as the result texts show them.
enum FileErrorCause : int {
    kFileErrorGeneric = 1,
    kFileNotFound = 2,
    kFileBadPath = 3,
    kFileTooManyOpen = 4,
    kFileAccessDenied = 5,
    kFileHardIo = 10,
    kFileSharingViolation = 11,
    kFileDiskFull = 13,
};

struct TransferFailure {
    enum class Kind { None, Text, File, Internet };

    Kind kind = Kind::None;
    std::string text;           // Text
    int number = 0;             // File: its cause; Internet: the library's error number
    std::string fileName;       // File
    std::string serverResponse; // Internet with the extended error

    static TransferFailure ofText(std::string text);
    static TransferFailure ofFile(int cause, std::string fileName);
    static TransferFailure ofInternet(int number, std::string serverResponse);

    bool failed() const { return kind != Kind::None; }
};

// The result text of a failed job, line breaks already flattened.
std::string transferFailureMessage(const TransferFailure& failure);

// Line feeds become spaces and carriage returns go, so a result fits one line.
std::string flattenLineBreaks(const std::string& text);
// Removes both, for the server's reply to a refused folder step.
std::string stripLineBreaks(const std::string& text);

// The file failure cause for an errno value.
int fileErrorCause(int errnoValue);

} // namespace rt
