#pragma once
// Find over the rows of a translation with the shared search walk: a row
// matches when its original text, or else its translation, contains the text
// searched for; with ignore case both are compared in capital letters of every
// alphabet the code pages hold, not only the Latin one.
#include <string>

#include "sidedocs/common/TextSearch.h"

namespace rt {

class CTranslation;

class TranslationSearch {
public:
    // Searching for this text fills every translation with its capitalised
    // original instead of searching.
    static constexpr const char* kMakeUpper = "PLEASEMAKEUPPER";

    // What the walk searches in a row: the original and the translation as
    // UTF-8, apart (no search text spans both), in capitals with ignore case.
    static std::string rowText(const CTranslation& translation, int row, bool ignoreCase);
    // The dialog's settings with the capitals of the search text taken as
    // rowText takes them.
    static SearchSettings settingsFor(SearchSettings settings);
};

} // namespace rt
