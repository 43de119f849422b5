#include "config/CodeTransfer.h"

#include "catalog/Folders.h"
#include "comm/CommStatus.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kReadCaption = "Reading rackPilot.net...";
constexpr const char* kDumpCaption = "Writing to rackPilot.net...";
constexpr const char* kNotResponding = "rackPilot.net not responding";
constexpr const char* kTransferComplete = "Transfer Complete!";

// Levels live once per code; the controller keeps them for the first two
// instances only.
constexpr int kInstancesWithLevel = 2;
// The value text starts at the 11th character of a "PV" answer, the level
// digit of an "XV" answer is that character.
constexpr std::size_t kAnswerValueStart = 10;

constexpr int kFirstFolder = 1;
constexpr int kFirstSystemFolder = 5;
constexpr int kConfigurationFolder = 0;
constexpr int kRecipeParentFolder = 13;

std::string description(const CodeEntry& entry) { return std::string(entry.descriptor->description); }

std::string mnemonic(const CodeEntry& entry) { return catalog::DirectoryMnemonic(entry.folder, entry.instance); }

std::string readCommand(const CodeEntry& entry)
{
    return format("PV %s %.3d", mnemonic(entry).c_str(), entry.codeNumber);
}

bool levelApplies(const CodeEntry& entry)
{
    return entry.hasSecurityLevel() && entry.instance < kInstancesWithLevel;
}

int indexOrEnd(const CrigTenderDoc& document, int folder)
{
    const CodeEntry* first = document.firstEntry(folder);
    return first == nullptr ? document.entryCount() : document.indexOf(*first);
}

// The first entry of the first folder after `folder` that has one, or the end.
int endOfFolder(const CrigTenderDoc& document, int folder)
{
    for (int next = folder + 1; next < catalog::kFolderCount; ++next) {
        if (document.firstEntry(next) != nullptr)
            return document.indexOf(*document.firstEntry(next));
    }
    return document.entryCount();
}

} // namespace

CodeTransfer::CodeTransfer(CrigTenderDoc& document) : m_document(document), m_platform(document.platform()) {}

std::optional<EntryRange> CodeTransfer::rangeOf(const CrigTenderDoc& document, TransferScope scope)
{
    const int folder = document.selectedFolder();
    if (scope == TransferScope::All)
        return EntryRange{indexOrEnd(document, kFirstFolder), document.entryCount()};
    if (folder == kConfigurationFolder)
        return EntryRange{indexOrEnd(document, kFirstFolder), indexOrEnd(document, kFirstSystemFolder)};
    if (folder == kRecipeParentFolder)
        return EntryRange{indexOrEnd(document, catalog::kRecipeFolder), document.entryCount()};
    if (document.firstEntry(folder) == nullptr)
        return std::nullopt;
    return EntryRange{document.indexOf(*document.firstEntry(folder)), endOfFolder(document, folder)};
}

bool CodeTransfer::start(const char* caption, const std::string& text, int count)
{
    m_platform.progress.create(caption, false);
    m_platform.progress.setText(text);
    m_platform.progress.setRange(0, count, 1);
    if (m_document.connection().CheckConnection(true) < kStateReadOnly) {
        m_platform.prompt.message(kNotResponding, {}, kMsgOk | kMsgIconError);
        m_platform.progress.close();
        return false;
    }
    return true;
}

int CodeTransfer::exchange(const std::string& command, std::string& answer)
{
    CHostProtocol* protocol = m_document.connection().protocol();
    if (protocol == nullptr || !protocol->SendCommand(command))
        return -1;
    return protocol->ReceiveResponse(answer);
}

Answer CodeTransfer::askAboutStatus(int status)
{
    return m_platform.prompt.message(CommStatusText(status), {}, kMsgAbortRetryIgnore | kMsgIconError);
}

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
    CHostProtocol* protocol = m_document.connection().protocol();
    const std::string command = readCommand(entry);
    if (protocol == nullptr || !protocol->SendCommand(command)) {
        if (protocol != nullptr)
            protocol->ReportRejection(format("Error in transmission of %s", description(entry).c_str()),
                                      kMsgOkCancel);
        return Step::Stop;
    }
    std::string answer;
    std::string value;
    const int status = protocol->ReceiveResponse(answer);
    if (status == kCommOk) {
        value = answer.size() > kAnswerValueStart ? answer.substr(kAnswerValueStart) : std::string();
    } else if (status == kCommRejected) {
        m_platform.prompt.message(format("Unable to read %s", description(entry).c_str()), {},
                                  kMsgOk | kMsgIconWarning);
    } else {
        switch (askAboutStatus(status)) {
        case Answer::Abort: return Step::Stop;
        case Answer::Retry: return Step::Again;
        default: break;
        }
    }
    m_document.StoreEntryText(entry, value);
    entry.known = 1;
    m_stored = true;
    return Step::Next;
}

CodeTransfer::Step CodeTransfer::readLevel(CodeEntry& entry)
{
    if (!levelApplies(entry))
        return Step::Next;
    std::string command = readCommand(entry);
    command[0] = 'X';
    std::string answer;
    const int status = exchange(command, answer);
    if (status < 0)
        return Step::Stop;
    if (status == kCommOk) {
        // Only a digit is a level; anything else keeps the stored one.
        if (answer.size() > kAnswerValueStart && answer[kAnswerValueStart] >= '0'
            && answer[kAnswerValueStart] <= '9')
            m_document.SetSecurityLevel(entry, answer[kAnswerValueStart] - '0');
        return Step::Next;
    }
    if (status == kCommRejected)
        return Step::Next;
    switch (m_document.connection().protocol()->ReportRejection({}, kMsgAbortRetryIgnore | kMsgIconError)) {
    case Answer::Abort: return Step::Stop;
    case Answer::Retry: return Step::Again;
    default: return Step::Next;
    }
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

TransferOutcome CodeTransfer::visit(const EntryRange& range, bool reading,
                                    const std::function<Step(CodeEntry&)>& transfer)
{
    WaitCursor wait(m_platform.prompt);
    for (int index = range.begin; index < range.end;) {
        const Step step = transfer(m_document.entries()[static_cast<std::size_t>(index)]);
        if (step == Step::Again)
            continue;
        if (step == Step::Stop)
            return stopEarly(reading, TransferOutcome::Stopped);
        if (stepAndCheckCancel())
            return stopEarly(reading, TransferOutcome::Cancelled);
        ++index;
    }
    return complete(reading);
}

CodeTransfer::Step CodeTransfer::dumpEntry(CodeEntry& entry)
{
    CHostProtocol* protocol = m_document.connection().protocol();
    const std::string command = format("PC %s %.3d %s", mnemonic(entry).c_str(), entry.codeNumber,
                                       m_document.EntryValueText(entry).c_str());
    if (protocol == nullptr || !protocol->SendCommand(command)) {
        m_platform.prompt.message(format("Error in transmission of %s", description(entry).c_str()), {},
                                  kMsgOk | kMsgIconError);
        return Step::Stop;
    }
    std::string answer;
    const int status = protocol->ReceiveResponse(answer);
    if (status == kCommRejected) {
        protocol->ReportRejection(format("Unable to write %s", description(entry).c_str()), kMsgOkCancel);
    } else if (status != kCommOk) {
        switch (askAboutStatus(status)) {
        case Answer::Abort: return Step::Stop;
        case Answer::Retry: return Step::Again;
        default: break;
        }
    }
    dumpLevel(entry);
    return Step::Next;
}

void CodeTransfer::dumpLevel(const CodeEntry& entry)
{
    const int level = m_document.SecurityLevel(entry);
    if (!levelApplies(entry) || level == 0)
        return;
    std::string answer;
    if (exchange(format("XC %s %.3d %d", mnemonic(entry).c_str(), entry.codeNumber, level), answer) == kCommOk)
        return;
    // Each recipe is named by its own folder, so a recipe 2 code is not reported as recipe 1's.
    const catalog::FolderInfo* folder = catalog::folderInfo(entry.shownFolder());
    m_platform.prompt.message(format("Unable to set security level %d for %s %s\n", level,
                                     folder != nullptr ? std::string(folder->name).c_str() : "",
                                     description(entry).c_str()),
                              {}, kMsgOk | kMsgIconWarning);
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

TransferOutcome CodeTransfer::complete(bool reading)
{
    m_document.UpdateAllViews();
    if (reading)
        m_document.SetModifiedFlag();
    else
        m_document.LeaveProgramMode();
    m_platform.progress.setText(kTransferComplete);
    m_platform.progress.showCloseState();
    return TransferOutcome::Completed;
}

} // namespace rt
