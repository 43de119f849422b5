#pragma once
// Bounded big-endian reader of the controller-side files. Reads fail at the end
// of the data and stay failed.
#include <cstdint>
#include <span>
#include <string>

namespace rt {

class ImageReader {
public:
    explicit ImageReader(std::span<const std::uint8_t> data) : m_data(data) {}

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

    // True when the data ends with the big-endian CRC-32 of all bytes before it.
    static bool hasValidCrc(std::span<const std::uint8_t> data);

    bool ok() const { return !m_failed; }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_data.size() - m_position; }

private:
    bool take(std::size_t count, const std::uint8_t*& where);

    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace rt
