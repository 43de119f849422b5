#pragma once
// The printout of a translation: a title line with the date, then one line per
// literal with its original and its translation side by side.
#include <ctime>
#include <string>
#include <vector>

#include "config/PrintLayout.h"

namespace rt {

class CTranslation;

class TranslationListing {
public:
    static constexpr int kFirstTextLine = 4;
    // A line that would start below this many line heights goes to a new page.
    static constexpr int kLastLine = 55;

    // Pages of UTF-8 lines; `title` is the document's title, `when` the local
    // time of printing.
    static std::vector<PrintPage> layOut(const CTranslation& translation, const std::string& title, std::time_t when);

    // "%-38.38s   %-38.38s" of a literal and its translation, as UTF-8.
    static std::string line(const CTranslation& translation, int slot);
};

} // namespace rt
