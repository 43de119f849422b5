#include "sidedocs/translation/TranslationListing.h"

#include "catalog/DisplayLiterals.h"
#include "sidedocs/common/ListingTitle.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "util/Format.h"

namespace rt {

std::string TranslationListing::line(const CTranslation& translation, int slot)
{
    // Cut and padded in the controller's bytes, where one byte is one letter,
    // then shown in the translation's character set.
    const std::string original(catalog::defaultLiteral(slot));
    // %-38.38s both pads and cuts each column to 38 bytes, with three blanks between the two
    // columns.
    const std::string bytes = format("%-38.38s   %-38.38s", original.c_str(), translation.text(slot).c_str());
    return CodePage::toUtf8(bytes, translation.charSet());
}

std::vector<PrintPage> TranslationListing::layOut(const CTranslation& translation, const std::string& title,
                                                  std::time_t when)
{
    std::vector<PrintPage> pages(1);
    pages.back().push_back({0, listingTitle(title, when), PrintLineKind::Title});
    int y = kFirstTextLine;
    for (int slot = 0; slot < CTranslation::kTextCount; ++slot) {
        if (y > kLastLine) {
            pages.emplace_back();
            y = 0;
        }
        pages.back().push_back({y, line(translation, slot), PrintLineKind::Item});
        ++y;
    }
    return pages;
}

} // namespace rt
