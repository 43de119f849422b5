/*
 * Prints a configuration document as pages made of one section per folder. Print reads the listing
 * options from the profile, works out the folders from the selection, and lays out a title line
 * followed by the sections. Each section follows its folder's entries along the chain and gives
 * one fixed-width line per code, with the option text for enumerated values and, when chosen, the
 * security level. Codes at or below a level set in the profile are left out.
 */
#include "config/ConfigListing.h"

#include <cstdlib>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr int kFirstFolder = 1;
constexpr int kLastSystemFolder = 12;
constexpr int kConfigurationFolder = 0;
constexpr int kLastConfigurationFolder = 4;
constexpr int kRecipeParentFolder = 13;
// Recipe folders are numbered one after another from kRecipeFolder, kRecipeCount of them.
constexpr int kLastRecipeFolder = catalog::kRecipeFolder + catalog::kRecipeCount - 1;

void appendRange(std::vector<int>& folders, int first, int last)
{
    for (int folder = first; folder <= last; ++folder)
        folders.push_back(folder);
}

} // namespace

ListingOptions ListingOptions::FromProfile(const Profile& profile)
{
    ListingOptions options;
    // Both settings default to 0: no level column, and nothing suppressed.
    options.showLevels = profile.getInt(kSection, kShowLevels, 0) != 0;
    options.suppressBelow = profile.getInt(kSection, kSuppressBelow, 0);
    return options;
}

ConfigListing::ConfigListing(const CrigTenderDoc& document, ListingOptions options)
    : m_document(document), m_options(options)
{
}

std::vector<PrintPage> ConfigListing::Print(const CrigTenderDoc& document, const Profile& profile, const Clock& clock,
                                            bool selection, int linesPerPage)
{
    const ConfigListing listing(document, ListingOptions::FromProfile(profile));
    return PrintLayout::LayOut(TitleLine(document, clock.now()),
                               listing.Sections(FoldersToPrint(selection, document.selectedFolder())), linesPerPage);
}

std::vector<int> ConfigListing::FoldersToPrint(bool selection, int selectedFolder)
{
    std::vector<int> folders;
    // When printing without a selection, or when the selected folder is outside the catalogue,
    // every system folder and every recipe is printed.
    const bool folderSelected = selectedFolder >= 0 && selectedFolder < catalog::kFolderCount;
    if (!selection || !folderSelected) {
        appendRange(folders, kFirstFolder, kLastSystemFolder);
        appendRange(folders, catalog::kRecipeFolder, kLastRecipeFolder);
    } else if (selectedFolder == kConfigurationFolder) {
        appendRange(folders, kFirstFolder, kLastConfigurationFolder);
    } else if (selectedFolder == kRecipeParentFolder) {
        appendRange(folders, catalog::kRecipeFolder, kLastRecipeFolder);
    } else {
        folders.push_back(selectedFolder);
    }
    return folders;
}

std::string ConfigListing::TitleLine(const CrigTenderDoc& document, std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char date[128] = {};
    // strftime returns 0 when the date does not fit, and the buffer contents are then undefined,
    // so the date is blanked.
    if (std::strftime(date, sizeof date, "%B %d, %Y %H:%M", &local) == 0)
        date[0] = '\0';
    // An untitled document is named by its path.
    const std::string& name = document.title().empty() ? document.path() : document.title();
    return format("%s - Printed %s ", name.c_str(), date);
}

std::vector<PrintSection> ConfigListing::Sections(const std::vector<int>& folders) const
{
    std::vector<PrintSection> sections;
    for (int folder : folders)
        sections.push_back(Section(folder));
    return sections;
}

// The first entry of the folder that follows in the printout ends a folder's
// codes; the recipes, one after another in the chain, also end where the
// first code comes round again.
const CodeEntry* ConfigListing::stopEntry(int folder) const
{
    return m_document.firstEntry(folder == kLastSystemFolder ? catalog::kRecipeFolder : folder + 1);
}

PrintSection ConfigListing::Section(int folder) const
{
    const catalog::FolderInfo* info = catalog::folderInfo(folder);
    PrintSection section{format("%s Directory", info ? std::string(info->name).c_str() : ""), {}};
    const CodeEntry* first = m_document.firstEntry(folder);
    const CodeEntry* stop = stopEntry(folder);
    // The walk ends at a null next, at the stop entry, or at a repeat of the first entry's
    // descriptor, whichever comes first.
    for (const CodeEntry* entry = first; entry != nullptr && entry != stop; entry = entry->next) {
        if (entry != first && entry->descriptor == first->descriptor)
            break;
        if (!suppressed(*entry))
            section.items.push_back(CodeLine(*entry));
    }
    return section;
}

bool ConfigListing::suppressed(const CodeEntry& entry) const
{
    // With suppressBelow 2, codes at levels 0, 1 and 2 are left out, including those whose level
    // is 0.
    return m_options.suppressBelow != 0 && m_document.SecurityLevel(entry) <= m_options.suppressBelow;
}

std::string ConfigListing::ValueText(const CodeEntry& entry) const
{
    // An unknown value prints as a single space rather than the stored text.
    if (!entry.known)
        return " ";
    const std::string value = m_document.EntryValueText(entry);
    if (entry.descriptor->optionText == catalog::kNoText)
        return value;
    // An option code prints as the number followed by its catalogue text. strtol turns a
    // non-numeric value into 0, which then looks up option 0.
    const long option = std::strtol(value.c_str(), nullptr, 10);
    return format("%ld %s", option, catalog::optionText(*entry.descriptor, static_cast<unsigned>(option)).c_str());
}

std::string ConfigListing::CodeLine(const CodeEntry& entry) const
{
    const std::string description(entry.descriptor->description);
    // The description and the value are padded or cut to exactly 40 and 32 bytes, so later columns
    // line up.
    std::string line = format("%-40.40s %-32.32s", description.c_str(), ValueText(entry).c_str());
    if (!m_options.showLevels)
        return line;
    const int level = m_document.SecurityLevel(entry);
    // A level of 0 prints as N/A.
    return line + (level == 0 ? std::string("    N/A") : format("    %d", level));
}

} // namespace rt
