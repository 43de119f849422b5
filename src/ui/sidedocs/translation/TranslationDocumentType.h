#pragma once
// The translation document type (resource 9, "Lang"): File > New makes an empty
// translation, and ".LGM" files open into it.
#include "ui/shell/DocumentType.h"

namespace rt::ui {

class RigTenderApp;

class TranslationDocumentType {
public:
    static constexpr int kResourceId = 9;
    static constexpr int kNewCommand = 57601;
    static constexpr char kResource[] = "\nLang\nrackPilot.net Translation File\nrackPilot.net Translation File (*.LGM)\n"
                                        ".LGM\nrigTender.Document.4\nrigTender Translation File\n";

    static DocumentType make(RigTenderApp& app);
};

} // namespace rt::ui
