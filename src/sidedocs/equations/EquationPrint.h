#pragma once
// The printout of an equation set: every page headed by the set's name and the
// date, then the line texts with registers shown by their descriptions.
#include <ctime>
#include <string>
#include <vector>

#include "config/PrintLayout.h"
#include "sidedocs/equations/CEquationDoc.h"

namespace rt::equations {

class EquationPrint {
public:
    static constexpr int kFirstLine = 2; // below the header and a blank line

    static std::string header(const CEquationDoc& document, std::time_t when);
    // Pages of `linesPerPage` lines (at least the header and one line each).
    static std::vector<PrintPage> pages(const CEquationDoc& document, std::time_t when, int linesPerPage);
};

} // namespace rt::equations
