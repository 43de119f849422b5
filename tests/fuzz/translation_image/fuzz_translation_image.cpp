// The reader of a translation image received from a controller. An accepted
// image holds 1623 texts within the controller's 65,000 bytes and a known
// character set, and building the image again from them gives the same texts.
#include <vector>

#include "FuzzCheck.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/TranslationImage.h"
#include "support/FakePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A fresh progress per input: a kept one would record every input's steps,
    // and the growing record would set off a leak scan after each input.
    rt::test::FakeProgress progress;
    std::string failure;
    const auto contents = rt::TranslationImage::parse({data, size}, progress, failure);
    if (contents) {
        rt::fuzz::check(contents->texts.size() == 1623u, "an accepted image has 1623 texts");
        rt::fuzz::check(contents->name.size() <= 30u, "the name fits its 30 bytes");
        std::size_t bytes = 0;
        for (const std::string& text : contents->texts)
            bytes += text.size() + 1;
        rt::fuzz::check(bytes <= rt::TranslationImage::kTextBufferBytes, "the texts fit the controller's buffer");
        rt::CTranslation translation;
        rt::fuzz::check(translation.setCharSet(contents->charSet), "the character set is one of the five");
        translation.setTexts(contents->texts);
        const auto rebuilt = rt::TranslationImage::build(translation, progress);
        rt::fuzz::check(rebuilt.has_value(), "the image builds again");
        const auto again = rt::TranslationImage::parse(*rebuilt, progress, failure);
        rt::fuzz::check(again && again->texts == contents->texts, "the rebuilt image reads to the same texts");
    } else {
        rt::fuzz::check(!failure.empty(), "a refused image says why");
    }
    return 0;
}
