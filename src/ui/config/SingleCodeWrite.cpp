/*
 * Write stores the value only in the document when the controller is below kStateReadOnly or there
 * is no protocol. Otherwise it sends "PC" first and stores the value only after the controller
 * accepts it; then writeLevel sends "XC" if the level differs from the stored one. writeLevel
 * stores the level only when the controller accepts it, and otherwise warns with the folder name
 * and code number. Code numbers are zero-padded to three digits in every command.
 */
#include "ui/config/SingleCodeWrite.h"

#include "catalog/Folders.h"
#include "config/CrigTenderDoc.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

constexpr char kLevelFailed[] = "Unable to set security level %d for %s %s\n";

std::string mnemonicOf(const CodeEntry& entry)
{
    return catalog::DirectoryMnemonic(entry.folder, entry.instance);
}

// Sends a command and takes its answer; false when it was not accepted.
bool exchange(CHostProtocol& protocol, const std::string& command)
{
    std::string answer;
    // When sending fails, no response is read; any response status other than kCommOk counts as a
    // refusal.
    return protocol.SendCommand(command) && protocol.ReceiveResponse(answer) == kCommOk;
}

} // namespace

std::string SingleCodeWrite::ValueCommand(const CodeEntry& entry, const std::string& value)
{
    // %.3d pads to three digits: code 7 with value "12" gives "PC <mnemonic> 007 12".
    return format("PC %s %.3d %s", mnemonicOf(entry).c_str(), entry.codeNumber, value.c_str());
}

std::string SingleCodeWrite::LevelCommand(const CodeEntry& entry, int level)
{
    return format("XC %s %.3d %d", mnemonicOf(entry).c_str(), entry.codeNumber, level);
}

bool SingleCodeWrite::Write(CrigTenderDoc& document, const CodeEntry& entry, const std::string& value,
                            std::optional<int> level)
{
    CHostProtocol* protocol = document.connection().protocol();
    // With no live controller the edit is local, so the level is set directly without any command.
    if (document.onlineState() < kStateReadOnly || protocol == nullptr) {
        if (!document.StoreEntryText(entry, value))
            return false;
        if (level && entry.hasSecurityLevel())
            document.SetSecurityLevel(entry, *level);
        return true;
    }
    // A refused value is reported through the protocol and left unstored.
    if (!exchange(*protocol, ValueCommand(entry, value))) {
        protocol->ReportRejection({}, kMsgOk | kMsgIconWarning);
        return false;
    }
    if (!document.StoreEntryText(entry, value))
        return false;
    // "XC" is sent only when the level changed; its failure does not change the result, because
    // the value is already stored.
    if (level && entry.hasSecurityLevel() && *level != document.SecurityLevel(entry))
        writeLevel(document, entry, *level);
    return true;
}

bool SingleCodeWrite::writeLevel(CrigTenderDoc& document, const CodeEntry& entry, int level)
{
    CHostProtocol* protocol = document.connection().protocol();
    if (protocol != nullptr && exchange(*protocol, LevelCommand(entry, level))) {
        document.SetSecurityLevel(entry, level);
        return true;
    }
    // An unknown folder leaves the name empty, and the message is still shown.
    const catalog::FolderInfo* folder = catalog::folderInfo(entry.shownFolder());
    const std::string folderName = folder != nullptr ? std::string(folder->name) : std::string();
    document.platform().prompt.message(format(kLevelFailed, level, folderName.c_str(),
                                              format("%.3d", entry.codeNumber).c_str()),
                                       {}, kMsgOk | kMsgIconWarning);
    return false;
}

} // namespace rt::ui
