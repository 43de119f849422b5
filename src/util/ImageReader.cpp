#include "util/ImageReader.h"

#include <bit>
#include <cstring>

#include "util/Crc32.h"

namespace rt {

bool ImageReader::take(std::size_t count, const std::uint8_t*& where)
{
    if (m_failed || count > m_data.size() - m_position) {
        m_failed = true;
        return false;
    }
    where = m_data.data() + m_position;
    m_position += count;
    return true;
}

bool ImageReader::readU8(std::uint8_t& value)
{
    const std::uint8_t* p = nullptr;
    if (!take(1, p))
        return false;
    value = p[0];
    return true;
}

bool ImageReader::readU16(std::uint16_t& value)
{
    const std::uint8_t* p = nullptr;
    if (!take(2, p))
        return false;
    value = static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    return true;
}

bool ImageReader::readU32(std::uint32_t& value)
{
    const std::uint8_t* p = nullptr;
    if (!take(4, p))
        return false;
    value = (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16)
          | (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
    return true;
}

bool ImageReader::readI16(std::int16_t& value)
{
    std::uint16_t raw = 0;
    if (!readU16(raw))
        return false;
    value = static_cast<std::int16_t>(raw);
    return true;
}

bool ImageReader::readI32(std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!readU32(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool ImageReader::readF32(float& value)
{
    std::uint32_t raw = 0;
    if (!readU32(raw))
        return false;
    value = std::bit_cast<float>(raw);
    return true;
}

bool ImageReader::readF64(double& value)
{
    std::uint32_t high = 0, low = 0;
    if (!readU32(high) || !readU32(low))
        return false;
    value = std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
    return true;
}

bool ImageReader::readBytes(std::span<std::uint8_t> out)
{
    const std::uint8_t* p = nullptr;
    if (!take(out.size(), p))
        return false;
    if (!out.empty())
        std::memcpy(out.data(), p, out.size());
    return true;
}

bool ImageReader::readFixedText(std::string& text, std::size_t width)
{
    const std::uint8_t* p = nullptr;
    if (!take(width, p))
        return false;
    std::size_t length = 0;
    while (length < width && p[length] != 0)
        ++length;
    text.assign(reinterpret_cast<const char*>(p), length);
    return true;
}

bool ImageReader::skip(std::size_t count)
{
    const std::uint8_t* p = nullptr;
    return take(count, p);
}

bool ImageReader::hasValidCrc(std::span<const std::uint8_t> data)
{
    if (data.size() < 4)
        return false;
    const std::size_t body = data.size() - 4;
    ImageReader tail(data.subspan(body));
    std::uint32_t stored = 0;
    tail.readU32(stored);
    return stored == Crc32::of(data.first(body));
}

} // namespace rt
