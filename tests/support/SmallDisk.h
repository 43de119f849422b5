#pragma once
// A small tmpfs mounted on a fresh folder, for tests of a full disk and of a
// read-only folder. Mounting needs root; without it mounted() is false and the
// test skips.
#include <string>

namespace rt::test {

class SmallDisk {
public:
    enum class Mode { Writable, ReadOnly };

    explicit SmallDisk(Mode mode = Mode::Writable, const std::string& size = "256k");
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    std::string path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Writes a filler file until no byte more fits; whether the disk is full.
    bool fill();
    // Mounts it read-only (keeping what is on it).
    bool makeReadOnly();

private:
    std::string m_path;
    bool m_mounted = false;
};

} // namespace rt::test
