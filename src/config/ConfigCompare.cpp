/*
 * Compares two documents entry by entry at the same chain index, turns each difference into a
 * tab-separated line, and copies chosen differences back. readController fills the second document
 * by running its Read All over the first document's link settings; differences() then compares the
 * two, and take() applies the technician's picks from that list to the first document.
 */
#include "config/ConfigCompare.h"

#include "catalog/Folders.h"
#include "util/Format.h"

namespace rt {
namespace {

// Transfers exchange levels for instances 0 and 1, but comparing and taking use instance 0 only.
bool levelCompared(const CodeEntry& entry) { return entry.hasSecurityLevel() && entry.instance == 0; }

std::string withLevel(const std::string& value, int level, bool levelDiffers)
{
    return levelDiffers ? format("%s [level %d]", value.c_str(), level) : value;
}

} // namespace

std::vector<CodeDifference> ConfigCompare::differences(const CrigTenderDoc& mine, const CrigTenderDoc& other)
{
    std::vector<CodeDifference> found;
    const auto entries = mine.entries();
    // The walk stops at the end of the shorter chain; entries past it are never reported.
    for (std::size_t index = 0; index < entries.size() && index < other.entries().size(); ++index) {
        const CodeEntry& entry = entries[index];
        const CodeEntry& theirs = other.entries()[index];
        CodeDifference difference;
        difference.thisValue = mine.EntryDisplayText(entry);
        difference.otherValue = other.EntryDisplayText(theirs);
        // For a code whose level is not compared, both levels stay 0, so only the values decide.
        if (levelCompared(entry)) {
            difference.thisLevel = mine.SecurityLevel(entry);
            difference.otherLevel = other.SecurityLevel(theirs);
        }
        if (difference.thisValue == difference.otherValue && difference.thisLevel == difference.otherLevel)
            continue;
        difference.entryIndex = static_cast<int>(index);
        const catalog::FolderInfo* folder = catalog::folderInfo(entry.shownFolder());
        difference.folder = folder != nullptr ? std::string(folder->name) : std::string();
        difference.code = format("%s %.3d", catalog::DirectoryMnemonic(entry.folder, entry.instance).c_str(),
                                 entry.codeNumber);
        difference.description = std::string(entry.descriptor->description);
        found.push_back(std::move(difference));
    }
    return found;
}

std::string ConfigCompare::line(const CodeDifference& difference)
{
    const bool levelDiffers = difference.thisLevel != difference.otherLevel;
    return difference.folder + '\t' + difference.code + '\t' + difference.description + '\t'
        + withLevel(difference.thisValue, difference.thisLevel, levelDiffers) + '\t'
        + withLevel(difference.otherValue, difference.otherLevel, levelDiffers);
}

TransferOutcome ConfigCompare::readController(CrigTenderDoc& document, CrigTenderDoc& other)
{
    Connection& link = document.connection();
    other.NewDocument();
    other.setTitle(document.title());
    other.connection().setLinkSettings(link.commPort(), link.ipAddress());
    other.connection().setTcpPort(link.tcpPort());
    // The document's protocol is destroyed before the other document reads, and the other's
    // protocol is destroyed before the document checks its connection again, so the two never hold
    // the link at the same time.
    link.DestroyProtocol();
    const TransferOutcome outcome = other.ReadCodes(TransferScope::All);
    other.connection().DestroyProtocol();
    link.CheckConnection(false);
    document.UpdateAllViews();
    return outcome;
}

void ConfigCompare::take(CrigTenderDoc& mine, const CrigTenderDoc& other, const std::vector<CodeDifference>& chosen)
{
    // An empty choice returns before SetModifiedFlag, so the document is not marked modified.
    if (chosen.empty())
        return;
    for (const CodeDifference& difference : chosen) {
        const auto index = static_cast<std::size_t>(difference.entryIndex);
        // An index past either chain is skipped without notice.
        if (index >= mine.entries().size() || index >= other.entries().size())
            continue;
        CodeEntry& entry = mine.entries()[index];
        const CodeEntry& theirs = other.entries()[index];
        mine.StoreEntryText(entry, other.EntryValueText(theirs));
        // The known mark is copied along with the value, so taking an unknown code makes the
        // document's code unknown too, and dump() will then skip it.
        entry.known = theirs.known;
        if (levelCompared(entry))
            mine.SetSecurityLevel(entry, other.SecurityLevel(theirs));
    }
    mine.SetModifiedFlag();
    mine.UpdateAllViews();
}

} // namespace rt
