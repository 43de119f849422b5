#pragma once
// The growing byte buffer under both file writers, in the byte order of the
// file it writes.
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

class ByteWriter {
public:
    explicit ByteWriter(std::endian order) : m_order(order) {}

    void writeU8(std::uint8_t value) { m_bytes.push_back(value); }
    void writeU16(std::uint16_t value) { writeBits(sizeof value, value); }
    void writeU32(std::uint32_t value) { writeBits(sizeof value, value); }
    void writeI16(std::int16_t value) { writeU16(static_cast<std::uint16_t>(value)); }
    void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
    void writeF32(float value) { writeU32(std::bit_cast<std::uint32_t>(value)); }
    void writeF64(double value) { writeBits(sizeof value, std::bit_cast<std::uint64_t>(value)); }
    void writeBytes(std::span<const std::uint8_t> bytes);
    // Exactly `width` bytes: the text, cut or filled with `fill`.
    void writeFixedText(std::string_view text, std::size_t width, std::uint8_t fill = 0);

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

private:
    void writeBits(std::size_t size, std::uint64_t bits);

    std::endian m_order;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace rt
