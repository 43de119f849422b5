#pragma once
// Moves program-code values and security levels between a configuration
// document and its controller: reading a folder or everything ("PV", "XV"), and
// dumping every known value ("PC", "XC"), behind the progress window.
#include <functional>
#include <optional>
#include <string>

#include "config/CrigTenderDoc.h"

namespace rt {

// The entries a transfer visits: indexes into the document's chain.
struct EntryRange {
    int begin = 0;
    int end = 0;
    int count() const { return end - begin; }
};

class CodeTransfer {
public:
    explicit CodeTransfer(CrigTenderDoc& document);

    // The entries of the scope; for a folder scope the document's selected
    // folder decides (0 stands for folders 1 to 4, 13 for all twelve recipes).
    // Nothing for a selected folder outside 0 to 25.
    static std::optional<EntryRange> rangeOf(const CrigTenderDoc& document, TransferScope scope);

    TransferOutcome read(TransferScope scope);
    // Only the known entries that `wanted` picks (every known entry when it is empty).
    TransferOutcome dump(TransferScope scope, const std::function<bool(const CodeEntry&)>& wanted);

private:
    enum class Step { Next, Again, Stop };

    // Visits the range in chain order; `transfer` moves one entry.
    TransferOutcome visit(const EntryRange& range, bool reading, const std::function<Step(CodeEntry&)>& transfer);
    bool start(const char* caption, const std::string& text, int count);
    Step readEntry(CodeEntry& entry);
    Step readLevel(CodeEntry& entry);
    Step dumpEntry(CodeEntry& entry);
    void dumpLevel(const CodeEntry& entry);
    // Sends and receives; the receive status, or -1 when sending failed.
    int exchange(const std::string& command, std::string& answer);
    Answer askAboutStatus(int status);
    bool stepAndCheckCancel();
    TransferOutcome stopEarly(bool reading, TransferOutcome outcome);
    TransferOutcome complete(bool reading);

    CrigTenderDoc& m_document;
    Platform m_platform;
    bool m_stored = false;
};

} // namespace rt
