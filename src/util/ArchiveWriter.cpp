#include "util/ArchiveWriter.h"

#include <bit>
#include <cstring>

#include "util/ArchiveTags.h"

namespace rt {

using namespace archive;

void ArchiveWriter::writeU8(std::uint8_t value) { m_bytes.push_back(value); }

void ArchiveWriter::writeU16(std::uint16_t value)
{
    m_bytes.push_back(static_cast<std::uint8_t>(value));
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ArchiveWriter::writeU32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ArchiveWriter::writeF32(float value) { writeU32(std::bit_cast<std::uint32_t>(value)); }

void ArchiveWriter::writeF64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    writeU32(static_cast<std::uint32_t>(bits));
    writeU32(static_cast<std::uint32_t>(bits >> 32));
}

void ArchiveWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::writeFixedText(std::string_view text, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        m_bytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

void ArchiveWriter::writeCount(std::uint32_t count)
{
    if (count < 0xFFFFu) {
        writeU16(static_cast<std::uint16_t>(count));
        return;
    }
    writeU16(0xFFFF);
    writeU32(count);
}

void ArchiveWriter::writeString(std::string_view text)
{
    const std::size_t length = text.size();
    if (length < 0xFF) {
        writeU8(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        writeU8(0xFF);
        writeU16(static_cast<std::uint16_t>(length));
    } else {
        writeU8(0xFF);
        writeU16(0xFFFF);
        writeU32(static_cast<std::uint32_t>(length));
    }
    writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), length});
}

void ArchiveWriter::writeStringArray(const std::vector<std::string>& texts)
{
    writeCount(static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts)
        writeString(text);
}

void ArchiveWriter::writeClassTag(std::string_view className, std::uint16_t schema)
{
    for (std::size_t i = 0; i < m_classNames.size(); ++i) {
        if (m_classNames[i] != className)
            continue;
        const std::uint32_t classIndex = m_classIndexes[i];
        if (classIndex <= kMaxSmallIndex) {
            writeU16(static_cast<std::uint16_t>(kClassTagFlag | classIndex));
        } else {
            writeU16(kBigObjectTag);
            writeU32(kBigClassFlag | classIndex);
        }
        ++m_nextIndex; // the object itself takes an index
        return;
    }
    writeU16(kNewClassTag);
    writeU16(schema);
    writeU16(static_cast<std::uint16_t>(className.size()));
    writeBytes({reinterpret_cast<const std::uint8_t*>(className.data()), className.size()});
    m_classNames.emplace_back(className);
    m_classIndexes.push_back(m_nextIndex++);
    ++m_nextIndex;
}

} // namespace rt
