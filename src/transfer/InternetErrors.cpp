/*
 * Translates a libcurl result code into one of the client library error numbers by a linear search
 * of a fixed table. Several codes share one number: every reply-based refusal becomes
 * kInternetExtendedError, which the failure text pairs with the server's reply. Any code the table
 * lacks, CURLE_OK included, falls through to kInternetInternalError.
 */
#include "transfer/InternetErrors.h"

#include "transfer/TransferFailure.h"

namespace rt {

namespace {

struct CodeNumber {
    CURLcode code;
    int number;
};

// Each code is listed once, so the first match in the loop is the only match; adding a code
// already present would leave the later entry unreachable.
constexpr CodeNumber kCodeNumbers[] = {
    {CURLE_OPERATION_TIMEDOUT, kInternetTimeout},
    {CURLE_FTP_ACCEPT_TIMEOUT, kInternetTimeout},
    // The server answered with a refusal: its reply carries the explanation.
    {CURLE_WEIRD_SERVER_REPLY, kInternetExtendedError},
    {CURLE_REMOTE_ACCESS_DENIED, kInternetExtendedError},
    {CURLE_FTP_ACCEPT_FAILED, kInternetExtendedError},
    {CURLE_FTP_WEIRD_PASV_REPLY, kInternetExtendedError},
    {CURLE_FTP_WEIRD_227_FORMAT, kInternetExtendedError},
    {CURLE_FTP_COULDNT_SET_TYPE, kInternetExtendedError},
    {CURLE_FTP_COULDNT_RETR_FILE, kInternetExtendedError},
    {CURLE_QUOTE_ERROR, kInternetExtendedError},
    {CURLE_UPLOAD_FAILED, kInternetExtendedError},
    {CURLE_FTP_PORT_FAILED, kInternetExtendedError},
    {CURLE_FTP_COULDNT_USE_REST, kInternetExtendedError},
    {CURLE_REMOTE_DISK_FULL, kInternetExtendedError},
    {CURLE_REMOTE_FILE_EXISTS, kInternetExtendedError},
    {CURLE_REMOTE_FILE_NOT_FOUND, kInternetExtendedError},
    {CURLE_UNSUPPORTED_PROTOCOL, kInternetInvalidUrl},
    {CURLE_URL_MALFORMAT, kInternetInvalidUrl},
    {CURLE_COULDNT_RESOLVE_HOST, kInternetNameNotResolved},
    {CURLE_LOGIN_DENIED, kInternetIncorrectPassword},
    {CURLE_ABORTED_BY_CALLBACK, kInternetOperationCancelled},
    {CURLE_COULDNT_CONNECT, kInternetCannotConnect},
    {CURLE_SEND_ERROR, kInternetConnectionAborted},
    {CURLE_RECV_ERROR, kInternetConnectionAborted},
    {CURLE_GOT_NOTHING, kInternetFtpDropped},
    {CURLE_PARTIAL_FILE, kInternetFtpDropped},
};

} // namespace

int internetErrorNumber(CURLcode code)
{
    for (const CodeNumber& entry : kCodeNumbers) {
        if (entry.code == code)
            return entry.number;
    }
    // A code such as CURLE_SSL_CONNECT_ERROR, which is not listed, ends here.
    return kInternetInternalError;
}

} // namespace rt
