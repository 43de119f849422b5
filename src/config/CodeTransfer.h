#pragma once
// Moves program-code values and security levels between a configuration
// document and its controller: reading a folder or everything ("PV", "XV"), and
// dumping every known value ("PC", "XC"), behind the progress window. A code
// that could not be moved (no answer, a garbled one) is counted and the count
// shown at the end; a link that is gone stops the walk.
#include <functional>
#include <optional>
#include <string>

#include "comm/LinkLossWatch.h"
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
    enum class Step { Next, Again, Stop, Lost };
    // The send failed; the link's status says why.
    static constexpr int kNotSent = -1;

    // Visits the range in chain order; `transfer` moves one entry.
    TransferOutcome visit(const EntryRange& range, bool reading, const std::function<Step(CodeEntry&)>& transfer);
    bool start(const char* caption, const std::string& text, int count);
    Step readEntry(CodeEntry& entry);
    Step readLevel(CodeEntry& entry);
    Step dumpEntry(CodeEntry& entry);
    Step dumpLevel(const CodeEntry& entry);
    // Sends and receives; the receive status, or kNotSent. An answer to a read
    // that does not echo the command is a protocol error: its text is not ours.
    int exchange(const std::string& command, std::string& answer, bool mustEcho);
    // After a failure other than a rejection: the lost link, or the user's choice
    // from `ask` (Ignore counts the entry as failed).
    Step afterFailure(const std::function<Answer()>& ask);
    Answer askAboutStatus(int status);
    bool stepAndCheckCancel();
    TransferOutcome stopEarly(bool reading, TransferOutcome outcome);
    TransferOutcome complete(bool reading);

CrigTenderDoc& m_document;
    Platform m_platform;
    bool m_stored = false;
    LinkLossWatch m_watch;
    bool m_entryTried = false;
    bool m_entryFailed = false;
    int m_tried = 0;
    int m_failed = 0;
};

} // namespace rt
