/*
 * Runs one script step against a BoundedReader by using the operation byte as an index into a
 * table of step functions, then checks the reader's position and failure invariants. Steps that
 * need a length read it first through the same reader, so a failed length read leaves the step
 * undone.
 */
#include "ReaderScript.h"

#include <array>
#include <string>
#include <vector>

#include "FuzzCheck.h"

namespace rt::fuzz {

namespace {

// Reads one value through the given member function and drops it; only the reader's position and
// state matter to the checks.
template <typename T, bool (BoundedReader::*Read)(T&)>
void readField(BoundedReader& reader)
{
    T value{};
    (reader.*Read)(value);
}

void readBytes(BoundedReader& reader)
{
    std::uint8_t length = 0;
    if (!reader.readU8(length))
        return;
    // The length is at most 255, and zero gives an empty vector.
    std::vector<std::uint8_t> bytes(length);
    reader.readBytes(bytes);
}

void readFixedText(BoundedReader& reader)
{
    std::uint8_t width = 0;
    if (!reader.readU8(width))
        return;
    std::string text;
    if (reader.readFixedText(text, width))
        check(text.size() <= width && text.find('\0') == std::string::npos, "fixed text ends at its first zero");
}

void skip(BoundedReader& reader)
{
    std::uint16_t count = 0;
    if (reader.readU16(count))
        reader.skip(count);
}

using Step = void (*)(BoundedReader&);

// Entries follow the order of BoundedOp, since the operation byte indexes this table: op 7,
// kOpBytes, reaches readBytes.
constexpr std::array<Step, kBoundedOpCount> kSteps = {
    readField<std::uint8_t, &BoundedReader::readU8>,
    readField<std::uint16_t, &BoundedReader::readU16>,
    readField<std::uint32_t, &BoundedReader::readU32>,
    readField<std::int16_t, &BoundedReader::readI16>,
    readField<std::int32_t, &BoundedReader::readI32>,
    readField<float, &BoundedReader::readF32>,
    readField<double, &BoundedReader::readF64>,
    readBytes,
    readFixedText,
    skip,
};

} // namespace

void runBoundedOp(BoundedReader& reader, std::uint8_t op)
{
    // Bytes from kBoundedOpCount on do nothing here and are left to the harness's own operations.
    if (op < kSteps.size())
        kSteps[op](reader);
}

void checkBoundedReader(BoundedReader& reader, std::size_t size)
{
    check(reader.position() <= size, "position inside the data");
    // The check above aborts first if the position is past the end, so this subtraction cannot
    // wrap.
    check(reader.remaining() == size - reader.position(), "remaining bytes agree with the position");
    check(reader.atEnd() == (reader.position() == size), "end agrees with the position");
    if (reader.ok())
        return;
    std::uint8_t byte = 0;
    const std::size_t before = reader.position();
    // Even skip(0) must fail, so no zero-length step revives a failed reader.
    check(!reader.readU8(byte) && !reader.skip(0), "a failed reader stays failed");
    check(reader.position() == before, "a failed read does not move");
}

} // namespace rt::fuzz
