#pragma once
// What differs between a configuration document and another one: a second
// ".ml" file, or what the controller holds, read into a hidden document. The
// technician then writes the chosen codes to the controller or takes the other
// side's values into the document.
#include <string>
#include <vector>

#include "config/CrigTenderDoc.h"

namespace rt {

// One program code whose value or security level differs.
struct CodeDifference {
    int entryIndex = 0;        // the same in both documents: the chain is the catalogue's
    std::string folder;        // "Pulse Outputs", "Recipe 3", ...
    std::string code;          // "SY 502": directory mnemonic and code number
    std::string description;
    std::string thisValue;     // as the program-code list shows it; empty while unknown
    std::string otherValue;
    int thisLevel = 0;         // 0 for a code without a level
    int otherLevel = 0;
};

class ConfigCompare {
public:
    // Every differing code, in chain order (folder by folder, recipe by
    // recipe). A level is compared once per code, on its first instance,
    // because the instances share it.
    static std::vector<CodeDifference> differences(const CrigTenderDoc& mine, const CrigTenderDoc& other);

    // One tab-separated line: folder, code, description, this value, other
    // value; a differing level follows its value as " [level N]".
    static std::string line(const CodeDifference& difference);

    // Reads everything the document's controller holds into `other` through
    // "Read All" with its progress window, over the document's own link
    // settings. The document lets go of its link meanwhile (a serial port opens
    // once) and checks the connection again afterwards.
    static TransferOutcome readController(CrigTenderDoc& document, CrigTenderDoc& other);

    // Takes the other side's value, known mark and level of each chosen
    // difference into the document, which is then modified.
    static void take(CrigTenderDoc& mine, const CrigTenderDoc& other, const std::vector<CodeDifference>& chosen);
};

} // namespace rt
