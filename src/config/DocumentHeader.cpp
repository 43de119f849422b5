/*
 * Writes and reads the document file header field by field: identifier, version, then two 43-byte
 * text fields, 4 + 4 + 43 + 43 = 94 bytes.
 */
#include "config/DocumentHeader.h"

namespace rt {

void writeDocumentHeader(ArchiveWriter& writer, const DocumentHeader& header)
{
    writer.writeI32(header.identifier);
    writer.writeF32(header.version);
    // The last byte of each text field stays a terminating zero.
    writer.writeFixedText(std::string_view(header.description).substr(0, kHeaderTextBytes - 1), kHeaderTextBytes);
    writer.writeFixedText(std::string_view(header.notice).substr(0, kHeaderTextBytes - 1), kHeaderTextBytes);
}

bool readDocumentHeader(ArchiveReader& reader, DocumentHeader& header)
{
    // Stops at the first field that cannot be read; fields read before it keep their new values.
    return reader.readI32(header.identifier) && reader.readF32(header.version)
        && reader.readFixedText(header.description, kHeaderTextBytes)
        && reader.readFixedText(header.notice, kHeaderTextBytes);
}

} // namespace rt
