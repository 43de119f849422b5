/*
 * Makes a fresh temporary directory under TMPDIR, or /tmp when that is unset or empty. Only when
 * running as root, it mounts a tmpfs of the given size there, read-only if asked. fill writes
 * until the disk reports no space, and makeReadOnly remounts the tmpfs read-only. The destructor
 * detaches the mount and removes the directory. Without root the directory stays plain and
 * m_mounted stays false.
 */
#include "support/SmallDisk.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace rt::test {

SmallDisk::SmallDisk(Mode mode, const std::string& size)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/rt-disk-XXXXXX";
    // mkdtemp replaces the Xs in place; on failure m_path stays empty, so the destructor touches
    // nothing.
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    m_path = pattern;
    // Mounting needs root; other users get the bare directory only.
    if (::geteuid() != 0)
        return;
    // The size text becomes a tmpfs option as it is, so "64k" gives "size=64k,mode=0755".
    const std::string options = "size=" + size + ",mode=0755";
    const unsigned long flags = mode == Mode::ReadOnly ? MS_RDONLY : 0;
    m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", flags, options.c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH lets the unmount succeed even while files on it are still open.
    if (m_mounted)
        ::umount2(m_path.c_str(), MNT_DETACH);
    if (!m_path.empty())
        ::rmdir(m_path.c_str());
}

bool SmallDisk::fill()
{
    const int fd = ::open(file("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::vector<char> block(4096, 'f');
    bool full = false;
    while (!full) {
        const ssize_t written = ::write(fd, block.data(), block.size());
        // An interrupted write is retried.
        if (written < 0 && errno == EINTR)
            continue;
        // Only ENOSPC counts as full; any other error, or a write of 0 bytes, ends the loop with
        // false.
        if (written < 0)
            full = errno == ENOSPC;
        if (written <= 0)
            break;
    }
    // The last partly filled page, one byte at a time.
    while (full && ::write(fd, block.data(), 1) == 1) {
    }
    ::close(fd);
    return full;
}

bool SmallDisk::makeReadOnly()
{
    // This is always false without a mount, so it fails when not running as root.
    return m_mounted && ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace rt::test
