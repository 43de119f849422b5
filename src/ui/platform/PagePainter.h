#pragma once
// Paints the pages of text lines that the core lays out on a printer (or into
// a PDF file): each line one text line high at the left margin, one printer
// page per page.
#include <functional>
#include <vector>

#include "config/PrintLayout.h"

class QFont;
class QPrinter;

namespace rt::ui {

class PagePainter {
public:
    // Lays the pages out for the number of lines that fit a page.
    using LayOut = std::function<std::vector<PrintPage>(int linesPerPage)>;

    // Returns the number of pages painted, 0 when the printer could not be started.
    static int paint(QPrinter& printer, const QFont& font, const LayOut& layOut);
};

} // namespace rt::ui
