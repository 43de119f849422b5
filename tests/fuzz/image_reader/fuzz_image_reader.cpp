// The big-endian reader of the controller-side files: the CRC check, then a
// script of reads (ReaderScript.h) over the bytes before the CRC.
#include <vector>

#include "FuzzCheck.h"
#include "ReaderScript.h"
#include "util/ImageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rt::ImageReader;
    const std::span<const std::uint8_t> bytes(data, size);
    const bool valid = ImageReader::hasValidCrc(bytes);
    if (valid) {
        // A CRC-32 catches every single-bit error.
        std::vector<std::uint8_t> damaged(bytes.begin(), bytes.end());
        damaged[size / 2] ^= 0x10;
        rt::fuzz::check(!ImageReader::hasValidCrc(damaged), "one flipped bit breaks the CRC");
    }
    const auto body = valid ? bytes.first(size - 4) : bytes;
    ImageReader reader(body);
    std::uint8_t op = 0;
    while (reader.readU8(op)) {
        rt::fuzz::runBoundedOp(reader, static_cast<std::uint8_t>(op % rt::fuzz::kBoundedOpCount));
        rt::fuzz::checkBoundedReader(reader, body.size());
    }
    rt::fuzz::checkBoundedReader(reader, body.size());
    return 0;
}
