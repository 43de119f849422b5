#include "util/ImageWriter.h"

#include <bit>

#include "util/Crc32.h"

namespace rt {

void ImageWriter::writeU16(std::uint16_t value)
{
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    m_bytes.push_back(static_cast<std::uint8_t>(value));
}

void ImageWriter::writeU32(std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ImageWriter::writeF32(float value) { writeU32(std::bit_cast<std::uint32_t>(value)); }

void ImageWriter::writeF64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    writeU32(static_cast<std::uint32_t>(bits >> 32));
    writeU32(static_cast<std::uint32_t>(bits));
}

void ImageWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ImageWriter::writeFixedText(std::string_view text, std::size_t width, std::uint8_t fill)
{
    for (std::size_t i = 0; i < width; ++i)
        m_bytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : fill);
}

void ImageWriter::appendCrc() { writeU32(Crc32::of(m_bytes)); }

} // namespace rt
