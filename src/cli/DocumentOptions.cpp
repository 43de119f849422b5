#include "cli/DocumentOptions.h"

#include "catalog/Folders.h"

namespace rt::cli {

std::vector<std::string> withLongOutputOption(const std::vector<std::string>& words)
{
    std::vector<std::string> result;
    result.reserve(words.size());
    for (const std::string& word : words)
        result.push_back(word == "-o" ? std::string("--output") : word);
    return result;
}

bool hasLinkOptions(const CliArguments& arguments)
{
    for (const char* name : {"tcp", "serial", "settings", "protocol", "address"}) {
        if (arguments.has(name))
            return true;
    }
    return false;
}

bool parseOptionalLink(CliArguments& arguments, std::optional<LinkOptions>& link, std::string& error)
{
    link.reset();
    if (!hasLinkOptions(arguments))
        return true;
    LinkOptions options;
    if (!parseLinkOptions(arguments, options, error))
        return false;
    link = options;
    return true;
}

bool openDocumentForCommand(const std::string& path, const std::optional<LinkOptions>& link,
                            ConsolePlatform& console, CrigTenderDoc& document)
{
    if (!document.LoadFile(path))
        return false;
    if (link) {
        applyLinkOptions(*link, console.profile, document.connection());
        document.connection().DestroyProtocol();
    }
    return true;
}

bool parseTransferScope(CliArguments& arguments, CrigTenderDoc& document, TransferScope& scope, std::string& error)
{
    std::optional<long> folder;
    if (!arguments.intValue("folder", 0, catalog::kFolderCount - 1, folder)) {
        error = arguments.error();
        return false;
    }
    if (folder.has_value() == arguments.has("all")) {
        error = "give exactly one of --folder N (0 to 25) and --all";
        return false;
    }
    scope = folder ? TransferScope::SelectedFolder : TransferScope::All;
    if (folder)
        document.setSelectedFolder(static_cast<int>(*folder));
    return true;
}

} // namespace rt::cli
