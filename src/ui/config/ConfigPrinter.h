#pragma once
// Paints the printed listing of a configuration document on a printer (or into
// a PDF file).
#include "platform/Platform.h"

class QPrinter;

namespace rt {
class CrigTenderDoc;
}

namespace rt::ui {

class ConfigPrinter {
public:
    // With `selection` only the folder selected in the tree. Returns the number
    // of pages painted, 0 when the printer could not be started.
    static int print(const CrigTenderDoc& document, const Profile& profile, const Clock& clock, QPrinter& printer,
                     bool selection);
};

} // namespace rt::ui
