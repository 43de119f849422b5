#pragma once
// The input of the byte-reader harnesses is a script read through the reader
// under test itself: an operation byte, then the field that operation reads.
// Seeds written with the matching writer are valid scripts, and a mutation lands
// either in an operation or in a field.
#include <cstddef>
#include <cstdint>

#include "util/BoundedReader.h"

namespace rt::fuzz {

// The operations of every bounded reader; a harness numbers its own from
// kBoundedOpCount on. Bytes and fixed text take their length from the 8-bit
// field after the operation, skip its count from a 16-bit field.
enum BoundedOp : std::uint8_t {
    kOpU8,
    kOpU16,
    kOpU32,
    kOpI16,
    kOpI32,
    kOpF32,
    kOpF64,
    kOpBytes,
    kOpFixedText,
    kOpSkip,
    kBoundedOpCount,
};

void runBoundedOp(BoundedReader& reader, std::uint8_t op);

// The reader's promises after any step: the position stays inside the data, and
// once a read has failed every later read fails too.
void checkBoundedReader(BoundedReader& reader, std::size_t size);

} // namespace rt::fuzz
