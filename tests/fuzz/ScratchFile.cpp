/*
 * Makes one uniquely named empty file under TMPDIR, or /tmp when that is unset or empty, removes
 * it on destruction, and overwrites it with each input so a loader that takes a path can read it.
 */
#include "ScratchFile.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "FuzzCheck.h"

namespace rt::fuzz {

ScratchFile::ScratchFile(const std::string& suffix)
{
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/rt-fuzz-XXXXXX" + suffix;
    // mkstemps keeps the last suffix.size() characters as given, so only the six X's change and
    // the suffix still ends the name.
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    check(fd >= 0, "scratch file created");
    ::close(fd);
    m_path = pattern;
}

ScratchFile::~ScratchFile() { std::remove(m_path.c_str()); }

void ScratchFile::write(std::span<const std::uint8_t> bytes)
{
    std::FILE* file = std::fopen(m_path.c_str(), "wb");
    check(file != nullptr, "scratch file opened");
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    check(std::fclose(file) == 0 && written, "scratch file written");
}

} // namespace rt::fuzz
