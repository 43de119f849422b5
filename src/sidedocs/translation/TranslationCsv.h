#pragma once
// A translation as a UTF-8 CSV table (RFC 4180, as spreadsheets write it) with
// the columns slot, original and translation, so that translators can work in
// the tools they already use.
#include <string>

namespace rt {

class CTranslation;

class TranslationCsv {
public:
    static constexpr const char* kHeader = "slot,original,translation";

    // The header row and one row per literal 0..1622, lines ended by CR LF,
    // preceded by the UTF-8 byte order mark spreadsheets look for.
    static std::string exportText(const CTranslation& translation);

    // Sets the translation of every row given, in the translation's character
    // set. The whole import is refused, the translation left untouched and
    // `error` naming the row, when a row is malformed, names a slot out of range
    // or holds a character the set cannot hold. Returns the number of rows set.
    static bool importText(const std::string& csv, CTranslation& translation, std::string& error,
                           int* rowsSet = nullptr);
};

} // namespace rt
