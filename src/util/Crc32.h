#pragma once
// The standard CRC-32 (IEEE 802.3) that closes every controller-side file and
// checks firmware images.
#include <cstddef>
#include <cstdint>
#include <span>

namespace rt {

class Crc32 {
public:
    // Adds bytes to the running value; value() gives the finished CRC.
    void update(std::span<const std::uint8_t> bytes);
    void update(std::uint8_t byte);
    std::uint32_t value() const { return ~m_state; }

    static std::uint32_t of(std::span<const std::uint8_t> bytes);

private:
    std::uint32_t m_state = 0xFFFFFFFFu;
};

} // namespace rt
