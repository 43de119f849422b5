#pragma once
// One file per process for harnesses whose loader takes a path: each input is
// written over it before the loader reads it back.
#include <cstdint>
#include <span>
#include <string>

namespace rt::fuzz {

class ScratchFile {
public:
    // `suffix` ends the file name (".MAC" lets the macro loader take the name as given).
    explicit ScratchFile(const std::string& suffix);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the file's contents; aborts when the file cannot be written, as a
    // harness that silently tested nothing would be worse than none.
    void write(std::span<const std::uint8_t> bytes);
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace rt::fuzz
