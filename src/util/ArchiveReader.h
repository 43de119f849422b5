#pragma once
// Bounded little-endian reader, the counterpart of ArchiveWriter.
#include <string>
#include <vector>

#include "util/BoundedReader.h"

namespace rt {

class ArchiveReader : public BoundedReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> data) : BoundedReader(data, std::endian::little) {}

    bool readCount(std::uint32_t& count);
    bool readString(std::string& text);
    bool readStringArray(std::vector<std::string>& texts);
    // Reads an object's class tag and gives the class name it stands for; a
    // reference to a class never defined is a failure.
    bool readClassTag(std::string& className);

private:
    std::vector<std::string> m_classNames;
    std::vector<std::uint32_t> m_classIndexes;
    std::uint32_t m_nextIndex = 1;
};

} // namespace rt
