// rigtender-cli check: runs the connection check against one controller and
// prints the online state and the controller's revision.
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/LinkOptions.h"
#include "comm/Connection.h"

namespace rt::cli {
namespace {

// Takes the shared link options plus --skip-program-test, applies them to a new Connection and
// runs one CheckConnection. No positional words are allowed.
int runCheck(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, withLinkOptions({}), {"skip-program-test"}))
        return usageError(arguments.error());
    if (!arguments.positional().empty())
        return usageError("check takes no arguments besides its options");
    LinkOptions options;
    std::string error;
    if (!parseLinkOptions(arguments, options, error))
        return usageError(error);

    Connection connection(console.platform());
    applyLinkOptions(options, console.profile, connection);
    const int state = connection.CheckConnection(arguments.has("skip-program-test"));
    std::printf("online-state: %d\n", state);
    // A negative revision means the check did not learn it, so it is printed as unknown instead of
    // a number.
    if (connection.deviceRevision() < 0)
        std::printf("revision: unknown\n");
    else
        std::printf("revision: %.2f\n", static_cast<double>(connection.deviceRevision()));
    // Every state at or above kStateReadOnly counts as success, so a read-only connection still
    // exits 0; lower states exit 1.
    return state >= kStateReadOnly ? kExitOk : kExitFailure;
}

const CommandRegistrar kReg({"check", runCheck,
                             "check (--tcp HOST[:PORT] | --serial DEVICE [--settings MODE] [--protocol 0|1] "
                             "[--address N]) [--skip-program-test]"});

} // namespace
} // namespace rt::cli
