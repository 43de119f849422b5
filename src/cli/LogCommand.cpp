// rigtender-cli log: copies the controller's event, audit or transaction log
// into a text file, newest entry first.
#include <cstdio>
#include <map>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "cli/LinkOptions.h"
#include "comm/Connection.h"
#include "config/LogRetrieval.h"

namespace rt::cli {
namespace {

// Maps the positional word to a log kind. runLog checks membership with count before using at, so
// at never meets an unknown word.
const std::map<std::string, LogKind> kKinds = {
    {"event", LogKind::Event},
    {"audit", LogKind::Audit},
    {"transaction", LogKind::Transaction},
};

// "/tmp/logs/ev.txt" gives "ev.txt", a path without '/' is returned whole, and "dir/" gives "".
std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Steps: parse, pick the log kind, require -o, read link options, connect, then retrieve. Only a
// Written outcome exits with success.
int runLog(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(withLongOutputOption(words), withLinkOptions({"output"}), {"verbose"}))
        return usageError(arguments.error());
    if (arguments.positional().size() != 1 || !kKinds.count(arguments.positional()[0]))
        return usageError("log takes one of event, audit and transaction");
    const auto output = arguments.value("output");
    // An empty -o value is refused just like a missing one.
    if (!output || output->empty())
        return usageError("log needs -o FILE");
    LinkOptions options;
    std::string error;
    if (!parseLinkOptions(arguments, options, error))
        return usageError(error);

    console.progress.verbose = arguments.has("verbose");
    // The retrieval writes to this path, the file named by -o.
    console.files.savePath = *output;
    Connection connection(console.platform());
    applyLinkOptions(options, console.profile, connection);
    // Fails when the connection state is below kStateReadOnly or there is no protocol. The
    // protocol is dereferenced just below, so the null check is needed.
    if (connection.CheckConnection(true) < kStateReadOnly || connection.protocol() == nullptr) {
        std::fprintf(stderr, "rigtender-cli: the controller does not answer\n");
        return kExitFailure;
    }
    // The file is named on the command line, so the name the dialog would
    // propose only needs to look like one.
    LogRetrieval retrieval(console.platform(), *connection.protocol(), fileNameOf(*output));
    // The positional word was validated above.
    const LogOutcome outcome = retrieval.RetrieveLog(kKinds.at(arguments.positional()[0]));
    return outcome == LogOutcome::Written ? kExitOk : kExitFailure;
}

// Registers "log" with its usage text.
const CommandRegistrar kReg({"log", runLog,
                             "log event|audit|transaction (--tcp HOST[:PORT] | --serial DEVICE [--settings MODE] "
                             "[--protocol 0|1] [--address N]) -o FILE [--verbose]"});

} // namespace
} // namespace rt::cli
