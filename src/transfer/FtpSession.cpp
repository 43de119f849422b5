/*
 * Wraps one easy handle of the shared curl library as an FTP session. Every operation sets the
 * handle's options and runs one easyPerform on a URL built from the stored login and an escaped
 * path. connect must come first, since url reads the host and port that connect stores. During a
 * perform, header lines go to onReplyLine, downloaded bytes go to the sink that retrieve installs,
 * upload bytes come from the source that store installs, and the progress callback aborts once the
 * cancel event is set. The callbacks receive this object's address, which is why copying is
 * deleted.
 */
#include "transfer/FtpSession.h"

#include <algorithm>
#include <cctype>

#include "transfer/CurlLibrary.h"
#include "transfer/WipeSecret.h"

namespace rt {

namespace {

bool isHostText(const std::string& host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
               c == '-';
    });
}

bool hasControlCharacter(const std::string& text)
{
    // Bytes below 0x20 and DEL count as control characters; a CR or LF inside a quoted command
    // would end it and start another. The unsigned cast lets bytes from 0x80 upwards pass.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Escapes each part of a slash-separated path; the library decodes it again for the
// CWD, RETR and STOR commands and refuses control characters on the way.
std::string escapePath(const CurlLibrary& library, CURL* curl, const std::string& path)
{
    std::string out;
    std::size_t start = 0;
    while (true) {
        // Example: "a b/c" escapes "a b" to "a%20b", keeps the slash and gives "a%20b/c". A
        // trailing slash yields an empty last part, so "x/" stays "x/".
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (char* escaped = library.easyEscape(curl, part.c_str(), static_cast<int>(part.size()))) {
            out += escaped;
            library.freeMemory(escaped);
        }
        if (slash == std::string::npos)
            break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

} // namespace

FtpSession::FtpSession(const ManualResetEvent& cancelEvent)
    : m_cancelEvent(cancelEvent), m_library(CurlLibrary::shared())
{
    if (!m_library)
        return;
    m_curl = m_library->easyInit();
    if (!m_curl)
        return;
    // Time-outs then work without signals, which multi-threaded use of the library requires.
    m_library->easySetopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    m_library->easySetopt(m_curl, CURLOPT_HEADERFUNCTION, &FtpSession::headerCallback);
    // Each callback gets this object back through its data pointer.
    m_library->easySetopt(m_curl, CURLOPT_HEADERDATA, this);
    m_library->easySetopt(m_curl, CURLOPT_WRITEFUNCTION, &FtpSession::writeCallback);
    m_library->easySetopt(m_curl, CURLOPT_WRITEDATA, this);
    m_library->easySetopt(m_curl, CURLOPT_READFUNCTION, &FtpSession::readCallback);
    m_library->easySetopt(m_curl, CURLOPT_READDATA, this);
    // Turning progress reporting on is what makes the cancel callback run at all.
    m_library->easySetopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    m_library->easySetopt(m_curl, CURLOPT_XFERINFOFUNCTION, &FtpSession::progressCallback);
    m_library->easySetopt(m_curl, CURLOPT_XFERINFODATA, this);
    // The controller's server is a small one: plain PORT and PASV, one CWD per folder.
    m_library->easySetopt(m_curl, CURLOPT_FTP_USE_EPRT, 0L);
    m_library->easySetopt(m_curl, CURLOPT_FTP_USE_EPSV, 0L);
    m_library->easySetopt(m_curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
}

FtpSession::~FtpSession()
{
    // close nulls the handle, so a second close leaves it alone.
    close();
}

void FtpSession::close()
{
    if (m_curl) {
        m_library->easyCleanup(m_curl);
        m_curl = nullptr;
    }
    // The stored password is wiped even when no log-in happened.
    wipeSecret(m_login.password);
}

void FtpSession::setTimeouts(unsigned timeoutMs, unsigned receiveMs)
{
    // A zero timeoutMs leaves every limit alone, receiveMs included.
    if (!m_curl || timeoutMs == 0)
        return;
    m_library->easySetopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    const long ms = static_cast<long>(receiveMs != 0 ? receiveMs : timeoutMs);
    // Whole seconds, rounded up and at least 1: 500 ms gives 1 s, and 65335 ms gives 66 s.
    const long seconds = std::max(1L, (ms + 999) / 1000);
    m_library->easySetopt(m_curl, CURLOPT_FTP_RESPONSE_TIMEOUT, seconds);
    m_library->easySetopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, ms);
    // A data connection that stops moving counts as a receive or send time-out.
    m_library->easySetopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than 1 byte per second for that many seconds aborts the transfer.
    m_library->easySetopt(m_curl, CURLOPT_LOW_SPEED_TIME, seconds);
}

CURLcode FtpSession::connect(const FtpLogin& login)
{
    if (!m_curl)
        return CURLE_FAILED_INIT;
    // The host is checked before the login is stored, so a rejected host leaves the previous login
    // in place.
    if (!isHostText(login.host))
        return CURLE_URL_MALFORMAT;
    m_login = login;
    m_library->easySetopt(m_curl, CURLOPT_USERNAME, m_login.user.c_str());
    m_library->easySetopt(m_curl, CURLOPT_PASSWORD, m_login.password.c_str());
    // "-" opens the data port on the address the control connection uses.
    m_library->easySetopt(m_curl, CURLOPT_FTPPORT, m_login.passive ? nullptr : "-");
    // An empty path with no body logs in without transferring a file.
    return perform({}, true);
}

CURLcode FtpSession::changeFolder(const std::string& folder)
{
    // The trailing slash makes the URL name a folder, so the library changes into it without a
    // transfer. An empty folder stays the root URL.
    return perform(folder.empty() ? folder : folder + "/", true);
}

CURLcode FtpSession::makeFolder(const std::string& folder)
{
    if (hasControlCharacter(folder))
        return CURLE_URL_MALFORMAT;
    // PWD follows so that the server's current folder becomes the last response.
    return performCommands({"MKD " + folder, "PWD"});
}

CURLcode FtpSession::deleteFile(const std::string& name)
{
    if (hasControlCharacter(name))
        return CURLE_URL_MALFORMAT;
    return performCommands({"DELE " + name});
}

CURLcode FtpSession::performCommands(const std::vector<std::string>& commands)
{
    curl_slist* list = nullptr;
    for (const std::string& command : commands) {
        // If an append fails, the list built so far is freed and nothing is sent.
        curl_slist* longer = m_library->slistAppend(list, command.c_str());
        if (!longer) {
            m_library->slistFreeAll(list);
            return CURLE_OUT_OF_MEMORY;
        }
        list = longer;
    }
    m_library->easySetopt(m_curl, CURLOPT_QUOTE, list);
    const CURLcode code = perform({}, true);
    // Unset after the run so later performs don't repeat the commands. It is unset before the list
    // is freed, since the handle holds the list's pointer.
    m_library->easySetopt(m_curl, CURLOPT_QUOTE, nullptr);
    m_library->slistFreeAll(list);
    return code;
}

CURLcode FtpSession::retrieve(const std::string& folder, const std::string& name, const Sink& sink)
{
    m_sink = &sink;
    // ASCII mode is used unless setBinary is true, which is the default.
    m_library->easySetopt(m_curl, CURLOPT_TRANSFERTEXT, m_binary ? 0L : 1L);
    const CURLcode code = perform(folder.empty() ? name : folder + "/" + name, false);
    // Cleared so a later write finds no sink and stops the transfer.
    m_sink = nullptr;
    return code;
}

CURLcode FtpSession::store(const std::string& folder, const std::string& name, const Source& source)
{
    m_source = &source;
    m_library->easySetopt(m_curl, CURLOPT_TRANSFERTEXT, 0L);
    m_library->easySetopt(m_curl, CURLOPT_UPLOAD, 1L);
    const CURLcode code = perform(folder.empty() ? name : folder + "/" + name, false);
    // Reset so the next perform doesn't upload.
    m_library->easySetopt(m_curl, CURLOPT_UPLOAD, 0L);
    m_source = nullptr;
    return code;
}

std::string FtpSession::libraryText(CURLcode code)
{
    const CurlLibrary* library = CurlLibrary::shared();
    // Static, so it works without a session. Without the library, the text comes from
    // CurlLibrary::failure().
    return library ? library->easyStrerror(code) : CurlLibrary::failure();
}

CURLcode FtpSession::perform(const std::string& path, bool noBody)
{
    if (!m_curl)
        return CURLE_FAILED_INIT;
    const std::string address = url(path);
    m_library->easySetopt(m_curl, CURLOPT_URL, address.c_str());
    m_library->easySetopt(m_curl, CURLOPT_NOBODY, noBody ? 1L : 0L);
    // Both are reset for each run, so transferOpened and a partial reply describe this perform
    // only. lastResponse keeps the previous reply until a new one ends.
    m_transferOpened = false;
    m_replyInProgress.clear();
    return m_library->easyPerform(m_curl);
}

std::string FtpSession::url(const std::string& path) const
{
    return "ftp://" + m_login.host + ":" + std::to_string(m_login.port) + "/" + escapePath(*m_library, m_curl, path);
}

void FtpSession::onReplyLine(const char* data, std::size_t size)
{
    const std::string line(data, size);
    m_replyInProgress += line;
    // A reply ends with the line that has a space after its three-digit code; the lines
    // before it ("550-...") continue it.
    const bool last = line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
                      std::isdigit(static_cast<unsigned char>(line[1])) &&
                      std::isdigit(static_cast<unsigned char>(line[2])) && line[3] == ' ';
    if (!last)
        return;
    // A 1xx final line, such as "150 Opening data connection", marks the transfer as opened.
    if (line[0] == '1')
        m_transferOpened = true;
    m_lastResponse = m_replyInProgress;
    m_replyInProgress.clear();
}

std::size_t FtpSession::headerCallback(char* data, std::size_t size, std::size_t count, void* self)
{
    static_cast<FtpSession*>(self)->onReplyLine(data, size * count);
    // Returning the full size keeps the transfer going; anything less would abort it.
    return size * count;
}

std::size_t FtpSession::writeCallback(char* data, std::size_t size, std::size_t count, void* self)
{
    const auto* session = static_cast<FtpSession*>(self);
    const std::size_t bytes = size * count;
    // A returned 0 makes the library end the perform with CURLE_WRITE_ERROR.
    if (!session->m_sink || !(*session->m_sink)(data, bytes))
        return 0; // stops the transfer
    return bytes;
}

std::size_t FtpSession::readCallback(char* buffer, std::size_t size, std::size_t count, void* self)
{
    const auto* session = static_cast<FtpSession*>(self);
    if (!session->m_source)
        return CURL_READFUNC_ABORT;
    const long given = (*session->m_source)(buffer, size * count);
    // A negative count aborts the upload; 0 tells the library the upload has ended.
    return given < 0 ? CURL_READFUNC_ABORT : static_cast<std::size_t>(given);
}

int FtpSession::progressCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return aborts the running perform with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<FtpSession*>(self)->m_cancelEvent.isSet() ? 1 : 0;
}

} // namespace rt
