// rigtender-cli diff: the program codes whose value or security level differs
// between a ".ml" file and another file or the controller, one per line.
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "config/ConfigCompare.h"

namespace rt::cli {
namespace {

// Equal, different, and "could not compare" (as diff tools answer).
constexpr int kExitEqual = 0;
// Exit codes follow the diff tools' convention.
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

// Needs two files, or one file and link options. With a link, the second document is filled by
// reading the controller through the first document's connection.
int runDiff(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, withLinkOptions({"on-error"}), {}))
        return usageError(arguments.error());
    std::optional<LinkOptions> link;
    std::string error;
    // --on-error is abort unless given.
    if (!parseOptionalLink(arguments, link, error) || !parseOnError(arguments, console.prompt, error))
        return usageError(error);
    const auto& files = arguments.positional();
    if (files.size() != (link ? 1u : 2u))
        return usageError("diff takes two files, or one file and a link (--tcp or --serial)");

    // Both documents share the retry-limited prompt, so its limit of three retries covers the
    // whole run, not each document.
    RetryLimitedPrompt prompt(console.prompt);
    const Platform platform = platformWithPrompt(console, prompt);
    CrigTenderDoc mine(platform);
    CrigTenderDoc other(platform);
    // With a link, the command's link replaces the file's own before anything is read from the
    // controller.
    if (!openDocumentForCommand(files[0], link, console, mine))
        return kExitTrouble;
    if (link) {
        // Any outcome other than Completed, an abort included, exits with 2.
        if (ConfigCompare::readController(mine, other) != TransferOutcome::Completed)
            return kExitTrouble;
    } else if (!openDocumentForCommand(files[1], std::nullopt, console, other)) {
        return kExitTrouble;
    }
    const std::vector<CodeDifference> differences = ConfigCompare::differences(mine, other);
    for (const CodeDifference& difference : differences)
        std::printf("%s\n", ConfigCompare::line(difference).c_str());
    // Only the differences are printed; equal documents print nothing.
    return differences.empty() ? kExitEqual : kExitDifferent;
}

const CommandRegistrar kReg({"diff", runDiff,
                             "diff A.ml (B.ml | --tcp HOST[:PORT] | --serial DEVICE ...) "
                             "[--on-error abort|retry|ignore]  (exit 0 equal, 1 different, 2 trouble)"});

} // namespace
} // namespace rt::cli
