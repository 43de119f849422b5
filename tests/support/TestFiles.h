#pragma once
// Files the tests write and read back: paths of their own in the test folder,
// whole texts and lines, and folders that go away with the test.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rt::test {

// A path in the test folder that no other test process and no earlier call in
// this one uses; whatever an earlier run left there is removed.
std::string tempPath(const std::string& name);

// The file's bytes as they are ("" when it cannot be read).
std::string fileText(const std::string& path);
// The file's lines without their LF; a last line without LF counts too.
std::vector<std::string> fileLines(const std::string& path);
// The text cut into lines as fileLines cuts a file.
std::vector<std::string> textLines(const std::string& text);
// Replaces the file's content with the text, byte for byte; whether it was written.
bool writeText(const std::string& path, const std::string& text);
// The same for binary files.
std::vector<std::uint8_t> fileBytes(const std::string& path);
bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A fresh empty folder, removed with everything in it when the test ends.
class TempFolder {
public:
    explicit TempFolder(const std::string& name = "folder");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    // A path in the folder that no earlier call returned, ending in the name.
    std::string freshFile(const std::string& name);
    // Writes the file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
    unsigned m_files = 0;
};

} // namespace rt::test
