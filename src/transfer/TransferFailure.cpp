/*
 * Builds a TransferFailure of one kind through its factories and turns it into a one-line result
 * text. Free text is used as given, a file failure shows its cause number and file name, and an
 * internet failure shows its error number plus, for the extended error only, the server's reply.
 * fileErrorCause maps errno values onto the numbered causes through a table.
 */
#include "transfer/TransferFailure.h"

#include <cerrno>

#include "util/Format.h"

namespace rt {

namespace {

// The server's reply is cut to its first 1024 bytes before it joins the message.
constexpr std::size_t kMaxServerResponse = 1024;

struct ErrnoCause {
    int errnoValue;
    int cause;
};

// Several errno values share a cause; EISDIR counts as access denied, and any value not listed
// becomes kFileErrorGeneric.
constexpr ErrnoCause kErrnoCauses[] = {
    {ENOENT, kFileNotFound},     {ENOTDIR, kFileBadPath},      {ENAMETOOLONG, kFileBadPath},
    {EMFILE, kFileTooManyOpen},  {ENFILE, kFileTooManyOpen},   {EACCES, kFileAccessDenied},
    {EPERM, kFileAccessDenied},  {EROFS, kFileAccessDenied},   {EISDIR, kFileAccessDenied},
    {EIO, kFileHardIo},          {ETXTBSY, kFileSharingViolation}, {ENOSPC, kFileDiskFull},
    {EDQUOT, kFileDiskFull},     {EFBIG, kFileDiskFull},
};

} // namespace

TransferFailure TransferFailure::ofText(std::string text)
{
    TransferFailure failure;
    failure.kind = Kind::Text;
    failure.text = std::move(text);
    return failure;
}

TransferFailure TransferFailure::ofFile(int cause, std::string fileName)
{
    TransferFailure failure;
    failure.kind = Kind::File;
    failure.number = cause;
    failure.fileName = std::move(fileName);
    return failure;
}

TransferFailure TransferFailure::ofInternet(int number, std::string serverResponse)
{
    TransferFailure failure;
    failure.kind = Kind::Internet;
    failure.number = number;
    failure.serverResponse = std::move(serverResponse);
    return failure;
}

std::string transferFailureMessage(const TransferFailure& failure)
{
    std::string message;
    switch (failure.kind) {
    case TransferFailure::Kind::None:
        break;
    case TransferFailure::Kind::Text:
        message = failure.text;
        break;
    case TransferFailure::Kind::File:
        // Cause kFileNotFound for "a.cfg" reads "File Error 2 a.cfg".
        message = format("File Error %d %s", failure.number, failure.fileName.c_str());
        break;
    case TransferFailure::Kind::Internet:
        message = format("Internet Exception Error %d", failure.number);
        if (failure.number == kInternetExtendedError && !failure.serverResponse.empty())
            // A space keeps the reply's code from running into the error number.
            message += " " + failure.serverResponse.substr(0, kMaxServerResponse);
        break;
    }
    // A reply "550 No file\r\n" ends as "Internet Exception Error 12003 550 No file " once the
    // carriage return goes and the line feed becomes a space.
    return flattenLineBreaks(message);
}

std::string flattenLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\n')
            out += ' ';
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string stripLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != '\n' && c != '\r')
            out += c;
    }
    return out;
}

int fileErrorCause(int errnoValue)
{
    for (const ErrnoCause& entry : kErrnoCauses) {
        if (entry.errnoValue == errnoValue)
            return entry.cause;
    }
    return kFileErrorGeneric;
}

} // namespace rt
