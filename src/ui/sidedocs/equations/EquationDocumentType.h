#pragma once
// The equation set document type (resource 8): File > New "rackPilot.net Equation File" makes
// an empty set, and ".EQM" files open into it.
#include "ui/shell/DocumentType.h"

namespace rt::ui {

class RigTenderApp;

class EquationDocumentType {
public:
    static constexpr int kResourceId = 8;
    static constexpr int kNewCommand = 11844;
    static constexpr char kResource[] = "\nProg\nrackPilot.net Equation File\nrackPilot.net Equation File (*.EQM)\n"
                                        ".EQM\nrigTender.Document.3\nrigTender Equation Set\n";

    static DocumentType make(RigTenderApp& app);
};

} // namespace rt::ui
