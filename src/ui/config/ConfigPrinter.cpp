/*
 * Prints a document by letting PrintPages::paint lay out the pages. ConfigListing::Print produces
 * the lines for the page height that paint passes in.
 */
#include "ui/config/ConfigPrinter.h"

#include "config/ConfigListing.h"
#include "ui/platform/PrintPages.h"

namespace rt::ui {

int ConfigPrinter::print(const CrigTenderDoc& document, const Profile& profile, const Clock& clock,
                         QPrinter& printer, bool selection)
{
    return PrintPages::paint(printer, [&](int linesPerPage) {
        return ConfigListing::Print(document, profile, clock, selection, linesPerPage);
    });
}

} // namespace rt::ui
