#include "ui/config/ConfigPrinter.h"

#include <QFontDatabase>

#include "config/ConfigListing.h"
#include "ui/platform/PagePainter.h"

namespace rt::ui {

int ConfigPrinter::print(const CrigTenderDoc& document, const Profile& profile, const Clock& clock,
                         QPrinter& printer, bool selection)
{
    // Fixed pitch, so that the value column lines up under the descriptions.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPointSize);
    return PagePainter::paint(printer, font, [&](int linesPerPage) {
        return ConfigListing::Print(document, profile, clock, selection, linesPerPage);
    });
}

} // namespace rt::ui
