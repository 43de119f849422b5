/*
 * Ends a controller file with the CRC-32 of its bytes.
 */
#include "util/ImageWriter.h"

#include "util/Crc32.h"

namespace rt {

void ImageWriter::appendCrc() { writeU32(Crc32::of(bytes())); }

} // namespace rt
