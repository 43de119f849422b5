#pragma once
// A file written under a temporary name beside its target and renamed over the
// target only once it is complete, so that a failed, cancelled or interrupted
// write leaves the previous file as it was. A target that is a symbolic link
// keeps the link: the file it finally points to is the one replaced. A target
// that is no regular file (a device, a pipe) is written directly.
#include <cstddef>
#include <string>

namespace rt {

class PendingFile {
public:
    PendingFile() = default;
    // Removes the temporary file unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the temporary file for `target`; 0 or the errno value.
    int open(const std::string& target);
    // 0 or the errno value (ENOSPC when the disk is full).
    int write(const void* data, std::size_t size);
    // Flushes the file to the disk and puts it in the target's place, with the
    // target's permissions when it existed; 0 or the errno value (the target is
    // then untouched).
    int commit();
    // Removes the temporary file; the target is untouched.
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    // The file that a commit replaces: the target with its links followed.
    const std::string& finalPath() const { return m_finalPath; }

private:
    int m_fd = -1;
    std::string m_tempPath;
    std::string m_finalPath;
};

// The path with every symbolic link in its last component followed (a link to
// a link, a relative link); the path itself when it is no link. A dangling
// link gives the path it points to, so a first save creates the link's target.
std::string followLinks(const std::string& path);

} // namespace rt
