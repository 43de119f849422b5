// rigtender-cli firmware: the firmware upgrade wizard against one controller. Its
// questions are answered by --yes or --no; without --yes nothing is erased. The places
// it reaches out to are the profile's "Update" settings, given here as options.
#include <cstdio>

#include "cli/AccessCode.h"
#include "cli/CliCommands.h"
#include "cli/LinkOptions.h"
#include "transfer/FirmwareWizard.h"

namespace rt::cli {
namespace {

// Pairs a wizard outcome with the word printed after "outcome:" when the wizard returns.
struct OutcomeWord {
    FirmwareOutcome outcome;
    const char* word;
};

// runFirmware scans this table for the returned outcome. An outcome with no row prints no line,
// but the exit code is still decided by the comparison with Upgraded.
constexpr OutcomeWord kOutcomeWords[] = {
    {FirmwareOutcome::Declined, "declined"},         {FirmwareOutcome::Stopped, "stopped"},
    {FirmwareOutcome::Cancelled, "cancelled"},       {FirmwareOutcome::UploadFailed, "upload-failed"},
    {FirmwareOutcome::Upgraded, "upgraded"},
};

// Option, profile value, whether it is a port number.
struct UpdateOption {
    const char* option;
    const char* value;
    bool port;
};

// takeUpdateOptions walks these rows in order. A port row that fails its check stops the walk, and
// the rows before it are already written to the profile.
constexpr UpdateOption kUpdateOptions[] = {
    {"server", "Server", false},
    {"web-site", "WebSite", false},
    {"server-password", "Password", false},
    {"upgrade-address", "UpgradeAddress", false},
    {"upgrade-web-port", "UpgradeWebPort", true},
    {"ftp-port", "ControllerFtpPort", true},
};

// Returns false only when a port option is given but is not a whole number from 1 to 65535; the
// message is left in arguments.error(). An option that is absent leaves the profile's existing
// value untouched.
bool takeUpdateOptions(CliArguments& arguments, Profile& profile)
{
    for (const UpdateOption& entry : kUpdateOptions) {
        // Text options are stored as written; the three host options among them were already
        // checked by hostPortsAreSound.
        if (!entry.port) {
            if (const std::optional<std::string> text = arguments.value(entry.option))
                profile.setString(kUpdateSection, entry.value, *text);
            continue;
        }
        std::optional<long> port;
        // intValue returns true with `port` left empty when the option is absent, so only a
        // malformed or out-of-range value ends here.
        if (!arguments.intValue(entry.option, 1, 65535, port))
            return false;
        if (port)
            profile.setInt(kUpdateSection, entry.value, static_cast<int>(*port));
    }
    return true;
}

// Only checks that the three host options parse as HOST or HOST:PORT. The parsed result is thrown
// away, so the profile keeps the text exactly as given.
bool hostPortsAreSound(CliArguments& arguments, std::string& error)
{
    for (const char* option : {"server", "web-site", "upgrade-address"}) {
        const std::optional<std::string> text = arguments.value(option);
        // The default port passed here only lets ParseHostPort accept a bare HOST; it is not
        // stored anywhere.
        if (text && !ParseHostPort(*text, 21)) {
            error = std::string("--") + option + " takes HOST or HOST:PORT";
            return false;
        }
    }
    return true;
}

// The checks run in order, and the first failure ends the command with a usage error. Update
// options go into console.profile before readFirmwareSettings reads that profile, so the wizard
// sees the values given on the command line.
int runFirmware(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words,
                         withLinkOptions(withAccessCodeOptions({"server", "web-site", "server-password", "upgrade-address",
                                          "upgrade-web-port", "ftp-port", "folder"})),
                         {"yes", "no"}))
        return usageError(arguments.error());
    if (!arguments.positional().empty())
        return usageError("firmware takes no arguments besides its options");
    if (arguments.has("yes") && arguments.has("no"))
        return usageError("give at most one of --yes and --no");
    LinkOptions link;
    std::string error;
    // hostPortsAreSound runs only when the link options parsed, and both calls report through the
    // same `error` string.
    if (!parseLinkOptions(arguments, link, error) || !hostPortsAreSound(arguments, error))
        return usageError(error);
    if (!takeUpdateOptions(arguments, console.profile))
        return usageError(arguments.error());
    // An empty result means takeAccessCode filled `error`.
    console.prompt.accessCode = takeAccessCode(arguments, error);
    if (!console.prompt.accessCode)
        return usageError(error);
    // Erasing a controller is never the default.
    console.prompt.yes = arguments.has("yes");

    // The console's pump sleeps through the slices in which the wizard waits for the reboot.
    const Platform platform = console.platform();
    // The link options are applied to this connection before the wizard is handed it.
    Connection connection(platform);
    applyLinkOptions(link, console.profile, connection);
    FirmwareWizard wizard(platform, connection, readFirmwareSettings(console.profile),
                          arguments.value("folder").value_or("."));
    const FirmwareOutcome outcome = wizard.run();
    for (const OutcomeWord& entry : kOutcomeWords) {
        if (entry.outcome == outcome)
            std::printf("outcome: %s\n", entry.word);
    }
    // Declined, Stopped, Cancelled and UploadFailed all end with the failure exit code.
    return outcome == FirmwareOutcome::Upgraded ? kExitOk : kExitFailure;
}

// Registers "firmware" with its usage text when the program's statics are initialised.
const CommandRegistrar kReg({"firmware", runFirmware,
                             "firmware (--tcp HOST[:PORT] | --serial DEVICE ...) [--access-code-file FILE | --access-code CODE] "
                             "[--server HOST[:PORT]] [--web-site HOST[:PORT]] [--server-password TEXT] "
                             "[--upgrade-address HOST[:PORT]] [--upgrade-web-port N] [--ftp-port N] [--folder DIR] "
                             "[--yes | --no]"});

} // namespace
} // namespace rt::cli
