#pragma once
// The display definition document type (resource 12): File > New makes an empty
// display, and ".DPM" files open into it.
#include "ui/shell/DocumentType.h"

namespace rt::ui {

class RigTenderApp;

class DisplayDocumentType {
public:
    static constexpr int kResourceId = 12;
    static constexpr int kNewCommand = 155;
    static constexpr char kResource[] =
        "\nDisplay\nrackPilot.net Display Definition File\nrackPilot.net Display Definition File (*.DPM)\n.DPM\n"
        "rigTender.Document.6\nrigTender Display Definition File\n";

    static DocumentType make(RigTenderApp& app);
};

} // namespace rt::ui
