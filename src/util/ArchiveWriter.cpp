/*
 * Produces the archive format that ArchiveReader parses, appending to the ByteWriter buffer in
 * little-endian order. writeClassTag() keeps a table of class names and the indexes they were
 * given. m_nextIndex advances once per new class and once per object, the same numbering the
 * reader rebuilds.
 */
#include "util/ArchiveWriter.h"

#include "util/ArchiveTags.h"

namespace rt {

using namespace archive;

void ArchiveWriter::writeCount(std::uint32_t count)
{
    // 0xFFFF itself is written in the long form, since the reader takes that value as the escape.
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
    // Example: 300 bytes give FF 2C 01, and 0xFFFE bytes or more give FF FF FF followed by a
    // 32-bit length.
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
    // Example: the first class A gets index 1 and its object 2; a second A writes 0x8001 and takes
    // 3; a new class B then gets 4.
    for (std::size_t i = 0; i < m_classNames.size(); ++i) {
        if (m_classNames[i] != className)
            continue;
        const std::uint32_t classIndex = m_classIndexes[i];
        // Indexes up to 0x7FFE fit beside the flag in 16 bits. 0x7FFF marks the big tag, so larger
        // indexes go in a 32-bit field.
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
