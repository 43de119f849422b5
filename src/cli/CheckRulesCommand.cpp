// rigtender-cli check-rules: runs the catalogue's rule lists over a ".ml" file
// and prints what they refuse, one finding per line.
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "config/ConfigurationCheck.h"

namespace rt::cli {
namespace {

int runCheckRules(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, {}, {}))
        return usageError(arguments.error());
    if (arguments.positional().size() != 1)
        return usageError("check-rules takes the path of one file");
    CrigTenderDoc document(console.platform());
    if (!openDocumentForCommand(arguments.positional()[0], std::nullopt, console, document))
        return kExitFailure;
    const std::vector<CheckFinding> findings = ConfigurationCheck::run(document);
    for (const CheckFinding& finding : findings)
        std::printf("%s\n", ConfigurationCheck::line(finding).c_str());
    return ConfigurationCheck::errorCount(findings) > 0 ? kExitFailure : kExitOk;
}

const CommandRegistrar kReg({"check-rules", runCheckRules, "check-rules IN.ml  (exit 1 on any error)"});

} // namespace
} // namespace rt::cli
