#include "util/ArchiveReader.h"

#include <bit>
#include <cstring>

#include "util/ArchiveTags.h"

namespace rt {

using namespace archive;

bool ArchiveReader::take(std::size_t count, const std::uint8_t*& where)
{
    if (m_failed || count > m_data.size() - m_position) {
        m_failed = true;
        return false;
    }
    where = m_data.data() + m_position;
    m_position += count;
    return true;
}

bool ArchiveReader::readU8(std::uint8_t& value)
{
    const std::uint8_t* p = nullptr;
    if (!take(1, p))
        return false;
    value = p[0];
    return true;
}

bool ArchiveReader::readU16(std::uint16_t& value)
{
    const std::uint8_t* p = nullptr;
    if (!take(2, p))
        return false;
    value = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    return true;
}

bool ArchiveReader::readU32(std::uint32_t& value)
{
    const std::uint8_t* p = nullptr;
    if (!take(4, p))
        return false;
    value = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
          | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return true;
}

bool ArchiveReader::readI16(std::int16_t& value)
{
    std::uint16_t raw = 0;
    if (!readU16(raw))
        return false;
    value = static_cast<std::int16_t>(raw);
    return true;
}

bool ArchiveReader::readI32(std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!readU32(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool ArchiveReader::readF32(float& value)
{
    std::uint32_t raw = 0;
    if (!readU32(raw))
        return false;
    value = std::bit_cast<float>(raw);
    return true;
}

bool ArchiveReader::readF64(double& value)
{
    std::uint32_t low = 0, high = 0;
    if (!readU32(low) || !readU32(high))
        return false;
    value = std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
    return true;
}

bool ArchiveReader::readBytes(std::span<std::uint8_t> out)
{
    const std::uint8_t* p = nullptr;
    if (!take(out.size(), p))
        return false;
    if (!out.empty())
        std::memcpy(out.data(), p, out.size());
    return true;
}

bool ArchiveReader::readFixedText(std::string& text, std::size_t width)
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

bool ArchiveReader::skip(std::size_t count)
{
    const std::uint8_t* p = nullptr;
    return take(count, p);
}

bool ArchiveReader::readCount(std::uint32_t& count)
{
    std::uint16_t small = 0;
    if (!readU16(small))
        return false;
    if (small != 0xFFFF) {
        count = small;
        return true;
    }
    return readU32(count);
}

bool ArchiveReader::readString(std::string& text)
{
    std::uint8_t shortLength = 0;
    if (!readU8(shortLength))
        return false;
    std::uint32_t length = shortLength;
    if (shortLength == 0xFF) {
        std::uint16_t midLength = 0;
        if (!readU16(midLength))
            return false;
        length = midLength;
        if (midLength == 0xFFFF && !readU32(length))
            return false;
    }
    const std::uint8_t* p = nullptr;
    if (!take(length, p))
        return false;
    text.assign(reinterpret_cast<const char*>(p), length);
    return true;
}

bool ArchiveReader::readStringArray(std::vector<std::string>& texts)
{
    std::uint32_t count = 0;
    if (!readCount(count))
        return false;
    texts.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string text;
        if (!readString(text))
            return false; // a count larger than the data fails here, not in reserve()
        texts.push_back(std::move(text));
    }
    return true;
}

bool ArchiveReader::readClassTag(std::string& className)
{
    std::uint16_t tag = 0;
    if (!readU16(tag))
        return false;
    if (tag == kNewClassTag) {
        std::uint16_t schema = 0, nameLength = 0;
        if (!readU16(schema) || !readU16(nameLength))
            return false;
        const std::uint8_t* p = nullptr;
        if (!take(nameLength, p))
            return false;
        className.assign(reinterpret_cast<const char*>(p), nameLength);
        m_classNames.push_back(className);
        m_classIndexes.push_back(m_nextIndex++);
        ++m_nextIndex;
        return true;
    }
    std::uint32_t classIndex = 0;
    if (tag == kBigObjectTag) {
        std::uint32_t big = 0;
        if (!readU32(big))
            return false;
        if (!(big & kBigClassFlag)) {
            m_failed = true;
            return false;
        }
        classIndex = big & ~kBigClassFlag;
    } else if (tag & kClassTagFlag) {
        classIndex = tag & ~kClassTagFlag;
    } else {
        m_failed = true; // an object reference: the document files never repeat objects
        return false;
    }
    for (std::size_t i = 0; i < m_classIndexes.size(); ++i) {
        if (m_classIndexes[i] == classIndex) {
            className = m_classNames[i];
            ++m_nextIndex;
            return true;
        }
    }
    m_failed = true;
    return false;
}

} // namespace rt
