/*
 * Appends values to m_bytes in the byte order given at construction; callers take the finished
 * buffer through bytes().
 */
#include "util/ByteWriter.h"

namespace rt {

// Little-endian emits the lowest byte first, so 0x1234 becomes 34 12; big-endian gives 12 34.
void ByteWriter::writeBits(std::size_t size, std::uint64_t bits)
{
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t byte = m_order == std::endian::little ? i : size - 1 - i;
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * byte)));
    }
}

void ByteWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeFixedText(std::string_view text, std::size_t width, std::uint8_t fill)
{
    // Text longer than width is cut, and shorter text is padded with fill.
    for (std::size_t i = 0; i < width; ++i)
        m_bytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : fill);
}

} // namespace rt
