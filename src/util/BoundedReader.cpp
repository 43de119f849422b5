/*
 * Implements the bounded reads on one primitive, take(). It hands out a pointer to the next bytes
 * and advances the position only when enough data remains. Integer reads assemble values from
 * those bytes in the reader's byte order, and floating-point reads reinterpret the integer bits.
 * Every failure sets the sticky m_failed flag through take().
 */
#include "util/BoundedReader.h"

#include <cstring>

namespace rt {

bool BoundedReader::take(std::size_t count, const std::uint8_t*& where)
{
    // Written as a subtraction because m_position never exceeds the size, so size - position
    // cannot wrap where position + count could overflow.
    if (m_failed || count > m_data.size() - m_position) {
        m_failed = true;
        return false;
    }
    where = m_data.data() + m_position;
    m_position += count;
    return true;
}

bool BoundedReader::readBits(std::size_t size, std::uint64_t& bits)
{
    const std::uint8_t* p = nullptr;
    if (!take(size, p))
        return false;
    bits = 0;
    // Builds the value most significant byte first, so little-endian walks from the last byte
    // back; bytes 34 12 read as 0x1234.
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t index = m_order == std::endian::big ? i : size - 1 - i;
        bits = (bits << 8) | p[index];
    }
    return true;
}

bool BoundedReader::readU8(std::uint8_t& value) { return readInteger(value); }

bool BoundedReader::readF32(float& value)
{
    std::uint32_t raw = 0;
    if (!readU32(raw))
        return false;
    // Goes through readU32, so the reader's byte order applies to floats too.
    value = std::bit_cast<float>(raw);
    return true;
}

bool BoundedReader::readF64(double& value)
{
    std::uint64_t raw = 0;
    if (!readBits(8, raw))
        return false;
    value = std::bit_cast<double>(raw);
    return true;
}

bool BoundedReader::readBytes(std::span<std::uint8_t> out)
{
    const std::uint8_t* p = nullptr;
    if (!take(out.size(), p))
        return false;
    // An empty span may have a null data pointer, which memcpy must not receive even for zero
    // bytes.
    if (!out.empty())
        std::memcpy(out.data(), p, out.size());
    return true;
}

bool BoundedReader::readFixedText(std::string& text, std::size_t width)
{
    const std::uint8_t* p = nullptr;
    // The full width is consumed whatever the text length: "AB" followed by two zeros in a width
    // of 4 gives "AB" and advances by 4.
    if (!take(width, p))
        return false;
    std::size_t length = 0;
    while (length < width && p[length] != 0)
        ++length;
    text.assign(reinterpret_cast<const char*>(p), length);
    return true;
}

bool BoundedReader::skip(std::size_t count)
{
    const std::uint8_t* p = nullptr;
    return take(count, p);
}

} // namespace rt
