/*
 * Wraps a POSIX file descriptor, with m_fd at -1 meaning closed; each open first closes what was
 * held, and the destructor closes whatever is left. Reads and writes loop until the whole block is
 * done and retry calls interrupted by signals. Every failure returns the errno value of the call
 * that failed. createFolderChain makes a path's folders one prefix at a time.
 */
#include "transfer/LocalFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

LocalFile::~LocalFile()
{
    close();
}

int LocalFile::createForWriting(const std::string& path)
{
    close();
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return m_fd < 0 ? errno : 0;
}

int LocalFile::openForReading(const std::string& path)
{
    close();
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return errno;
    struct stat info {};
    // Opening a directory read-only succeeds on POSIX, so it is caught here and reported as
    // EISDIR.
    if (::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close();
        return EISDIR;
    }
    return 0;
}

int LocalFile::write(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

long LocalFile::read(char* buffer, std::size_t capacity, int& error)
{
    std::size_t total = 0;
    // A short read from a regular file means its end; keep reading until the block is
    // full so that only the last block comes up short.
    while (total < capacity) {
        const ssize_t got = ::read(m_fd, buffer + total, capacity - total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return -1;
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    return static_cast<long>(total);
}

long long LocalFile::length() const
{
    struct stat info {};
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

int LocalFile::close()
{
    if (m_fd < 0)
        return 0;
    const int result = ::close(m_fd);
    // The descriptor is dropped even when close fails, so a later close or the destructor never
    // closes it a second time.
    m_fd = -1;
    return result == 0 ? 0 : errno;
}

int createFolderChain(const std::string& path, std::string& failedFolder)
{
    // For "a/b/c/" this makes "a/", "a/b/" and "a/b/c/" in turn; a last part with no slash after
    // it, as "y" in "/x/y", is not made.
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (slash == 0)
            continue; // the root
        const std::string folder = path.substr(0, slash + 1);
        int error = ::mkdir(folder.c_str(), 0777) == 0 ? 0 : errno;
        if (error == EEXIST) {
            struct stat info {};
            error = ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
        }
        if (error != 0) {
            failedFolder = folder;
            return error;
        }
    }
    return 0;
}

} // namespace rt
