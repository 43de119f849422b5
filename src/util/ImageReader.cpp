/*
 * Checks a controller file's last four bytes, read big-endian, against the CRC-32 of every byte
 * before them.
 */
#include "util/ImageReader.h"

#include "util/Crc32.h"

namespace rt {

bool ImageReader::hasValidCrc(std::span<const std::uint8_t> data)
{
    if (data.size() < 4)
        return false;
    const std::size_t body = data.size() - 4;
    ImageReader tail(data.subspan(body));
    std::uint32_t stored = 0;
    tail.readU32(stored);
    return stored == Crc32::of(data.first(body));
}

} // namespace rt
