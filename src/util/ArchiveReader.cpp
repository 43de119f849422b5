/*
 * Reads the archive format that ArchiveWriter produces: escaped counts, three-tier length-prefixed
 * strings, string arrays and class tags. Every read goes through BoundedReader, so short or
 * malformed input ends as a false return with ok() false instead of a read past the data.
 * readClassTag() mirrors the writer's index counting, one index per new class and one per object,
 * so references in the data resolve against the numbers the writer assigned.
 */
#include "util/ArchiveReader.h"

#include "util/ArchiveTags.h"

namespace rt {

using namespace archive;

// Example: bytes 05 00 give 5, while FF FF 70 11 01 00 give 70000 from the 32-bit field.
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

// Example: a 300-byte string arrives as FF 2C 01 followed by its bytes; a 16-bit length of 0xFFFF
// escapes again to a 32-bit one.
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
    // take() checks the length against the remaining data, so a huge declared length fails before
    // any allocation.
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
    // The vector is cleared only after the count is read; if a later read fails, texts holds the
    // strings read so far.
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
    // This test comes before the flag test below, since 0xFFFF also has the class flag bit set.
    if (tag == kNewClassTag) {
        std::uint16_t schema = 0, nameLength = 0;
        if (!readU16(schema) || !readU16(nameLength))
            return false;
        const std::uint8_t* p = nullptr;
        if (!take(nameLength, p))
            return false;
        className.assign(reinterpret_cast<const char*>(p), nameLength);
        // The new class takes the next index and its object the one after, so in a fresh archive
        // the first class is 1 and its object 2.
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
        // A big tag must carry the class flag in its 32-bit value; anything else is an object
        // reference, which is refused.
        if (!(big & kBigClassFlag)) {
            fail();
            return false;
        }
        classIndex = big & ~kBigClassFlag;
    } else if (tag & kClassTagFlag) {
        classIndex = tag & ~kClassTagFlag;
    } else {
        fail(); // an object reference: the document files never repeat objects
        return false;
    }
    // Linear search by index. A reference to an index never given to a class fails; a found one
    // still counts one index for the object.
    for (std::size_t i = 0; i < m_classIndexes.size(); ++i) {
        if (m_classIndexes[i] == classIndex) {
            className = m_classNames[i];
            ++m_nextIndex;
            return true;
        }
    }
    fail();
    return false;
}

} // namespace rt
