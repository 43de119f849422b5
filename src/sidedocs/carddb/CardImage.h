#pragma once
// The controller's card database image "CARDDATA.CFG": each record's text and a
// 0 byte, in the database's order, one more 0 byte as the end mark, and the
// CRC-32 of all bytes before it, big-endian.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "util/ImageWriter.h"

namespace rt::carddb {

struct CardImageRead {
    std::vector<std::string> records; // in the image's order
    bool checksumMatches = false;
};

class CardImage {
public:
    static void appendRecord(ImageWriter& writer, const std::string& record);
    // The end mark and the checksum.
    static void finish(ImageWriter& writer);
    static std::vector<std::uint8_t> build(const std::vector<std::string>& records);
    // The records and their 0 bytes, the end mark and the checksum.
    static std::size_t expectedSize(const std::vector<std::string>& records);

    // An image whose first byte is 0 holds no records. Otherwise each
    // 0-terminated string in turn is a record, up to the one followed by the end
    // mark or to the end of the data. The records are taken whatever the
    // checksum says (older controllers may write none that fits); whether it
    // fits is reported beside them.
    static CardImageRead read(std::span<const std::uint8_t> image);
};

} // namespace rt::carddb
