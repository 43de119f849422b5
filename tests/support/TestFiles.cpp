/*
 * Gives each test its own paths under the gtest temp folder, reads and writes whole files as text,
 * bytes or lines, and owns a folder for the length of a test. The byte helpers go through the text
 * ones and fileLines goes through textLines, so all of them handle files byte for byte. TempFolder
 * takes a tempPath when it is built, creates that folder, and removes it with its contents when it
 * is destroyed.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace rt::test {

std::string tempPath(const std::string& name)
{
    static std::atomic<unsigned> counter{0};
    const std::string path = ::testing::TempDir() + "rt_" + std::to_string(::getpid()) + "_"
        + std::to_string(++counter) + "_" + name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    return path;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    const std::string text = fileText(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return writeText(path, std::string(bytes.begin(), bytes.end()));
}

std::vector<std::string> textLines(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    // getline drops each LF but keeps a CR, so "a\r\nb" gives {"a\r", "b"}, and a final LF adds no
    // empty line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> fileLines(const std::string& path)
{
    return textLines(fileText(path));
}

bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes first, so a write that fails on disk shows in fail().
    out.close();
    return !out.fail();
}

TempFolder::TempFolder(const std::string& name) : m_path(tempPath(name))
{
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::freshFile(const std::string& name)
{
    // Two calls with "x" give "1_x" and then "2_x".
    return file(std::to_string(++m_files) + "_" + name);
}

std::string TempFolder::write(const std::string& name, const std::string& text) const
{
    writeText(file(name), text);
    return file(name);
}

} // namespace rt::test
