// The ".ml" loader of a configuration document. A load that fails must leave
// the document as it was; a loaded document, saved and loaded again, must save
// to the same bytes.
#include <vector>

#include "FuzzCheck.h"
#include "config/CrigTenderDoc.h"
#include "config/MlFile.h"
#include "support/FakePlatform.h"

namespace {

using rt::CrigTenderDoc;
using rt::MlFile;

struct DocumentState {
    std::vector<std::uint8_t> image;
    std::vector<std::uint8_t> known;
    int commPort = 0;
    std::uint32_t ipAddress = 0;
    std::uint32_t savedWord = 0;

    explicit DocumentState(const CrigTenderDoc& document)
        : image(document.configurationImage().begin(), document.configurationImage().end()),
          commPort(document.connection().commPort()),
          ipAddress(document.connection().ipAddress()),
          savedWord(document.savedWord())
    {
        for (const rt::CodeEntry& entry : document.entries())
            known.push_back(entry.known);
    }
    bool operator==(const DocumentState&) const = default;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Building the catalogue's entries is the costly part; one document serves every input.
    static rt::test::FakePlatform fake;
    static CrigTenderDoc document(fake.platform());
    const DocumentState before(document);
    if (MlFile::load({data, size}, document, "fuzz.ml")) {
        const std::vector<std::uint8_t> saved = MlFile::store(document);
        rt::fuzz::check(MlFile::load(saved, document, "saved.ml"), "a saved document loads");
        rt::fuzz::check(MlFile::store(document) == saved, "a reloaded document saves the same bytes");
    } else {
        rt::fuzz::check(DocumentState(document) == before, "a failed load leaves the document unchanged");
    }
    fake.prompt.shown.clear();
    return 0;
}
