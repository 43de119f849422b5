#pragma once
// The 94-byte header that begins every document file the program writes: the
// file type's identifier, the format version, a description and a notice.
#include <cstdint>
#include <string>

#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"

namespace rt {

// The revision of every file the program writes.
inline constexpr float kDocumentVersion = 0.09f;
inline constexpr std::size_t kDocumentHeaderSize = 94;
inline constexpr std::size_t kHeaderTextBytes = 43;
inline constexpr const char* kDocumentNotice = "rigTender document of Korvath controllers";

struct DocumentHeader {
    std::int32_t identifier = 0;
    float version = kDocumentVersion;
    std::string description;             // at most 42 characters
    std::string notice = kDocumentNotice; // at most 42 characters, never compared
};

void writeDocumentHeader(ArchiveWriter& writer, const DocumentHeader& header);
// False when the data ends inside the header.
bool readDocumentHeader(ArchiveReader& reader, DocumentHeader& header);

} // namespace rt
