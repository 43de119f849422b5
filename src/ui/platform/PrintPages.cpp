/*
 * Paints laid-out text pages on a printer, either in the fixed-pitch font at kPointSize or in a
 * font the caller gives. throughDialog and toPdf only prepare a QPrinter and pass it to a Printing
 * callback, which paints and returns the page count. toPdf reports success only when at least one
 * page was painted.
 */
#include "ui/platform/PrintPages.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/FileChooser.h"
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
        // A new page comes before every page but the first, so no blank page leads.
        if (painted++ > 0)
            printer.newPage();
        for (const PrintLine& line : page)
            painter.drawText(0, line.line * lineHeight + metrics.ascent(), toQt(line.text));
    }
    painter.end();
    return painted;
}

void PrintPages::throughDialog(QWidget* parent, const Printing& print)
{
    // HighResolution makes device pixels follow the printer's own resolution.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    // A cancelled print dialog prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

bool PrintPages::toPdf(FileChooser& files, const std::string& baseName, const Printing& print)
{
    FileDialogRequest request;
    request.title = "Print to PDF";
    request.defaultName = baseName + ".pdf";
    request.filter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";
    request.defaultExtension = ".pdf";
    const std::optional<std::string> path = files.chooseSaveFile(request);
    // A cancelled file choice returns false before any printer is made.
    if (!path)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // PdfFormat sends the pages to the chosen file instead of a print device.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(toQt(*path));
    // No pages painted, which includes a printer that could not start, counts as failure.
    return print(printer) > 0;
}

} // namespace rt::ui
