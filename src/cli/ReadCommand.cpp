// rigtender-cli read: reads a folder or every program code from the controller
// into a new document (or a copy of a given file) and saves it.
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "config/CrigTenderDoc.h"

namespace rt::cli {
namespace {

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int runRead(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(withLongOutputOption(words), withLinkOptions({"folder", "into", "output", "on-error"}),
                         {"all"}))
        return usageError(arguments.error());
    if (!arguments.positional().empty())
        return usageError("read takes no arguments besides its options");
    const auto output = arguments.value("output");
    if (!output)
        return usageError("read needs -o OUT.ml");
    std::optional<LinkOptions> link;
    std::string error;
    if (!parseOptionalLink(arguments, link, error) || !parseOnError(arguments, console.prompt, error))
        return usageError(error);
    const auto into = arguments.value("into");
    if (!link && !into)
        return usageError("read needs a link (--tcp or --serial) or --into IN.ml");

    RetryLimitedPrompt prompt(console.prompt);
    CrigTenderDoc document(platformWithPrompt(console, prompt));
    if (into) {
        if (!openDocumentForCommand(*into, link, console, document))
            return kExitFailure;
    } else {
        document.NewDocument();
        applyLinkOptions(*link, console.profile, document.connection());
        document.setTitle(fileNameOf(*output));
    }
    // After opening: a new document has no folder selected.
    TransferScope scope = TransferScope::All;
    if (!parseTransferScope(arguments, document, scope, error))
        return usageError(error);
    const TransferOutcome outcome = document.ReadCodes(scope);
    if (outcome == TransferOutcome::NotResponding || outcome == TransferOutcome::NoScope)
        return kExitFailure;
    // What was read before an abort or a cancel is kept, as the document keeps it.
    if (!document.SaveFile(*output))
        return kExitFailure;
    if (outcome != TransferOutcome::Completed) {
        std::fprintf(stderr, "rigtender-cli: the read ended early; %s holds what was read\n", output->c_str());
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistrar kReg({"read", runRead,
                             "read [--tcp HOST[:PORT] | --serial DEVICE ...] (--folder N | --all) [--into IN.ml] "
                             "-o OUT.ml [--on-error abort|retry|ignore]"});

} // namespace
} // namespace rt::cli
