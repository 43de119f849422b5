#include "sidedocs/translation/TranslationSearch.h"

#include "catalog/DisplayLiterals.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"

namespace rt {
namespace {

bool contains(const std::string& haystack, const std::string& needle, bool ignoreCase)
{
    if (!ignoreCase)
        return haystack.find(needle) != std::string::npos;
    return CodePage::upperUtf8(haystack).find(CodePage::upperUtf8(needle)) != std::string::npos;
}

} // namespace

bool TranslationSearch::rowMatches(const CTranslation& translation, int row, const std::string& text, bool ignoreCase)
{
    const std::string original = CodePage::toUtf8(catalog::defaultLiteral(row), translation.charSet());
    if (contains(original, text, ignoreCase))
        return true;
    return contains(CodePage::toUtf8(translation.text(row), translation.charSet()), text, ignoreCase);
}

int TranslationSearch::find(const CTranslation& translation, int start, bool backward, const std::string& text,
                            bool ignoreCase)
{
    const int step = backward ? -1 : 1;
    for (int row = start; row >= 0 && row < CTranslation::kTextCount; row += step) {
        if (rowMatches(translation, row, text, ignoreCase))
            return row;
    }
    return -1;
}

} // namespace rt
