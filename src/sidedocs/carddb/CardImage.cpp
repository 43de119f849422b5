/*
 * Builds and reads the card database image: build feeds each record to appendRecord and closes it
 * with finish, and expectedSize predicts the size build produces. read splits an image back into
 * records and reports separately whether its checksum fits.
 */
#include "sidedocs/carddb/CardImage.h"

#include <algorithm>

#include "util/ImageReader.h"

namespace rt::carddb {

void CardImage::appendRecord(ImageWriter& writer, const std::string& record)
{
    writer.writeBytes({reinterpret_cast<const std::uint8_t*>(record.data()), record.size()});
    writer.writeU8(0);
}

void CardImage::finish(ImageWriter& writer)
{
    writer.writeU8(0);
    writer.appendCrc();
}

std::vector<std::uint8_t> CardImage::build(const std::vector<std::string>& records)
{
    ImageWriter writer;
    for (const std::string& record : records)
        appendRecord(writer, record);
    finish(writer);
    return writer.bytes();
}

std::size_t CardImage::expectedSize(const std::vector<std::string>& records)
{
    // One byte for the end mark and four for the CRC; records "A1" and "B" give 5 + 3 + 2 = 10.
    std::size_t size = 1 + 4;
    for (const std::string& record : records)
        size += record.size() + 1;
    return size;
}

CardImageRead CardImage::read(std::span<const std::uint8_t> image)
{
    CardImageRead result;
    result.checksumMatches = ImageReader::hasValidCrc(image);
    if (image.empty() || image.front() == 0)
        return result;
    auto position = image.begin();
    while (position != image.end()) {
        const auto end = std::find(position, image.end(), std::uint8_t{0});
        result.records.emplace_back(position, end);
        // Stops at data without a 0, at a 0 that is the last byte, or before the end mark, so the
        // checksum bytes after the mark are not taken as a record.
        if (end == image.end() || end + 1 == image.end() || *(end + 1) == 0)
            break;
        position = end + 1;
    }
    return result;
}

} // namespace rt::carddb
