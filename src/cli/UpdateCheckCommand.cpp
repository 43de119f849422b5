// rigtender-cli update-check: asks the software server for the newest program revision
// and, with --yes, "starts" the installer (prints its address). Fails when no revision
// could be fetched.
#include <cstdio>
#include <filesystem>

#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "comm/FirmwareRevision.h"
#include "transfer/FirmwareSettings.h"
#include "transfer/UpdateCheck.h"

namespace rt::cli {
namespace {

// The server and password options are written into the profile before the settings are read back,
// so they override stored values. Success is judged only by whether rev.txt exists in the folder
// afterwards, so a rev.txt left there before the run also counts as success.
int runUpdateCheck(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, {"server", "server-password", "folder"}, {"yes", "no"}))
        return usageError(arguments.error());
    if (!arguments.positional().empty())
        return usageError("update-check takes no arguments besides its options");
    if (const std::optional<std::string> server = arguments.value("server")) {
        // The option is only checked here; the text is stored as given.
        if (!ParseHostPort(*server, 21))
            return usageError("--server takes HOST or HOST:PORT");
        console.profile.setString(kUpdateSection, "Server", *server);
    }
    if (const std::optional<std::string> password = arguments.value("server-password"))
        console.profile.setString(kUpdateSection, "Password", *password);
    // --no and leaving out both options behave the same, since only --yes sets this to true.
    console.prompt.yes = arguments.has("yes");

    SoftwareServerSettings server = readFirmwareSettings(console.profile).server;
    server.host = contactableHost(server.host);
    const std::string folder = arguments.value("folder").value_or(".");
    UpdateCheck(console.platform(), server, folder, kCatalogRevision).run([] { std::printf("quit\n"); });
    std::error_code ignored;
    // The error_code overload makes a filesystem error count as failure instead of throwing.
    return std::filesystem::exists(folder + "/rev.txt", ignored) ? kExitOk : kExitFailure;
}

const CommandRegistrar kReg({"update-check", runUpdateCheck,
                             "update-check [--server HOST[:PORT]] [--server-password TEXT] [--folder DIR] "
                             "[--yes | --no]"});

} // namespace
} // namespace rt::cli
