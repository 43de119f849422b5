/*
 * Supplies the text and the settings the shared search walk compares. Both sides are capitalised
 * by the same upperUtf8, so the capitals match across every code page.
 */
#include "sidedocs/translation/TranslationSearch.h"

#include "catalog/DisplayLiterals.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"

namespace rt {

std::string TranslationSearch::rowText(const CTranslation& translation, int row, bool ignoreCase)
{
    const int set = translation.charSet();
    // The newline keeps a match from running from the original into the translation.
    std::string text = CodePage::toUtf8(catalog::defaultLiteral(row), set) + '\n'
                     + CodePage::toUtf8(translation.text(row), set);
    return ignoreCase ? CodePage::upperUtf8(text) : text;
}

SearchSettings TranslationSearch::settingsFor(SearchSettings settings)
{
    settings.textUpper = CodePage::upperUtf8(settings.text);
    return settings;
}

} // namespace rt
