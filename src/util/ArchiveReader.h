#pragma once
// Bounded little-endian reader, the counterpart of ArchiveWriter. Every read
// reports failure at the end of the data instead of reading past it; after the
// first failure all further reads fail too.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> data) : m_data(data) {}

    bool readU8(std::uint8_t& value);
    bool readU16(std::uint16_t& value);
    bool readU32(std::uint32_t& value);
    bool readI16(std::int16_t& value);
    bool readI32(std::int32_t& value);
    bool readF32(float& value);
    bool readF64(double& value);
    bool readBytes(std::span<std::uint8_t> out);
    bool readFixedText(std::string& text, std::size_t width); // stops at the first zero
    bool skip(std::size_t count);

    bool readCount(std::uint32_t& count);
    bool readString(std::string& text);
    bool readStringArray(std::vector<std::string>& texts);
    // Reads an object's class tag and gives the class name it stands for; a
    // reference to a class never defined is a failure.
    bool readClassTag(std::string& className);

    bool ok() const { return !m_failed; }
    bool atEnd() const { return m_position == m_data.size(); }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_data.size() - m_position; }

private:
    bool take(std::size_t count, const std::uint8_t*& where);

    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
    bool m_failed = false;
    std::vector<std::string> m_classNames;
    std::vector<std::uint32_t> m_classIndexes;
    std::uint32_t m_nextIndex = 1;
};

} // namespace rt
