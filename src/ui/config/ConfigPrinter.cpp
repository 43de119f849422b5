#include "ui/config/ConfigPrinter.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

#include "config/ConfigListing.h"
#include "ui/platform/QtText.h"
#include "ui/platform/FixedPitchFont.h"

namespace rt::ui {

int ConfigPrinter::print(const CrigTenderDoc& document, const Profile& profile, const Clock& clock,
                         QPrinter& printer, bool selection)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    // Fixed pitch, so that the value column lines up under the descriptions.
    painter.setFont(FixedPitchFont::font(kPointSize));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = std::max(1, metrics.height());
    const int linesPerPage = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).height()) / lineHeight;

    const std::vector<PrintPage> pages = ConfigListing::Print(document, profile, clock, selection, linesPerPage);
    int painted = 0;
    for (const PrintPage& page : pages) {
        if (painted++ > 0)
            printer.newPage();
        for (const PrintLine& line : page)
            painter.drawText(0, line.line * lineHeight + metrics.ascent(), toQt(line.text));
    }
    painter.end();
    return painted;
}

} // namespace rt::ui
