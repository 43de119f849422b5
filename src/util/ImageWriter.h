#pragma once
// Big-endian writer of the controller-side files, which end with the CRC-32 of
// every byte before it.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

class ImageWriter {
public:
    void writeU8(std::uint8_t value) { m_bytes.push_back(value); }
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeI16(std::int16_t value) { writeU16(static_cast<std::uint16_t>(value)); }
    void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
    void writeF32(float value);
    void writeF64(double value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    // Exactly `width` bytes: the text, cut or filled with `fill`.
    void writeFixedText(std::string_view text, std::size_t width, std::uint8_t fill = 0);
    // Appends the CRC-32 of everything written so far, big-endian.
    void appendCrc();

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace rt
