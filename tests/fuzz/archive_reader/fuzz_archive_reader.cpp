// The little-endian archive reader of the document files, driven by a script of
// its own reads (ReaderScript.h); its own operations follow the shared ones.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "ReaderScript.h"
#include "util/ArchiveReader.h"

namespace {

using rt::ArchiveReader;
using rt::fuzz::check;

// Continues the shared operation numbers so the script layout matches ReaderScript.h; kOpEnd is no
// operation, only the count that wraps an input byte into range.
enum ArchiveOp : std::uint8_t { kOpCount = rt::fuzz::kBoundedOpCount, kOpString, kOpStringArray, kOpClassTag, kOpEnd };

void runArchiveOp(ArchiveReader& reader, std::uint8_t op)
{
    // The start position lets each check compare a read's result with the bytes it consumed: a
    // string is strictly shorter, and an array has fewer strings than bytes taken.
    const std::size_t before = reader.position();
    std::uint32_t count = 0;
    std::string text;
    std::vector<std::string> texts;
    switch (op) {
    case kOpCount: reader.readCount(count); break;
    case kOpString:
        if (reader.readString(text))
            check(text.size() < reader.position() - before, "a string is shorter than what it took");
        break;
    case kOpStringArray:
        if (reader.readStringArray(texts))
            check(texts.size() < reader.position() - before, "each string of an array takes a byte at least");
        break;
    case kOpClassTag: reader.readClassTag(text); break;
    default: rt::fuzz::runBoundedOp(reader, op); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ArchiveReader reader({data, size});
    std::uint8_t op = 0;
    // Each input byte picks the next operation, and the reader's bounds are checked after it and
    // once more after the final, failed readU8.
    while (reader.readU8(op)) {
        runArchiveOp(reader, static_cast<std::uint8_t>(op % kOpEnd));
        rt::fuzz::checkBoundedReader(reader, size);
    }
    rt::fuzz::checkBoundedReader(reader, size);
    return 0;
}
