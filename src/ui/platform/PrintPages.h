#pragma once
// Paints pages of text lines that the core laid out on a printer (or into a PDF
// file): each line one text line high at the left margin, in a fixed-pitch font.
#include <functional>
#include <string>
#include <vector>

#include "config/PrintLayout.h"

class QFont;
class QPrinter;
class QWidget;

namespace rt {
class FileChooser;
}

namespace rt::ui {

class PrintPages {
public:
    static constexpr int kPointSize = 10;

    // `layOut` gets the number of lines a page holds. Returns the number of
    // pages painted, 0 when the printer could not be started.
    static int paint(QPrinter& printer, const std::function<std::vector<PrintPage>(int linesPerPage)>& layOut);
    // The same in a font of the caller's (a character set's own, for one).
    static int paint(QPrinter& printer, const QFont& font,
                     const std::function<std::vector<PrintPage>(int linesPerPage)>& layOut);

    // "&Print...": the printer dialog, then `print` on the chosen printer.
    using Printing = std::function<int(QPrinter& printer)>;
    static void throughDialog(QWidget* parent, const Printing& print);
    // "Print to P&DF...": asks the file through the seam (suggesting `baseName`.pdf),
    // then `print` into it; false when cancelled or nothing was painted.
    static bool toPdf(FileChooser& files, const std::string& baseName, const Printing& print);
};

} // namespace rt::ui
