// rigtender-cli dump: writes every known value of a folder, or of the whole
// document, from a ".ml" file to the controller.
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "config/ConfigCompare.h"
#include "config/CrigTenderDoc.h"
#include "config/TransferPreconditions.h"

namespace rt::cli {
namespace {

// Reads the controller first and writes only the codes whose value or level
// differs from what it holds.
int dumpChangedOnly(CrigTenderDoc& document, TransferScope scope)
{
    CrigTenderDoc controller(document.platform());
    if (ConfigCompare::readController(document, controller) != TransferOutcome::Completed)
        return kExitFailure;
    std::vector<bool> differs(document.entries().size());
    for (const CodeDifference& difference : ConfigCompare::differences(document, controller))
        differs[static_cast<std::size_t>(difference.entryIndex)] = true;
    const auto wanted = [&](const CodeEntry& entry) { return differs[static_cast<std::size_t>(document.indexOf(entry))]; };
    return document.DumpCodes(scope, wanted) == TransferOutcome::Completed ? kExitOk : kExitFailure;
}

int runDump(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, withLinkOptions({"folder", "on-error"}), {"all", "changed-only"}))
        return usageError(arguments.error());
    if (arguments.positional().size() != 1)
        return usageError("dump takes the path of the file to write from");
    std::optional<LinkOptions> link;
    std::string error;
    if (!parseOptionalLink(arguments, link, error) || !parseOnError(arguments, console.prompt, error))
        return usageError(error);

    RetryLimitedPrompt prompt(console.prompt);
    CrigTenderDoc document(platformWithPrompt(console, prompt));
    if (!openDocumentForCommand(arguments.positional()[0], link, console, document))
        return kExitFailure;
    TransferScope scope = TransferScope::All;
    if (!parseTransferScope(arguments, document, scope, error))
        return usageError(error);
    // Writing is offered only with program-mode access, as in the document's window.
    if (!TransferPreconditions::CheckNow(document, TransferKind::Dump))
        return kExitFailure;
    if (!arguments.has("changed-only"))
        return document.DumpCodes(scope) == TransferOutcome::Completed ? kExitOk : kExitFailure;
    return dumpChangedOnly(document, scope);
}

const CommandRegistrar kReg({"dump", runDump,
                             "dump IN.ml [--tcp HOST[:PORT] | --serial DEVICE ...] (--folder N | --all) "
                             "[--changed-only] [--on-error abort|retry|ignore]"});

} // namespace
} // namespace rt::cli
