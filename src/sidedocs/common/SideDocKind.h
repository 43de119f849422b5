#pragma once
// What one kind of side document plugs into the shared read, send and convert flows:
// its file names, its texts and how to make an empty document of it. Adding a kind
// is one such row (see SideDocKinds in the command-line program).
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace rt {

class SideDocument;

// One file the controller keeps for a kind; a report has two (transaction, prove).
struct SideDocTarget {
    std::string_view word;       // names it on the command line: "report", "prove"
    std::string_view fileName;   // "TRANSRPT.CFG": the local name of a sent image
    std::string_view remotePath; // "CONFIG/TRANSRPT.CFG"
    std::string_view choiceText; // its line in the choice dialog, when there are several
};

struct SideDocKind {
    std::string_view name;      // "report", as --kind names it
    std::string_view extension; // ".RPM"
    std::string_view fileWord;  // "report file": the transfer status line's first word
    std::span<const SideDocTarget> targets;

    std::string_view readCaption;      // "Reading Report..."
    std::string_view processingText;   // "Processing report ..."
    std::string_view openFailure;      // the temporary file cannot be opened
    std::string_view readErrorCaption; // "Error Retrieving Report"

    std::string_view sendCaption;      // "Downloading Report..."
    std::string_view sendText;         // "Processing..."
    std::string_view sendComplete;     // "Report transfer to rackPilot.net complete."
    std::string_view sendErrorCaption; // "Error Sending Report"

    std::unique_ptr<SideDocument> (*create)();

    // The biggest image a read takes in, when the kind's image may be bigger than
    // the flows' own limit (a translation: 65,000 bytes of texts and its frame).
    std::size_t maxImageBytes = 0;
};

} // namespace rt
