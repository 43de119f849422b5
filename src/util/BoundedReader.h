#pragma once
// The bounded cursor under both file readers: every read reports failure at the
// end of the data instead of reading past it, and after the first failure all
// further reads fail too.
#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace rt {

class BoundedReader {
public:
    explicit BoundedReader(std::span<const std::uint8_t> data, std::endian order) : m_data(data), m_order(order) {}

    bool readU8(std::uint8_t& value);
    bool readU16(std::uint16_t& value) { return readInteger(value); }
    bool readU32(std::uint32_t& value) { return readInteger(value); }
    bool readI16(std::int16_t& value) { return readInteger(value); }
    bool readI32(std::int32_t& value) { return readInteger(value); }
    bool readF32(float& value);
    bool readF64(double& value);
    bool readBytes(std::span<std::uint8_t> out);
    bool readFixedText(std::string& text, std::size_t width); // stops at the first zero
    bool skip(std::size_t count);

    bool ok() const { return !m_failed; }
    bool atEnd() const { return m_position == m_data.size(); }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_data.size() - m_position; }

protected:
    bool take(std::size_t count, const std::uint8_t*& where);
    void fail() { m_failed = true; }

    template <typename T>
    bool readInteger(T& value)
    {
        std::uint64_t bits = 0;
        if (!readBits(sizeof(T), bits))
            return false;
        value = static_cast<T>(bits);
        return true;
    }

private:
    bool readBits(std::size_t size, std::uint64_t& bits);

    std::span<const std::uint8_t> m_data;
    std::endian m_order;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace rt
