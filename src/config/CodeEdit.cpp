/*
 * Checks and stores an edit of one program code. Apply refuses a read-only code, checks the value
 * by the code's edit kind, and drops the level when the code has no level place. Online it writes
 * "PC" to the controller and stores the value only once that is accepted, then writes "XC" when
 * the level changed; offline it stores the value in the document alone. A stored edit marks the
 * entry known and the document modified, and CheckValue and the command builders are static and
 * need no document.
 */
#include "config/CodeEdit.h"

#include <charconv>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "comm/LinkAddress.h"
#include "config/CrigTenderDoc.h"
#include "config/EditCheck.h"
#include "util/Format.h"

namespace rt {
namespace {

std::string mnemonicOf(const CodeEntry& entry) { return catalog::DirectoryMnemonic(entry.folder, entry.instance); }

// Sends a command and takes its answer; false when it was not accepted.
bool exchange(CHostProtocol& protocol, const std::string& command)
{
    std::string answer;
    // A command that could not be sent counts as not accepted without waiting for an answer; the
    // answer text itself is discarded.
    return protocol.SendCommand(command) && protocol.ReceiveResponse(answer) == kCommOk;
}

// An option or alarm number is whole; a text with anything else is no number.
std::optional<long> wholeNumber(const std::string& text)
{
    long value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign or blank, and the end-pointer test refuses
    // trailing characters such as "12a".
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::string> checkOption(const catalog::CodeDescriptor& descriptor, std::string& value)
{
    const auto option = wholeNumber(value);
    if (!option)
        return EditCheck::NumberRangeMessage(descriptor);
    if (auto refused = EditCheck::CheckOption(descriptor, *option))
        return refused;
    // Writing the number back evens out the text: "007" is stored as "7".
    value = std::to_string(*option);
    return std::nullopt;
}

std::optional<std::string> checkAlarm(const catalog::CodeDescriptor& descriptor, std::string& value)
{
    const auto bits = wholeNumber(value);
    // An alarm value is checked only against the descriptor's low and high, and gets the same
    // range message as text that is no number.
    if (!bits || *bits < descriptor.low || *bits > descriptor.high)
        return EditCheck::NumberRangeMessage(descriptor);
    value = std::to_string(*bits);
    return std::nullopt;
}

// The address dialog stores the address as one number; a dotted address is taken too.
std::optional<std::string> checkAddress(const CodeEntry& entry, std::string& value)
{
    // A dotted address is turned into the stored number form before the general check; any other
    // text goes to the general check unchanged.
    if (const std::optional<std::uint32_t> dotted = ParseIpv4(value))
        value = EditCheck::ValueOfAddress(*dotted);
    return EditCheck::CheckGeneral(entry, value);
}

} // namespace

CodeEdit::CodeEdit(CrigTenderDoc& document, CodeEntry& entry) : m_document(document), m_entry(entry) {}

// Every message is shown with only an OK button; icon chooses information or warning.
void CodeEdit::tell(const std::string& text, unsigned icon) const
{
    m_document.platform().prompt.message(text, {}, kMsgOk | icon);
}

bool CodeEdit::Editable() const
{
    if (!catalog::IsReadOnly(*m_entry.descriptor))
        return true;
    // The controller keeps these codes itself; there is nothing to store.
    tell(EditCheck::kReadOnlyMessage, kMsgIconInformation);
    return false;
}

std::optional<std::string> CodeEdit::CheckValue(const CodeEntry& entry, std::string& value)
{
    switch (EditCheck::KindOf(*entry.descriptor)) {
    case EditKind::List:
        return checkOption(*entry.descriptor, value);
    case EditKind::Alarm:
        return checkAlarm(*entry.descriptor, value);
    case EditKind::IpAddress:
        return checkAddress(entry, value);
    case EditKind::General:
        break;
    }
    return EditCheck::CheckGeneral(entry, value);
}

std::string CodeEdit::ValueCommand(const CodeEntry& entry, const std::string& value)
{
    return format("PC %s %.3d %s", mnemonicOf(entry).c_str(), entry.codeNumber, value.c_str());
}

std::string CodeEdit::LevelCommand(const CodeEntry& entry, int level)
{
    return format("XC %s %.3d %d", mnemonicOf(entry).c_str(), entry.codeNumber, level);
}

EditOutcome CodeEdit::Apply(std::string value, std::optional<int> level)
{
    if (!Editable())
        return EditOutcome::ReadOnly;
    // CheckValue may rewrite value, so the evened-out text is what is written and stored.
    if (const auto refused = CheckValue(m_entry, value)) {
        tell(*refused, kMsgIconWarning);
        return EditOutcome::Refused;
    }
    // A level given for a code with no level place is dropped rather than refused.
    if (!m_entry.hasSecurityLevel())
        level.reset();
    // Online needs both a state at or above kStateReadOnly and a protocol; otherwise the edit goes
    // to the document only.
    const bool online = m_document.onlineState() >= kStateReadOnly && m_document.connection().protocol() != nullptr;
    const EditOutcome outcome = online ? write(value, level) : store(value, level);
    if (outcome == EditOutcome::Stored) {
        m_entry.known = 1;
        m_document.SetModifiedFlag();
    }
    return outcome;
}

EditOutcome CodeEdit::store(const std::string& value, std::optional<int> level)
{
    if (!m_document.StoreEntryText(m_entry, value))
        return EditOutcome::NotStored;
    if (level)
        m_document.SetSecurityLevel(m_entry, *level);
    return EditOutcome::Stored;
}

EditOutcome CodeEdit::write(const std::string& value, std::optional<int> level)
{
    CHostProtocol& protocol = *m_document.connection().protocol();
    // The controller is asked first, so a rejected value leaves the document as it was.
    if (!exchange(protocol, ValueCommand(m_entry, value))) {
        protocol.ReportRejection({}, kMsgOk | kMsgIconWarning);
        return EditOutcome::Rejected;
    }
    if (!m_document.StoreEntryText(m_entry, value))
        return EditOutcome::NotStored;
    // The level is written only when it differs from the stored one. A failed "XC" is reported by
    // WriteLevel, while the outcome stays Stored because the value is already in place.
    if (level && *level != m_document.SecurityLevel(m_entry))
        WriteLevel(*level);
    return EditOutcome::Stored;
}

bool CodeEdit::WriteLevel(int level)
{
    CHostProtocol* protocol = m_document.connection().protocol();
    // Without a protocol nothing is sent and the level is not stored; the user gets the same
    // message as for a refusal.
    if (protocol != nullptr && exchange(*protocol, LevelCommand(m_entry, level))) {
        m_document.SetSecurityLevel(m_entry, level);
        return true;
    }
    // The failure message names the folder the entry is shown under, or an empty name when the
    // catalogue has none, and the code number in three digits.
    const catalog::FolderInfo* folder = catalog::folderInfo(m_entry.shownFolder());
    const std::string folderName = folder != nullptr ? std::string(folder->name) : std::string();
    tell(format(kLevelFailed, level, folderName.c_str(), format("%.3d", m_entry.codeNumber).c_str()),
         kMsgIconWarning);
    return false;
}

} // namespace rt
