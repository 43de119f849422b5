#include "ui/platform/PrintPages.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "ui/platform/FixedPitchFont.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

int PrintPages::paint(QPrinter& printer, const std::function<std::vector<PrintPage>(int linesPerPage)>& layOut)
{
    // Fixed pitch, so that columns of the listing line up.
    return paint(printer, FixedPitchFont::font(kPointSize), layOut);
}

int PrintPages::paint(QPrinter& printer, const QFont& font,
                      const std::function<std::vector<PrintPage>(int linesPerPage)>& layOut)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = std::max(1, metrics.height());
    const int linesPerPage = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).height()) / lineHeight;

    int painted = 0;
    for (const PrintPage& page : layOut(linesPerPage)) {
        if (painted++ > 0)
            printer.newPage();
        for (const PrintLine& line : page)
            painter.drawText(0, line.line * lineHeight + metrics.ascent(), toQt(line.text));
    }
    painter.end();
    return painted;
}

} // namespace rt::ui
