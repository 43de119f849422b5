#pragma once
// When program codes may move between a document and its controller, for every
// front end alike: reading wants a controller that answers (online state 2 or
// more), dumping wants program-mode access as well (state 4). A window offers
// its commands by this rule; a script asks for the reason and shows it.
#include <optional>
#include <string>

namespace rt {

class CrigTenderDoc;

enum class TransferKind { Read, Dump };

class TransferPreconditions {
public:
    static constexpr const char* kNotResponding = "rackPilot.net not responding";
    static constexpr const char* kNoProgramMode
        = "rackPilot.net answers without program-mode access: program codes cannot be written";

    // Why the transfer cannot run at the document's present online state;
    // nothing when it can. Contacts nothing.
    static std::optional<std::string> Refusal(const CrigTenderDoc& document, TransferKind kind);
    static bool Allowed(const CrigTenderDoc& document, TransferKind kind) { return !Refusal(document, kind); }

    // Runs the connection check (with the program-mode test for a dump), then
    // tells the user why the transfer cannot run; true when it can.
    static bool CheckNow(CrigTenderDoc& document, TransferKind kind);
};

} // namespace rt
