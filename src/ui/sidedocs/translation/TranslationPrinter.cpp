#include "ui/sidedocs/translation/TranslationPrinter.h"

#include <QFont>

#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/TranslationListing.h"
#include "ui/platform/PrintPages.h"
#include "ui/sidedocs/translation/CTransView.h"

namespace rt::ui {

int TranslationPrinter::print(const CTranslation& translation, const std::string& title, std::time_t when,
                              QPrinter& printer)
{
    // The character set's font is fixed pitch, so the translation column lines up.
    QFont font = CTransView::fontOf(translation.charSet());
    font.setPointSize(kPointSize);
    // The listing keeps its own page length, whatever the paper holds.
    return PrintPages::paint(printer, font, [&](int) { return TranslationListing::layOut(translation, title, when); });
}

} // namespace rt::ui
