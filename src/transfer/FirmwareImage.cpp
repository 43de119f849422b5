/*
 * Measures a firmware image's length and CRC-32, and reads and writes the eight-byte information
 * file, which holds the length and then the CRC, each big-endian. verifyFirmwareImage chains these
 * steps. It measures the image, compares it with the information file or writes that file when it
 * is missing, then looks up the CRC as a signature to get the revision. At the first failed step
 * it tells the user through the Prompt.
 */
#include "transfer/FirmwareImage.h"

#include <array>
#include <fstream>

#include "util/Crc32.h"

namespace rt {

namespace {

constexpr std::size_t kInfoSize = 8;
constexpr const char* kServerCaption = "rackPilot.net Upgrade Wizard";

std::uint32_t readBigEndian(const unsigned char* bytes)
{
    // The first byte is the most significant: 00 00 02 00 gives 512.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

void putBigEndian(std::uint32_t value, unsigned char* bytes)
{
    // i = 0 shifts by 24, so the highest byte is written first, matching readBigEndian.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

} // namespace

std::optional<ImageInfo> measureImage(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    Crc32 crc;
    std::uint64_t length = 0;
    std::array<char, 4096> buffer{};
    // The final read of a partial chunk fails but still sets gcount, so the tail is counted. A
    // 10000-byte file is read as 4096, 4096 and 1808.
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        const auto got = static_cast<std::size_t>(file.gcount());
        crc.update({reinterpret_cast<const std::uint8_t*>(buffer.data()), got});
        length += got;
    }
    // bad signals a read error rather than end of file. A length above UINT32_MAX cannot be stored
    // in the four-byte field.
    if (file.bad() || length > UINT32_MAX)
        return std::nullopt;
    return ImageInfo{static_cast<std::uint32_t>(length), crc.value()};
}

std::optional<ImageInfo> readImageInfo(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char bytes[kInfoSize] = {};
    // A file shorter than eight bytes gives nothing. Bytes past the eighth are ignored.
    if (!file || !file.read(reinterpret_cast<char*>(bytes), kInfoSize))
        return std::nullopt;
    return ImageInfo{readBigEndian(bytes), readBigEndian(bytes + 4)};
}

bool writeImageInfo(const std::string& path, const ImageInfo& info)
{
    unsigned char bytes[kInfoSize];
    putBigEndian(info.length, bytes);
    putBigEndian(info.crc, bytes + 4);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes), kInfoSize);
    // Returns whether the stream is still good after the bytes were flushed.
    return static_cast<bool>(file.flush());
}

std::optional<VerifiedImage> verifyFirmwareImage(const std::string& folder, Prompt& prompt,
                                                 const SignatureLookup& revisionOf)
{
    const std::optional<ImageInfo> image = measureImage(folder + "/PILOT.BIN");
    if (!image) {
        prompt.message("No new application image found... aborting", kServerCaption, kMsgOk);
        return std::nullopt;
    }
    const std::string infoPath = folder + "/APPINFO.DAT";
    // Whether the file exists is tested by opening it for reading.
    if (std::ifstream(infoPath).good()) {
        // A short information file cannot vouch for the image any more than a wrong one.
        const std::optional<ImageInfo> published = readImageInfo(infoPath);
        if (!published || *published != *image) {
            prompt.message("Error verifying application image - upgrade cancelled.", kMsgOk);
            return std::nullopt;
        }
    } else {
        // Written from the measured image, so a later run compares against these values.
        writeImageInfo(infoPath, *image);
    }
    // An empty lookup is treated the same as an unknown signature.
    const std::optional<float> revision = revisionOf ? revisionOf(image->crc) : std::nullopt;
    if (!revision) {
        prompt.message("This firmware image is unrecognized by rigTender. Verify you have the most recent "
                       "version of rigTender.",
                       kMsgOk);
        return std::nullopt;
    }
    return VerifiedImage{*image, *revision};
}

} // namespace rt
