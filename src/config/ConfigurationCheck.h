#pragma once
// The configuration check: every rule list of the catalogue run over the known
// values of a document, so that a technician learns what the controller would
// refuse before writing it. Refusals are errors; a value changed since the last
// opened file or read whose rule warns of a consequence ("Transaction storage
// will be erased.") is a warning. Messages come from the text slots, so a
// translation translates them.
#include <string>
#include <vector>

#include "config/CrigTenderDoc.h"
#include "platform/Prompt.h"

namespace rt {

enum class FindingKind { Error, Warning };

struct CheckFinding {
    FindingKind kind = FindingKind::Error;
    int entryIndex = 0;
    std::string folder;        // "Comm Ports", "Recipe 2", ...
    std::string code;          // "SY 721"
    std::string description;
    std::string value;         // as the program-code list shows it
    std::string message;       // the rule's message in its present text
};

class ConfigurationCheck {
public:
    static constexpr char kDumpQuestion[]
        = "The configuration check found %d error(s).\nWrite to rackPilot.net anyway?";

    // Errors in folder order, then warnings in folder order. Unknown codes are
    // not looked at: nothing of them would be written.
    static std::vector<CheckFinding> run(const CrigTenderDoc& document);

    static int errorCount(const std::vector<CheckFinding>& findings);

    // "error" or "warning", folder, code, description, value and message,
    // separated by tabs.
    static std::string line(const CheckFinding& finding);

    // Before a dump: true when the check finds no error, or when the user
    // answers Yes to writing anyway.
    static bool confirmDump(const CrigTenderDoc& document, Prompt& prompt);
};

} // namespace rt
