#pragma once
// Find over the rows of a translation: a row matches when its original text,
// or else its translation, contains the text searched for.
#include <string>

namespace rt {

class CTranslation;

class TranslationSearch {
public:
    // Searching for this text fills every translation with its capitalised
    // original instead of searching.
    static constexpr const char* kMakeUpper = "PLEASEMAKEUPPER";
    static constexpr const char* kNotFound = "Text Not Found";

    // `text` is UTF-8 as typed; with `ignoreCase` both sides are compared in
    // capital letters.
    static bool rowMatches(const CTranslation& translation, int row, const std::string& text, bool ignoreCase);

    // The first matching row from `start` (itself included) towards the end,
    // or towards the first row when `backward`; -1 when none matches.
    static int find(const CTranslation& translation, int start, bool backward, const std::string& text,
                    bool ignoreCase);
};

} // namespace rt
