#pragma once
// A local file opened for a transfer, closed when it goes. Failures come back as errno
// values so that the job can name their cause.
#include <cstddef>
#include <string>

namespace rt {

class LocalFile {
public:
    LocalFile() = default;
    ~LocalFile();
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;

    // Create or truncate for writing; 0 or the errno value.
    int createForWriting(const std::string& path);
    int openForReading(const std::string& path);
    bool isOpen() const { return m_fd >= 0; }

    // 0 or the errno value.
    int write(const char* data, std::size_t size);
    // Bytes read (0 at the end), or -1 with `error` set.
    long read(char* buffer, std::size_t capacity, int& error);
    // The file's length in bytes, or -1.
    long long length() const;
    int close();

private:
    int m_fd = -1;
};

// Creates every folder of a path that ends in "/", shortest first; an existing folder is
// fine. 0, or the errno value with `failedFolder` naming the folder that could not be made.
int createFolderChain(const std::string& path, std::string& failedFolder);

} // namespace rt
