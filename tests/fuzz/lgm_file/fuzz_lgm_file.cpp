// The ".LGM" loader of a translation. A load that fails must leave the
// translation as it was; a loaded translation, saved and loaded again, must save
// to the same bytes and hold 1624 slots.
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/LgmFile.h"
#include "support/FakePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static rt::test::FakePlatform fake;
    rt::CTranslation translation;
    translation.setText(7, "before");
    const std::vector<std::string> before = translation.texts();
    if (rt::LgmFile::load({data, size}, translation, fake.prompt, "fuzz.LGM")) {
        rt::fuzz::check(translation.texts().size() == 1624u, "a loaded translation has 1624 slots");
        const std::vector<std::uint8_t> saved = rt::LgmFile::store(translation);
        rt::CTranslation reloaded;
        rt::fuzz::check(rt::LgmFile::load(saved, reloaded, fake.prompt, "saved.LGM"), "a saved translation loads");
        rt::fuzz::check(rt::LgmFile::store(reloaded) == saved, "a reloaded translation saves the same bytes");
    } else {
        rt::fuzz::check(translation.texts() == before && translation.name() == "New Translation",
                        "a failed load leaves the translation unchanged");
    }
    fake.prompt.shown.clear();
    return 0;
}
