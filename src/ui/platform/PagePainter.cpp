/*
 * paint opens a painter on the printer and works out how many lines fit the printable height in
 * the given font. It asks layOut for pages of that size and draws each line at its row's baseline,
 * starting a new printer page between pages.
 */
#include "ui/platform/PagePainter.h"

#include <QPainter>
#include <QPrinter>

#include "ui/platform/QtText.h"

namespace rt::ui {

int PagePainter::paint(QPrinter& printer, const QFont& font, const LayOut& layOut)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    // A height of at least 1 keeps the division below from dividing by zero.
    const int lineHeight = std::max(1, metrics.height());
    const int linesPerPage = static_cast<int>(printer.pageRect(QPrinter::DevicePixel).height()) / lineHeight;
    int painted = 0;
    for (const PrintPage& page : layOut(linesPerPage)) {
        // A new page comes before every page but the first, so no blank page leads.
        if (painted++ > 0)
            printer.newPage();
        for (const PrintLine& line : page)
            painter.drawText(0, line.line * lineHeight + metrics.ascent(), toQt(line.text));
    }
    painter.end();
    return painted;
}

} // namespace rt::ui
