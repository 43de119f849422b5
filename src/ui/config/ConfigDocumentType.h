#pragma once
// The configuration document type (resource 4): File > New makes an empty
// document that contacts its controller at once, and ".ml" files open into it.
#include "ui/shell/DocumentType.h"

namespace rt::ui {

class RigTenderApp;

class ConfigDocumentType {
public:
    static constexpr int kResourceId = 4;
    static constexpr int kNewCommand = 57600;
    static constexpr char kResource[] = "rigTender\nrackPilot.net Config\nrackPilot.net Configuration File\n"
                                        "rigTender Files (*.ml)\n.ml\nrigTender.Document\nrigTender.Document";

    static DocumentType make(RigTenderApp& app);
};

} // namespace rt::ui
