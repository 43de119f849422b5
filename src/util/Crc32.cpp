/*
 * Computes CRC-32 with a 256-entry table built at compile time from the reflected polynomial.
 * update() folds one byte at a time into m_state, which starts at all ones and is inverted by
 * value(). of() runs the whole computation on one buffer. For the ASCII text 123456789 the result
 * is 0xCBF43926.
 */
#include "util/Crc32.h"

#include <array>

namespace rt {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;

// Each entry is its byte value run through eight bitwise steps, least significant bit first.
constexpr std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? (kPolynomial ^ (c >> 1)) : (c >> 1);
        table[n] = c;
    }
    return table;
}

constexpr auto kTable = makeTable();

} // namespace

void Crc32::update(std::uint8_t byte)
{
    // The low byte of the state XOR the input selects the entry, and the state shifts right by one
    // byte.
    m_state = kTable[(m_state ^ byte) & 0xFFu] ^ (m_state >> 8);
}

void Crc32::update(std::span<const std::uint8_t> bytes)
{
    for (std::uint8_t byte : bytes)
        update(byte);
}

std::uint32_t Crc32::of(std::span<const std::uint8_t> bytes)
{
    Crc32 crc;
    crc.update(bytes);
    return crc.value();
}

} // namespace rt
