#pragma once
// The report image that the controller keeps (TRANSRPT.CFG, PROVERPT.CFG): 50-byte
// records, the string area, a zero byte and the big-endian CRC-32.
#include <cstdint>
#include <span>
#include <string>

#include "platform/Progress.h"
#include "sidedocs/common/SideDocument.h"

namespace rt {

class CReport;
class ReportItem;

namespace ReportImage {

constexpr std::uint32_t kKindValue = 0xFFFC;
constexpr std::uint32_t kKindRunValue = 0xFFF3;
constexpr std::uint32_t kKindOffsetValue = 0xFFF2;
constexpr std::uint32_t kKindOption = 0xFFF7;
constexpr std::uint32_t kKindText = 0xFFF8;
constexpr std::uint32_t kKindDescription = 0xFFF9;

// The image size before its CRC: 50 + 50 per item + (length + 1) per text + 50 + 1.
std::size_t sizeBeforeCrc(const CReport& report);
// The first item of type 0, 1 or 3 whose data register names no catalogue entry.
const ReportItem* itemWithoutEntry(const CReport& report);
// The image of the report as it is sent (with the form-feed item when the flag asks
// for it), stepping the progress by one per byte; Cancelled when the user cancels,
// Refused when an item has no catalogue entry.
ImageResult write(const CReport& report, Progress& progress);
// Takes a received image into the report; the message when it is refused, and then
// the report is unchanged.
std::string read(std::span<const std::uint8_t> image, CReport& report);

// A key as the controller counts elements (from 0) and back.
std::uint32_t deviceKey(std::uint32_t key);

} // namespace ReportImage
} // namespace rt
