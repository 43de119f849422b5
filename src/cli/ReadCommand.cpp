// rigtender-cli read: reads a folder or every program code from the controller
// into a new document (or a copy of a given file) and saves it. Only a complete
// read is saved under the name given: a partial one would pass for the
// controller's configuration. --keep-partial saves it beside, as NAME.partial.ml.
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

// "rack7.ml" gives "rack7.partial.ml"; a name without an extension gets ".partial.ml".
std::string partialPathOf(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? path.substr(0, dot) + ".partial" + path.substr(dot) : path + ".partial.ml";
}

int keepPartial(CrigTenderDoc& document, const std::string& output, bool keep)
{
    if (!keep) {
        std::fprintf(stderr, "rigtender-cli: the read was not complete; %s was not written (--keep-partial keeps "
                             "what was read)\n", output.c_str());
        return kExitFailure;
    }
    const std::string partial = partialPathOf(output);
    if (document.SaveFile(partial))
        std::fprintf(stderr, "rigtender-cli: the read was not complete; %s holds what was read\n", partial.c_str());
    return kExitFailure;
}

int runRead(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(withLongOutputOption(words), withLinkOptions({"folder", "into", "output", "on-error"}),
                         {"all", "keep-partial"}))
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
    if (outcome != TransferOutcome::Completed)
        return keepPartial(document, *output, arguments.has("keep-partial"));
    return document.SaveFile(*output) ? kExitOk : kExitFailure;
}

const CommandRegistrar kReg({"read", runRead,
                             "read [--tcp HOST[:PORT] | --serial DEVICE ...] (--folder N | --all) [--into IN.ml] "
                             "-o OUT.ml [--keep-partial] [--on-error abort|retry|ignore]"});

} // namespace
} // namespace rt::cli
