#pragma once
// The printed listing of a configuration document: a title, then per folder a
// heading and one line per program code with its value and, when asked, its
// security level. It reads the document and never changes it.
#include <ctime>
#include <string>
#include <vector>

#include "config/CrigTenderDoc.h"
#include "config/PrintLayout.h"
#include "platform/Clock.h"
#include "platform/Profile.h"

namespace rt {

// The printing options of the application.
struct ListingOptions {
    static constexpr const char* kSection = "ParamPrint";
    static constexpr const char* kShowLevels = "ShowSecLvl";
    static constexpr const char* kSuppressBelow = "SuppressBelowLvl";

    bool showLevels = false;
    // 0 prints every code, 1 only levels 2 and 3, 2 only level 3.
    int suppressBelow = 0;

    static ListingOptions FromProfile(const Profile& profile);
};

class ConfigListing {
public:
    ConfigListing(const CrigTenderDoc& document, ListingOptions options);

    // The whole printout, paged for `linesPerPage` lines, dated by `clock`.
    // With `selection` only the folder selected in the document's tree.
    static std::vector<PrintPage> Print(const CrigTenderDoc& document, const Profile& profile, const Clock& clock,
                                        bool selection, int linesPerPage);

    // Folders 1 to 12 and 14 to 25; with `selection` the selected folder, or for
    // "Configuration" (0) and "Recipe" (13) the folders they stand for. A
    // selection of no folder prints them all.
    static std::vector<int> FoldersToPrint(bool selection, int selectedFolder);

    // "NAME - Printed DATE " with the document's title (its path when it has
    // none) and the local time as "%B %d, %Y %H:%M".
    static std::string TitleLine(const CrigTenderDoc& document, std::time_t when);

    std::vector<PrintSection> Sections(const std::vector<int>& folders) const;
    PrintSection Section(int folder) const;
    // "%-40.40s %-32.32s" with the description and the value, and the level when shown.
    std::string CodeLine(const CodeEntry& entry) const;
    // A blank for a value never read, loaded or edited; "N TEXT" for a list code.
    std::string ValueText(const CodeEntry& entry) const;

private:
    bool suppressed(const CodeEntry& entry) const;
    const CodeEntry* stopEntry(int folder) const;

    const CrigTenderDoc& m_document;
    ListingOptions m_options;
};

} // namespace rt
