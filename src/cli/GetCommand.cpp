// rigtender-cli get: prints one program code's value from a ".ml" file as the
// program-code list shows it (empty while the value is not known).
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "config/CrigTenderDoc.h"

namespace rt::cli {
namespace {

int runGet(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, {}, {}))
        return usageError(arguments.error());
    const auto& positional = arguments.positional();
    if (positional.size() != 3)
        return usageError("get takes a file, a directory mnemonic and a code number");
    CrigTenderDoc document(console.platform());
    if (!openDocumentForCommand(positional[0], std::nullopt, console, document))
        return kExitFailure;
    std::string error;
    const CodeEntry* entry = findNamedEntry(document, positional[1], positional[2], error);
    if (entry == nullptr)
        return usageError(error);
    std::printf("%s\n", document.EntryDisplayText(*entry).c_str());
    return kExitOk;
}

const CommandRegistrar kReg({"get", runGet, "get IN.ml MNEMONIC CODE"});

} // namespace
} // namespace rt::cli
