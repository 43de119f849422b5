// The reader of the controller's equation image, on the bytes as given and on
// the same bytes resealed with a fitting CRC (so that mutations reach past the
// CRC check). A refused image gives no lines; an accepted one gives lines whose
// texts are built and at most one line per record.
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/equations/EquationImageReader.h"
#include "sidedocs/equations/EquationImageWriter.h"
#include "util/Crc32.h"

namespace {

void readOnce(std::span<const std::uint8_t> bytes)
{
    using namespace rt::equations;
    const ImageReadResult read = EquationImageReader::read(bytes);
    if (!read.ok) {
        rt::fuzz::check(!read.error.empty() && read.lines.empty(), "a refused image says why and gives no lines");
        return;
    }
    rt::fuzz::check(read.lines.size() * EquationRecord::kSize <= bytes.size(), "no more lines than records");
    for (const CEquation& line : read.lines)
        rt::fuzz::check(!line.text.empty(), "every line read has its text");
    CEquationDoc document;
    document.assign("", read.disableAll, read.lines);
    EquationImageWriter::write(document); // may refuse, never crash
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readOnce({data, size});
    std::vector<std::uint8_t> resealed(data, data + size);
    const std::uint32_t crc = rt::Crc32::of(resealed);
    for (int shift = 24; shift >= 0; shift -= 8)
        resealed.push_back(static_cast<std::uint8_t>(crc >> shift));
    readOnce(resealed);
    return 0;
}
