#pragma once
// One FTP session with one server, on the process's Internet client library: log-in,
// current folder, folder creation, and files read or written through callbacks. The
// library keeps the control connection open between the steps. Every wait inside the
// library gives up as soon as the cancel event is set.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "transfer/ManualResetEvent.h"

namespace rt {

class CurlLibrary;

struct FtpLogin {
    std::string host; // dotted IPv4 address
    unsigned short port = 21;
    std::string user;
    std::string password;
    bool passive = false;
};

class FtpSession {
public:
    // Receives one piece of a remote file; false stops the transfer.
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    // Fills up to `capacity` bytes of the next piece of a file to send; returns the
    // bytes given, 0 at the end, or -1 to abort the transfer.
    using Source = std::function<long(char* buffer, std::size_t capacity)>;

    explicit FtpSession(const ManualResetEvent& cancelEvent);
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    bool isValid() const { return m_curl != nullptr; }

    // Connect, receive and send time-outs in milliseconds (0 keeps the library's own);
    // a non-zero `receiveMs` gives receiving and sending a limit of their own.
    void setTimeouts(unsigned timeoutMs, unsigned receiveMs = 0);
    void setBinary(bool binary) { m_binary = binary; }

    CURLcode connect(const FtpLogin& login);
    CURLcode changeFolder(const std::string& folder);
    // Creates `folder` in the current folder and reads back the server's current folder.
    CURLcode makeFolder(const std::string& folder);
    // Deletes a file of the server's initial folder.
    CURLcode deleteFile(const std::string& name);
    CURLcode retrieve(const std::string& folder, const std::string& name, const Sink& sink);
    CURLcode store(const std::string& folder, const std::string& name, const Source& source);
    void close();

    // The server's last complete reply, line breaks included.
    const std::string& lastResponse() const { return m_lastResponse; }
    // Whether the server opened the data transfer of the last retrieve or store (a 1xx
    // reply), which tells a refused file from a transfer that broke off.
    bool transferOpened() const { return m_transferOpened; }

    // The library's own text for a failure.
    static std::string libraryText(CURLcode code);

private:
    CURLcode perform(const std::string& path, bool noBody);
    // Sends the commands one after another on the control connection.
    CURLcode performCommands(const std::vector<std::string>& commands);
    std::string url(const std::string& path) const;
    void onReplyLine(const char* data, std::size_t size);

    static std::size_t headerCallback(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t writeCallback(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t readCallback(char* buffer, std::size_t size, std::size_t count, void* self);
    static int progressCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    const ManualResetEvent& m_cancelEvent;
    const CurlLibrary* m_library;
    CURL* m_curl = nullptr;
    FtpLogin m_login;
    bool m_binary = true;
    const Sink* m_sink = nullptr;
    const Source* m_source = nullptr;
    std::string m_replyInProgress;
    std::string m_lastResponse;
    bool m_transferOpened = false;
};

} // namespace rt
