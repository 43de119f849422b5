#pragma once
// The driver card database document type (resource 11, "DDB_"): File > New makes
// an empty database, and ".DDM" files open into it.
#include "ui/shell/DocumentType.h"

namespace rt::ui {

class RigTenderApp;

class DatabaseDocumentType {
public:
    static constexpr int kResourceId = 11;
    static constexpr int kNewCommand = 11866;
    static constexpr char kResource[] = "\nDDB_\nrackPilot.net Database File\nrackPilot.net Database File (*.DDM)\n"
                                        ".DDM\nrigTender.Document.5\nrigTender Database File\n";

    static DocumentType make(RigTenderApp& app);
};

} // namespace rt::ui
