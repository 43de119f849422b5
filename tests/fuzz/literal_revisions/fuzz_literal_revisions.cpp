// A translation file read as far as its texts (header, character set, name,
// string array, resized to the literal slots), then brought to the current
// literal numbering from the header's version. Renumbering only moves texts: it
// never invents one nor changes their order.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "catalog/LiteralRevisions.h"
#include "catalog/TextSlots.h"
#include "config/DocumentHeader.h"
#include "util/ArchiveReader.h"

namespace {

constexpr std::size_t kNameBytes = 43;

// Whether the non-empty texts of `upgraded` appear in `original` in the same order.
bool keepsOrder(const std::vector<std::string>& original, const std::vector<std::string>& upgraded)
{
    auto next = original.begin();
    for (const std::string& text : upgraded) {
        if (text.empty())
            continue;
        while (next != original.end() && *next != text)
            ++next;
        if (next == original.end())
            return false;
        ++next;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::ArchiveReader reader({data, size});
    rt::DocumentHeader header;
    std::int32_t characterSet = 0;
    std::string name;
    std::vector<std::string> texts;
    if (!rt::readDocumentHeader(reader, header) || !reader.readI32(characterSet)
        || !reader.readFixedText(name, kNameBytes) || !reader.readStringArray(texts))
        return 0;
    texts.resize(static_cast<std::size_t>(rt::catalog::kTextSlotCount));
    const std::vector<std::string> original = texts;
    if (!rt::catalog::upgradeLiteralTexts(texts, header.version)) {
        rt::fuzz::check(texts == original, "an unknown revision leaves the texts alone");
        return 0;
    }
    rt::fuzz::check(keepsOrder(original, texts), "renumbering keeps the texts in order");
    if (header.version == rt::catalog::kCurrentLiteralRevision)
        rt::fuzz::check(texts == original, "the current revision needs no renumbering");
    return 0;
}
