/*
 * Walks a range of the document's program-code chain and exchanges host-protocol commands with the
 * controller for each entry. Reading sends "PV" for the value and then "XV" for the level; dumping
 * sends "PC" and then "XC". read() and dump() both get their range from rangeOf(), open the
 * progress window and check the link in start(), then pass a per-entry lambda to visit(), which
 * turns each returned Step into advancing, retrying the same entry or stopping early. Every status
 * goes through exchange() to m_watch, so a later failure can be told apart from a lost link.
 * m_entryTried and m_entryFailed mark one entry and are added to the m_tried and m_failed totals
 * that complete() reports.
 */
#include "config/CodeTransfer.h"

#include "catalog/Folders.h"
#include "comm/CommStatus.h"
#include "config/TransferPreconditions.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kReadCaption = "Reading rackPilot.net...";
constexpr const char* kDumpCaption = "Writing to rackPilot.net...";
// The same text the link-loss watch declares, so the lost-link box matches it.
constexpr const char* kNotResponding = LinkLossWatch::kNotResponding;
constexpr const char* kTransferComplete = "Transfer Complete!";

// Levels live once per code; the controller keeps them for the first two
// instances only.
constexpr int kInstancesWithLevel = 2;
// The value text starts at the 11th character of a "PV" answer, the level
// digit of an "XV" answer is that character.
constexpr std::size_t kAnswerValueStart = 10;

// Folder numbers as rangeOf treats them: 0 and 13 stand for groups of folders, and folder 5 is
// where the configuration group ends.
constexpr int kFirstFolder = 1;
constexpr int kFirstSystemFolder = 5;
constexpr int kConfigurationFolder = 0;
constexpr int kRecipeParentFolder = 13;

std::string description(const CodeEntry& entry) { return std::string(entry.descriptor->description); }

std::string mnemonic(const CodeEntry& entry) { return catalog::DirectoryMnemonic(entry.folder, entry.instance); }

std::string readCommand(const CodeEntry& entry)
{
    // %.3d pads the code number to three digits: mnemonic SY and code 7 give "PV SY 007".
    return format("PV %s %.3d", mnemonic(entry).c_str(), entry.codeNumber);
}

// "PV SY 207" is answered "PV SY 207 VALUE": anything else answers another question.
bool echoes(const std::string& answer, const std::string& command)
{
    // The answer must start with the whole command and then either end or continue with a space.
    // For the command "PV SY 20", the answer "PV SY 207 5" starts with the command, but the next
    // character is '7', so it is refused.
    return answer.compare(0, command.size(), command) == 0
        && (answer.size() == command.size() || answer[command.size()] == ' ');
}

bool levelApplies(const CodeEntry& entry)
{
    // Only a level kept in the configuration image is exchanged, and only on instances 0 and 1;
    // later recipe instances skip "XV" and "XC".
    return entry.hasSecurityLevel() && entry.instance < kInstancesWithLevel;
}

// Gives entryCount() for a folder with no entries, so a range bound on an empty folder falls at
// the end of the chain instead of failing.
int indexOrEnd(const CrigTenderDoc& document, int folder)
{
    const CodeEntry* first = document.firstEntry(folder);
    return first == nullptr ? document.entryCount() : document.indexOf(*first);
}

// The first entry of the first folder after `folder` that has one, or the end.
int endOfFolder(const CrigTenderDoc& document, int folder)
{
    // Folders in between may hold no entries, so the scan keeps going upward; with none after
    // `folder`, the range runs to the end of the chain.
    for (int next = folder + 1; next < catalog::kFolderCount; ++next) {
        if (document.firstEntry(next) != nullptr)
            return document.indexOf(*document.firstEntry(next));
    }
    return document.entryCount();
}

} // namespace

CodeTransfer::CodeTransfer(CrigTenderDoc& document) : m_document(document), m_platform(document.platform()) {}

// Each branch gives a half-open [begin, end) range of indexes. An All scope starts at folder 1's
// first entry, so any entries before it are outside the range.
std::optional<EntryRange> CodeTransfer::rangeOf(const CrigTenderDoc& document, TransferScope scope)
{
    const int folder = document.selectedFolder();
    if (scope == TransferScope::All)
        return EntryRange{indexOrEnd(document, kFirstFolder), document.entryCount()};
    // Folder 0 ends where folder 5's first entry starts, or at the end of the chain when folder 5
    // has none.
    if (folder == kConfigurationFolder)
        return EntryRange{indexOrEnd(document, kFirstFolder), indexOrEnd(document, kFirstSystemFolder)};
    if (folder == kRecipeParentFolder)
        return EntryRange{indexOrEnd(document, catalog::kRecipeFolder), document.entryCount()};
    // A selected folder with no entries gives no range, and read() and dump() then return NoScope.
    if (document.firstEntry(folder) == nullptr)
        return std::nullopt;
    return EntryRange{document.indexOf(*document.firstEntry(folder)), endOfFolder(document, folder)};
}

// The progress window is opened before the link check, so a refusal has to close it again. On
// true, the caller holds an open window; stopEarly closes it, and complete leaves it in its close
// state.
bool CodeTransfer::start(const char* caption, const std::string& text, int count)
{
    m_platform.progress.create(caption, false);
    m_platform.progress.setText(text);
    m_platform.progress.setRange(0, count, 1);
    // Reading and dumping alike start on a controller that answers; a dump is
    // offered only with program-mode access, which the document knows already.
    m_document.connection().CheckConnection(true);
    if (const auto refusal = TransferPreconditions::Refusal(m_document, TransferKind::Read)) {
        m_platform.prompt.message(*refusal, {}, kMsgOk | kMsgIconError);
        m_platform.progress.close();
        return false;
    }
    return true;
}

// A missing protocol and a failed send both return kNotSent, but only the failed send is noted on
// the watch. Callers then ask m_watch.lost() to tell a dead link from a one-off failure.
int CodeTransfer::exchange(const std::string& command, std::string& answer, bool mustEcho)
{
    CHostProtocol* protocol = m_document.connection().protocol();
    if (protocol == nullptr)
        return kNotSent;
    if (!protocol->SendCommand(command)) {
        m_watch.note(protocol->link().status(), protocol->link());
        return kNotSent;
    }
    int status = protocol->ReceiveResponse(answer);
    // A read answer that echoes some other command becomes a protocol error and is written back to
    // the link's status, so the watch and later status checks see it.
    if (status == kCommOk && mustEcho && !echoes(answer, command)) {
        status = kCommProtocolError;
        protocol->link().setStatus(status);
    }
    m_watch.note(status, protocol->link());
    return status;
}

// The watch is checked before asking, so no Abort/Retry/Ignore box appears once the link is judged
// lost. Retry makes visit() repeat the same entry; Ignore, or any answer other than Abort and
// Retry, marks the entry failed and moves on.
CodeTransfer::Step CodeTransfer::afterFailure(const std::function<Answer()>& ask)
{
    if (m_watch.lost())
        return Step::Lost;
    switch (ask()) {
    case Answer::Abort: return Step::Stop;
    case Answer::Retry: return Step::Again;
    default: m_entryFailed = true; return Step::Next;
    }
}

Answer CodeTransfer::askAboutStatus(int status)
{
    return m_platform.prompt.message(CommStatusText(status), {}, kMsgAbortRetryIgnore | kMsgIconError);
}

// The bar steps first and then cancellation is checked, so the bar always counts the entry just
// finished.
bool CodeTransfer::stepAndCheckCancel()
{
    m_platform.progress.step();
    return m_platform.progress.checkCancelled(true, true);
}

TransferOutcome CodeTransfer::read(TransferScope scope)
{
    const auto range = rangeOf(m_document, scope);
    if (!range)
        return TransferOutcome::NoScope;
    if (!start(kReadCaption, format("Reading data to %s", m_document.title().c_str()), range->count()))
        return TransferOutcome::NotResponding;
    // Value, then level, then baseline. A Retry during the level read makes visit() call this
    // lambda again, so the value is read again as well.
    return visit(*range, true, [this](CodeEntry& entry) {
        Step step = readEntry(entry);
        if (step == Step::Next)
            step = readLevel(entry);
        // What the controller said becomes what "changed" is measured against.
        if (step == Step::Next)
            m_document.RememberBaseline(entry);
        return step;
    });
}

CodeTransfer::Step CodeTransfer::readEntry(CodeEntry& entry)
{
    m_entryTried = true;
    std::string answer;
    const int status = exchange(readCommand(entry), answer, true);
    // When the send fails on a live link, the protocol's rejection report is shown and the whole
    // walk stops, not just this entry.
    if (status == kNotSent) {
        if (m_watch.lost())
            return Step::Lost;
        if (CHostProtocol* protocol = m_document.connection().protocol())
            protocol->ReportRejection(format("Error in transmission of %s", description(entry).c_str()),
                                      kMsgOkCancel);
        return Step::Stop;
    }
    // A rejection is not treated as a failure here: it falls through and stores an empty value.
    if (status != kCommOk && status != kCommRejected)
        return afterFailure([this, status] { return askAboutStatus(status); });
    std::string value;
    // A short answer stores an empty value. "PV SY 207 12" gives "12", taken from index 10 onward.
    if (status == kCommOk)
        value = answer.size() > kAnswerValueStart ? answer.substr(kAnswerValueStart) : std::string();
    else
        m_platform.prompt.message(format("Unable to read %s", description(entry).c_str()), {},
                                  kMsgOk | kMsgIconWarning);
    // The OK path and the rejected path both mark the entry known and set m_stored, so an early
    // stop still marks the document modified.
    m_document.StoreEntryText(entry, value);
    entry.known = 1;
    m_stored = true;
    return Step::Next;
}

CodeTransfer::Step CodeTransfer::readLevel(CodeEntry& entry)
{
    if (!levelApplies(entry))
        return Step::Next;
    // The level query is the value query with its first letter changed, "PV SY 207" becoming "XV
    // SY 207", so echo checking still applies. The answer "XV SY 207 3" gives level 3.
    std::string command = readCommand(entry);
    command[0] = 'X';
    std::string answer;
    const int status = exchange(command, answer, true);
    // Unlike readEntry, a level query that was not sent shows no message before the walk stops.
    if (status == kNotSent)
        return m_watch.lost() ? Step::Lost : Step::Stop;
    if (status == kCommOk) {
        // Only a digit is a level; anything else keeps the stored one.
        if (answer.size() > kAnswerValueStart && answer[kAnswerValueStart] >= '0'
            && answer[kAnswerValueStart] <= '9')
            m_document.SetSecurityLevel(entry, answer[kAnswerValueStart] - '0');
        return Step::Next;
    }
    // A rejected level query keeps the stored level, and the entry still counts as read.
    if (status == kCommRejected)
        return Step::Next;
    return afterFailure([this] {
        return m_document.connection().protocol()->ReportRejection({}, kMsgAbortRetryIgnore | kMsgIconError);
    });
}

TransferOutcome CodeTransfer::dump(TransferScope scope, const std::function<bool(const CodeEntry&)>& wanted)
{
    const auto range = rangeOf(m_document, scope);
    if (!range)
        return TransferOutcome::NoScope;
    if (!start(kDumpCaption, format("Writing data from %s", m_document.title().c_str()), range->count()))
        return TransferOutcome::NotResponding;
    // An entry never read, loaded or edited only steps the progress bar.
    return visit(*range, false, [this, &wanted](CodeEntry& entry) {
        return entry.known && (!wanted || wanted(entry)) ? dumpEntry(entry) : Step::Next;
    });
}

// Only Next moves index forward. Again runs the same entry once more without stepping the bar, and
// Lost and Stop return at once without adding that entry's marks to the totals.
TransferOutcome CodeTransfer::visit(const EntryRange& range, bool reading,
                                    const std::function<Step(CodeEntry&)>& transfer)
{
    // The wait cursor is held for the whole walk, including any message boxes shown along the way.
    WaitCursor wait(m_platform.prompt);
    // Cleared here so that marks left from an earlier walk are not counted against the first
    // entry.
    m_entryTried = m_entryFailed = false;
    for (int index = range.begin; index < range.end;) {
        const Step step = transfer(m_document.entries()[static_cast<std::size_t>(index)]);
        if (step == Step::Again)
            continue;
        if (step == Step::Lost) {
            m_platform.prompt.message(kNotResponding, {}, kMsgOk | kMsgIconError);
            return stopEarly(reading, TransferOutcome::LinkLost);
        }
        if (step == Step::Stop)
            return stopEarly(reading, TransferOutcome::Stopped);
        m_tried += m_entryTried ? 1 : 0;
        m_failed += m_entryFailed ? 1 : 0;
        m_entryTried = m_entryFailed = false;
        if (stepAndCheckCancel())
            return stopEarly(reading, TransferOutcome::Cancelled);
        ++index;
    }
    return complete(reading);
}

// The value is sent as the document's text. Unlike a read, the answer is not echo-checked, and
// both a rejection and an ignored failure still go on to the level.
CodeTransfer::Step CodeTransfer::dumpEntry(CodeEntry& entry)
{
    m_entryTried = true;
    const std::string command = format("PC %s %.3d %s", mnemonic(entry).c_str(), entry.codeNumber,
                                       m_document.EntryValueText(entry).c_str());
    std::string answer;
    const int status = exchange(command, answer, false);
    if (status == kNotSent) {
        if (m_watch.lost())
            return Step::Lost;
        m_platform.prompt.message(format("Error in transmission of %s", description(entry).c_str()), {},
                                  kMsgOk | kMsgIconError);
        return Step::Stop;
    }
    if (status == kCommRejected) {
        m_document.connection().protocol()->ReportRejection(format("Unable to write %s", description(entry).c_str()),
                                                            kMsgOkCancel);
    } else if (status != kCommOk) {
        // Abort, Retry and a lost link return here; every other answer goes on to the level.
        const Step step = afterFailure([this, status] { return askAboutStatus(status); });
        if (step != Step::Next)
            return step;
    }
    return dumpLevel(entry);
}

CodeTransfer::Step CodeTransfer::dumpLevel(const CodeEntry& entry)
{
    const int level = m_document.SecurityLevel(entry);
    // A stored level of 0 is never sent. Otherwise the command looks like "XC SY 207 3".
    if (!levelApplies(entry) || level == 0)
        return Step::Next;
    std::string answer;
    const int status = exchange(format("XC %s %.3d %d", mnemonic(entry).c_str(), entry.codeNumber, level), answer,
                                false);
    if (status == kCommOk)
        return Step::Next;
    // Any status other than OK is checked against the watch first, so a dead link stops the walk
    // instead of showing the warning.
    if (m_watch.lost())
        return Step::Lost;
    // A rejection only warns, while other failures also count the entry as failed. Either way the
    // walk goes on, because the value has already been sent.
    m_entryFailed = m_entryFailed || status != kCommRejected;
    // Each recipe is named by its own folder, so a recipe 2 code is not reported as recipe 1's.
    const catalog::FolderInfo* folder = catalog::folderInfo(entry.shownFolder());
    m_platform.prompt.message(format("Unable to set security level %d for %s %s\n", level,
                                     folder != nullptr ? std::string(folder->name).c_str() : "",
                                     description(entry).c_str()),
                              {}, kMsgOk | kMsgIconWarning);
    return Step::Next;
}

TransferOutcome CodeTransfer::stopEarly(bool reading, TransferOutcome outcome)
{
    m_platform.progress.close();
    // Whatever was read so far stays; the views and the modified mark must say so.
    if (reading && m_stored)
        m_document.SetModifiedFlag();
    m_document.UpdateAllViews();
    return outcome;
}

// A finished read always marks the document modified, and a finished dump leaves program mode. The
// window is not closed here but left showing the result.
TransferOutcome CodeTransfer::complete(bool reading)
{
    m_document.UpdateAllViews();
    if (reading)
        m_document.SetModifiedFlag();
    else
        m_document.LeaveProgramMode();
    if (m_failed == 0) {
        m_platform.progress.setText(kTransferComplete);
        m_platform.progress.showCloseState();
        return TransferOutcome::Completed;
    }
    // With 2 failures among 40 tried entries in a read, the text is "2 of 40 program codes could
    // not be read". Only entries that readEntry or dumpEntry handled are counted as tried, so
    // unknown entries skipped by a dump are not in the total.
    const std::string summary = format("%d of %d program codes could not be %s", m_failed, m_tried,
                                       reading ? "read" : "written");
    m_platform.progress.setText(summary);
    m_platform.progress.showCloseState();
    m_platform.prompt.message(summary, {}, kMsgOk | kMsgIconWarning);
    return TransferOutcome::Incomplete;
}

} // namespace rt
