// rigtender-cli new: writes a new configuration document with the link it
// names, without contacting anything.
#include <cstdio>

#include <unistd.h>

#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "comm/LinkAddress.h"
#include "comm/PortProfile.h"
#include "config/CrigTenderDoc.h"

namespace rt::cli {
namespace {

int runNew(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, {"tcp", "com", "address"}, {"force"}))
        return usageError(arguments.error());
    if (arguments.positional().size() != 1)
        return usageError("new takes the path of the file to write");
    if (arguments.has("tcp") && arguments.has("com"))
        return usageError("give at most one of --tcp HOST and --com N");
    if (arguments.has("tcp") && arguments.has("address"))
        return usageError("--address applies to --com only");
    std::optional<long> port;
    std::optional<long> address;
    if (!arguments.intValue("com", 1, kMaxCommPort, port))
        return usageError(arguments.error());
    if (std::string error; !parseUnitAddress(arguments, address, error))
        return usageError(error);

    CrigTenderDoc document(console.platform());
    document.NewDocument();
    if (const auto host = arguments.value("tcp")) {
        // The file keeps the address only; the controller's port is always the protocol's own.
        const std::optional<std::uint32_t> ip = ParseIpv4(*host);
        if (!ip)
            return usageError("--tcp takes an IPv4 address in dotted form (the file keeps no port)");
        document.connection().setLinkSettings(0, *ip);
    } else {
        document.connection().setLinkSettings(static_cast<int>(port.value_or(CrigTenderDoc::kNewCommPort)),
                                              static_cast<std::uint32_t>(address.value_or(CrigTenderDoc::kNewAddress)));
    }
    const std::string& path = arguments.positional()[0];
    // A new document holds no values: replacing a file by it loses them all.
    if (!arguments.has("force") && ::access(path.c_str(), F_OK) == 0) {
        std::fprintf(stderr, "rigtender-cli: %s exists; give --force to replace it\n", path.c_str());
        return kExitFailure;
    }
    return document.SaveFile(path) ? kExitOk : kExitFailure;
}

const CommandRegistrar kReg({"new", runNew, "new OUT.ml [--tcp HOST | --com N [--address N]] [--force]"});

} // namespace
} // namespace rt::cli
