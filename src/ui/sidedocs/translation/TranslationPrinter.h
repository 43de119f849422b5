#pragma once
// Paints a translation's printout (the pages of lines the core lays out) on a
// printer or into a PDF file, in the font of its character set.
#include <ctime>
#include <string>

class QPrinter;

namespace rt {
class CTranslation;
}

namespace rt::ui {

class TranslationPrinter {
public:
    static constexpr int kPointSize = 9;

    // Returns the number of pages painted, 0 when the printer could not be started.
    static int print(const CTranslation& translation, const std::string& title, std::time_t when, QPrinter& printer);
};

} // namespace rt::ui
