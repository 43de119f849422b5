// rigtender-cli list: the configuration listing of a ".ml" file, the lines a
// printout would show without its title and page layout.
#include <cstdio>

#include "catalog/Folders.h"
#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "config/ConfigListing.h"

namespace rt::cli {
namespace {

// Any page height gives the same lines; only their places differ.
constexpr int kPageLines = 66;

// --folder must lie in 0..kFolderCount-1 and --suppress-below in 0..2. The listing options are
// written into console.profile, which is the profile ConfigListing::Print is given.
int runList(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, {"folder", "suppress-below"}, {"show-levels"}))
        return usageError(arguments.error());
    if (arguments.positional().size() != 1)
        return usageError("list takes one .ml file");
    std::optional<long> folder;
    std::optional<long> suppress;
    if (!arguments.intValue("folder", 0, catalog::kFolderCount - 1, folder) ||
        !arguments.intValue("suppress-below", 0, 2, suppress))
        return usageError(arguments.error());

    CrigTenderDoc document(console.platform());
    if (!openDocumentForCommand(arguments.positional()[0], std::nullopt, console, document))
        return kExitFailure;
    // The folder is selected before Print runs, and folder.has_value() tells Print whether one was
    // chosen.
    if (folder)
        document.setSelectedFolder(static_cast<int>(*folder));
    Profile& profile = console.profile;
    // --show-levels is stored as 1 or 0, and --suppress-below defaults to 0.
    profile.setInt(ListingOptions::kSection, ListingOptions::kShowLevels, arguments.has("show-levels") ? 1 : 0);
    profile.setInt(ListingOptions::kSection, ListingOptions::kSuppressBelow, static_cast<int>(suppress.value_or(0)));

    const auto pages = ConfigListing::Print(document, console.profile, console.clock, folder.has_value(), kPageLines);
    // Every line kind except Title is printed, one per output line, page after page.
    for (const PrintPage& page : pages)
        for (const PrintLine& line : page)
            if (line.kind != PrintLineKind::Title)
                std::printf("%s\n", line.text.c_str());
    return kExitOk;
}

// Registers "list" with its usage text.
const CommandRegistrar kReg({"list", runList,
                             "list IN.ml [--folder N] [--show-levels] [--suppress-below 0|1|2]"});

} // namespace
} // namespace rt::cli
