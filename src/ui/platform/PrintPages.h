#pragma once
// Paints pages of text lines that the core laid out on a printer (or into a PDF
// file): each line one text line high at the left margin, in a fixed-pitch font.
#include <functional>
#include <vector>

#include "config/PrintLayout.h"

class QFont;
class QPrinter;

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
};

} // namespace rt::ui
