#pragma once
// Big-endian writer of the controller-side files, which end with the CRC-32 of
// every byte before it.
#include "util/ByteWriter.h"

namespace rt {

class ImageWriter : public ByteWriter {
public:
    ImageWriter() : ByteWriter(std::endian::big) {}

    // Appends the CRC-32 of everything written so far, big-endian.
    void appendCrc();
};

} // namespace rt
