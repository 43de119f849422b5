#pragma once
// Bounded big-endian reader of the controller-side files.
#include "util/BoundedReader.h"

namespace rt {

class ImageReader : public BoundedReader {
public:
    explicit ImageReader(std::span<const std::uint8_t> data) : BoundedReader(data, std::endian::big) {}

    // True when the data ends with the big-endian CRC-32 of all bytes before it.
    static bool hasValidCrc(std::span<const std::uint8_t> data);
};

} // namespace rt
