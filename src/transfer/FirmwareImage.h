#pragma once
// The firmware image fetched for an upgrade ("PILOT.BIN") and its information file
// ("APPINFO.DAT": length and CRC-32, both big-endian), and the checks an image must pass
// before it may go to a controller.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Prompt.h"

namespace rt {

struct ImageInfo {
    std::uint32_t length = 0;
    std::uint32_t crc = 0; // also the image's signature
    bool operator==(const ImageInfo&) const = default;
};

// Length and CRC-32 of a whole file, or nothing when it cannot be read.
std::optional<ImageInfo> measureImage(const std::string& path);
std::optional<ImageInfo> readImageInfo(const std::string& path);
bool writeImageInfo(const std::string& path, const ImageInfo& info);

// The revision of a known firmware signature.
using SignatureLookup = std::function<std::optional<float>(std::uint32_t signature)>;

struct VerifiedImage {
    ImageInfo info;
    float revision = 0;
};

// Checks "PILOT.BIN" in `folder` against "APPINFO.DAT" (written from the image when there
// is none) and the signature table, telling the user what is wrong; the image when it passes.
std::optional<VerifiedImage> verifyFirmwareImage(const std::string& folder, Prompt& prompt,
                                                 const SignatureLookup& revisionOf);

} // namespace rt
