// The reader of the controller's card database image "CARDDATA.CFG". Every
// image is read (the checksum only decides the warning); the records hold no
// zero, are not empty and fit in the image, and the image made of them again
// reads back to the same records with a fitting checksum.
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardImage.h"
#include "support/FakePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rt::carddb;
    const CardImageRead read = CardImage::read({data, size});
    std::size_t bytes = 0;
    for (const std::string& record : read.records) {
        rt::fuzz::check(!record.empty() && record.find('\0') == std::string::npos, "records are whole strings");
        bytes += record.size() + 1;
    }
    rt::fuzz::check(bytes <= size + 1, "no more record bytes than the image has");
    const std::vector<std::uint8_t> rebuilt = CardImage::build(read.records);
    const CardImageRead again = CardImage::read(rebuilt);
    rt::fuzz::check(again.records == read.records && again.checksumMatches, "a rebuilt image reads back the same");

    CDatabase database;
    rt::test::FakeProgress progress;
    rt::fuzz::check(database.takeImage({data, size}, progress).empty(), "every image is taken");
    rt::fuzz::check(database.takeReadWarnings().size() == (read.checksumMatches ? 0u : 1u),
                    "a checksum that does not fit is warned of once");
    return 0;
}
