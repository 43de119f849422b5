#pragma once
// The report definition document type (resource 7): File > New "&Report" makes an
// empty report, and ".RPM" files open into it.
#include "ui/shell/DocumentType.h"

namespace rt::ui {

class RigTenderApp;

class ReportDocumentType {
public:
    static constexpr int kResourceId = 7;
    static constexpr int kNewCommand = 11843;
    static constexpr char kResource[] =
        "\nReport\nrackPilot.net Report Definition File\nrackPilot.net Report Definition File (*.RPM)\n.RPM\n"
        "rigTender.Document.2\nrigTender Report Definition File\n";

    static DocumentType make(RigTenderApp& app);
};

} // namespace rt::ui
