/*
 * Replaces a file in one step. open follows the target's links and creates a uniquely named
 * temporary beside the final file, or opens a non-regular target directly. write loops until every
 * byte is taken. commit syncs and closes the file, copies the old permissions and renames the
 * temporary over the target. discard, and the destructor, remove an uncommitted temporary. An open
 * descriptor with an empty m_tempPath marks the direct case. Calls run open, any number of writes,
 * then commit or discard.
 */
#include "util/PendingFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// As the system's own path resolution gives up on a loop of links.
constexpr int kMaxLinkHops = 40;
// Permissions given when the target did not exist before the commit: owner read and write,
// everyone else read.
constexpr mode_t kNewFileMode = 0644;

// Keeps the trailing slash so that a relative link text can be appended directly: "a/b/link" gives
// "a/b/". A path without a slash gives "", which leaves the link text relative to the working
// directory.
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        // A path that cannot be examined, such as the missing target of a dangling link, ends the
        // walk as readily as a path that is no link.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char target[PATH_MAX];
        // readlink does not terminate the text, so the string is built from the returned length.
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length <= 0)
            return current;
        const std::string next(target, static_cast<std::size_t>(length));
        // A relative target is resolved against the folder holding the link: "/d/l" pointing to
        // "x" becomes "/d/x".
        current = next.front() == '/' ? next : folderOf(current) + next;
    }
    // After 40 hops the path reached so far is returned as it is.
    return current;
}

PendingFile::~PendingFile()
{
    discard();
}

int PendingFile::open(const std::string& target)
{
    // Opening again first drops any earlier descriptor and temporary.
    discard();
    m_finalPath = followLinks(target);
    // A device or a pipe is written as it is: renaming over it would put a
    // plain file in its place.
    struct stat existing {};
    if (::stat(m_finalPath.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        m_fd = ::open(m_finalPath.c_str(), O_WRONLY | O_CLOEXEC);
        return m_fd < 0 ? errno : 0;
    }
    m_tempPath = m_finalPath + ".XXXXXX";
    // mkostemp replaces the six X's in the string's own buffer, so m_tempPath then holds the real
    // name of the created file.
    m_fd = ::mkostemp(m_tempPath.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        // No temporary was created, so the template name is cleared and a later discard does not
        // unlink it.
        m_tempPath.clear();
        return error;
    }
    return 0;
}

int PendingFile::write(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        // A write interrupted before it took any byte is simply repeated.
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes zero bytes without an error is reported as EIO, so the loop cannot
        // spin forever.
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int PendingFile::commit()
{
    if (m_fd < 0)
        return EBADF;
    // A device or pipe written directly cannot be synchronised; its close says enough.
    const bool direct = m_tempPath.empty();
    // The sync error is recorded first. close runs in every case so the descriptor is released,
    // and its error counts only when nothing failed before it.
    int error = direct || ::fsync(m_fd) == 0 ? 0 : errno;
    if (::close(m_fd) != 0 && error == 0)
        error = errno;
    m_fd = -1;
    if (direct)
        return error;
    struct stat existing {};
    // The target's current permission bits, set-id and sticky bits included, or kNewFileMode when
    // the target is absent.
    const mode_t mode = ::stat(m_finalPath.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
    // Each step runs only if every earlier step succeeded. The rename comes last, so any failure
    // leaves the target as it was.
    if (error == 0 && ::chmod(m_tempPath.c_str(), mode) != 0)
        error = errno;
    if (error == 0 && std::rename(m_tempPath.c_str(), m_finalPath.c_str()) != 0)
        error = errno;
    if (error != 0) {
        // The descriptor is already closed, so this only unlinks the temporary.
        discard();
        return error;
    }
    // After the rename the temporary's name is gone, so clearing it leaves discard nothing to
    // remove.
    m_tempPath.clear();
    return 0;
}

void PendingFile::discard()
{
    // Each step checks and resets its own state, so a second call, or the destructor after a
    // commit, does nothing.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

} // namespace rt
