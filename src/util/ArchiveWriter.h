#pragma once
// Little-endian writer of the PC-side document files: plain fields, counts,
// length-prefixed strings and object lists with class tags.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class ArchiveWriter {
public:
    void writeU8(std::uint8_t value);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeI16(std::int16_t value) { writeU16(static_cast<std::uint16_t>(value)); }
    void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
    void writeF32(float value);
    void writeF64(double value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    // Writes exactly `width` bytes: the text, cut or filled with zero bytes.
    void writeFixedText(std::string_view text, std::size_t width);

    // 16-bit count, or 0xFFFF followed by a 32-bit count when it does not fit.
    void writeCount(std::uint32_t count);
    // Length prefix (1 byte; 0xFF + 16 bits; 0xFF 0xFFFF + 32 bits) and the bytes.
    void writeString(std::string_view text);
    void writeStringArray(const std::vector<std::string>& texts);
    // The tag that precedes a serialised object: the new-class tag 0xFFFF with
    // schema and name the first time a class appears in this archive, then a
    // reference to it (0x8001 for the first class). Counts the object itself too.
    void writeClassTag(std::string_view className, std::uint16_t schema = 0);

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::string> m_classNames;
    std::vector<std::uint32_t> m_classIndexes;
    std::uint32_t m_nextIndex = 1;
};

} // namespace rt
