#pragma once
// Little-endian writer of the PC-side document files: plain fields, counts,
// length-prefixed strings and object lists with class tags.
#include <string>
#include <string_view>
#include <vector>

#include "util/ByteWriter.h"

namespace rt {

class ArchiveWriter : public ByteWriter {
public:
    ArchiveWriter() : ByteWriter(std::endian::little) {}

    // 16-bit count, or 0xFFFF followed by a 32-bit count when it does not fit.
    void writeCount(std::uint32_t count);
    // Length prefix (1 byte; 0xFF + 16 bits; 0xFF 0xFFFF + 32 bits) and the bytes.
    void writeString(std::string_view text);
    void writeStringArray(const std::vector<std::string>& texts);
    // The tag that precedes a serialised object: the new-class tag 0xFFFF with
    // schema and name the first time a class appears in this archive, then a
    // reference to it (0x8001 for the first class). Counts the object itself too.
    void writeClassTag(std::string_view className, std::uint16_t schema = 0);

private:
    std::vector<std::string> m_classNames;
    std::vector<std::uint32_t> m_classIndexes;
    std::uint32_t m_nextIndex = 1;
};

} // namespace rt
