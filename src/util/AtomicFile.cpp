/*
 * Implements the two whole-file helpers on POSIX calls. A write goes through PendingFile in three
 * steps (open, write and commit), each run only if the previous one returned 0. A read fills a
 * vector in chunks. Both report failure as false and, when asked, a message made of the path and
 * the system error text.
 */
#include "util/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/PendingFile.h"

namespace rt {

namespace {

void setError(std::string* error, const std::string& what)
{
    // Must run before any other call that may change errno, which is why readWholeFile calls it
    // before close().
    if (error)
        *error = what + ": " + std::strerror(errno);
}

} // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error)
{
    PendingFile file;
    int failure = file.open(path);
    if (failure == 0)
        failure = file.write(bytes.data(), bytes.size());
    if (failure == 0)
        failure = file.commit();
    if (failure == 0)
        return true;
    // PendingFile returns an errno code instead of leaving it in errno, so the code is put back
    // for strerror.
    errno = failure;
    setError(error, path);
    return false;
}

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error)
{
    // O_CLOEXEC keeps the descriptor from passing into programs started with exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, path);
        return false;
    }
    // The vector is cleared only once the file is open, so a failed open leaves the caller's data
    // untouched; a failed read leaves partial data.
    bytes.clear();
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            // A read interrupted by a signal is retried instead of reported.
            if (errno == EINTR)
                continue;
            setError(error, path);
            ::close(fd);
            return false;
        }
        // A zero return is end of file, so the file size is never needed in advance.
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}

} // namespace rt
