// rigtender-cli set: changes one program code's value (and optionally its
// security level) in a ".ml" file, refusing what the edit dialogs refuse.
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "config/CrigTenderDoc.h"
#include "config/CodeEdit.h"

namespace rt::cli {
namespace {

// Needs a file, mnemonic, code number and value; --level must be 1 to 3. CodeEdit::Apply decides
// whether the value is accepted. Any outcome other than Stored fails without saving, so the file
// is left unchanged.
int runSet(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(withLongOutputOption(words), {"level", "output"}, {}))
        return usageError(arguments.error());
    const auto& positional = arguments.positional();
    if (positional.size() != 4)
        return usageError("set takes a file, a directory mnemonic, a code number and a value");
    std::optional<long> level;
    if (!arguments.intValue("level", 1, 3, level))
        return usageError(arguments.error());

    CrigTenderDoc document(console.platform());
    if (!openDocumentForCommand(positional[0], std::nullopt, console, document))
        return kExitFailure;
    std::string error;
    CodeEntry* entry = findNamedEntry(document, positional[1], positional[2], error);
    if (entry == nullptr)
        return usageError(error);
    // A level given for an entry without a security level is refused before any edit is tried.
    if (level && !entry->hasSecurityLevel())
        return usageError("program code " + positional[1] + " " + positional[2] + " has no security level");
    CodeEdit edit(document, *entry);
    // A missing --level passes nullopt, which leaves the entry's level as it is.
    if (edit.Apply(positional[3], level ? std::optional<int>(static_cast<int>(*level)) : std::nullopt)
        != EditOutcome::Stored)
        return kExitFailure;
    // Without -o the edited document overwrites the input file.
    return document.SaveFile(arguments.value("output").value_or(positional[0])) ? kExitOk : kExitFailure;
}

// Registers "set" with its usage text.
const CommandRegistrar kReg({"set", runSet, "set IN.ml MNEMONIC CODE VALUE [--level 1|2|3] [-o OUT.ml]"});

} // namespace
} // namespace rt::cli
