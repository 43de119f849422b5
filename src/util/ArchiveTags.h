#pragma once
// Tag values of serialised objects in the document files.
#include <cstdint>

namespace rt::archive {
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTagFlag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassFlag = 0x80000000u;
constexpr std::uint32_t kMaxSmallIndex = 0x7FFE;
} // namespace rt::archive
