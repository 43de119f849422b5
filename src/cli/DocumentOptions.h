#pragma once
// Opening a ".ml" file for a command. A link given on the command line (the
// shared link options) replaces the file's link for that run; a TCP port other
// than the default reaches the connection too, though a saved file cannot keep it.
//   -o FILE is accepted as a short form of --output FILE.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/ConsolePlatform.h"
#include "cli/LinkOptions.h"
#include "config/CrigTenderDoc.h"

namespace rt::cli {

// The words with "-o" turned into "--output".
std::vector<std::string> withLongOutputOption(const std::vector<std::string>& words);

// Whether any of the shared link options was given.
bool hasLinkOptions(const CliArguments& arguments);

// Reads the link options when any was given; `link` stays empty otherwise.
// False with `error` when they are malformed.
bool parseOptionalLink(CliArguments& arguments, std::optional<LinkOptions>& link, std::string& error);

// Loads the file into the document without contacting anything, then applies
// the link when one is given. False when the file could not be loaded (its
// message has been shown).
bool openDocumentForCommand(const std::string& path, const std::optional<LinkOptions>& link,
                            ConsolePlatform& console, CrigTenderDoc& document);

// Parses a folder option: --folder N (0 to 25) or --all; false with `error`
// unless exactly one is given.
bool parseTransferScope(CliArguments& arguments, CrigTenderDoc& document, TransferScope& scope, std::string& error);

} // namespace rt::cli
