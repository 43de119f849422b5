// rigtender-cli ftp get|put: moves one file between this machine and the controller's
// FTP server with a transfer job, as the side documents do: user "rigTender", the access
// code as password, three attempts three seconds apart, 3000 ms time-outs. Prints the
// job's status words as they come and its result text at the end.
#include <cstdio>

#include "cli/AccessCode.h"
#include "cli/CliCommands.h"
#include "cli/LinkOptions.h"
#include "cli/WaitingPoster.h"
#include "comm/LinkAddress.h"
#include "transfer/TransferStarter.h"

namespace rt::cli {
namespace {

// Set as the expected size of every get. A put keeps whatever expectedSize jobDefaults gave it.
constexpr int kReadExpectedSize = 0xffff;

// Receives a job's callbacks. Status words are printed as they arrive, and a done callback records
// the result that runJob waits for.
class PrintingOwner : public TransferOwner {
public:
    void onTransferStatus(CTransferJob&, const std::string& word) override { std::printf("%s\n", word.c_str()); }
    void onDownloadDone(CDownloadThread& job) override { take(job); }
    // The upload's flag is ignored; success or failure is read from job.failed() in take.
    void onUploadDone(CUploadThread& job, bool) override { take(job); }

    // Set last in take, after message and failed are filled, and polled by runJob's wait loop.
    bool done = false;
    bool failed = false;
    std::string message;

private:
    void take(CTransferJob& job)
    {
        message = job.resultText();
        failed = job.failed();
        done = true;
    }
};

// Job is CUploadThread or CDownloadThread. The settings are copied in before start, the poster is
// pumped until a done callback sets owner.done, then finish runs. The exit code follows the
// recorded failure flag.
template <typename Job>
int runJob(Platform& platform, const FtpJobSettings& settings)
{
    WaitingPoster poster;
    PrintingOwner owner;
    Job job(poster, owner);
    job.settings() = settings;
    // If the job cannot start, the error goes to the platform prompt and the command fails without
    // waiting.
    if (!job.start()) {
        platform.prompt.message("Unable to create thread for transfer", "Error", kMsgOk | kMsgIconError);
        return kExitFailure;
    }
    // Returns once the predicate sees owner.done set by take.
    poster.runUntil([&owner] { return owner.done; });
    job.finish();
    std::printf("%s\n", owner.message.c_str());
    return owner.failed ? kExitFailure : kExitOk;
}

// Checks run in this order: argument parse, verb and paths, link options, --ftp-port, and the
// access code. Only after all of these is the link type examined.
int runFtp(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, withLinkOptions(withAccessCodeOptions({"ftp-port"})), {}))
        return usageError(arguments.error());
    const auto& positional = arguments.positional();
    // Accepts get REMOTE LOCAL or put LOCAL REMOTE, for example "get cfg.bin ./cfg.bin"; anything
    // else is a usage error.
    if (positional.size() != 3 || (positional[0] != "get" && positional[0] != "put"))
        return usageError("ftp takes get REMOTE LOCAL or put LOCAL REMOTE");
    LinkOptions link;
    std::string error;
    std::optional<long> ftpPort;
    if (!parseLinkOptions(arguments, link, error))
        return usageError(error);
    if (!arguments.intValue("ftp-port", 1, 65535, ftpPort))
        return usageError(arguments.error());
    const std::optional<std::string> accessCode = takeAccessCode(arguments, error);
    if (!accessCode)
        return usageError(error);
    Platform platform = console.platform();
    // parseLinkOptions accepts --serial, but FTP needs an IP address, so a serial link is refused
    // here. This comes after the access code has already been taken.
    if (!link.tcp) {
        platform.prompt.message("Either an Ethernet or a SLIP connection is required for this function",
                                "Cannot perform requested operation", kMsgOk | kMsgIconWarning);
        return kExitFailure;
    }

    // Exists only so TransferStarter can be built to supply job defaults; no job ever reports to
    // it.
    PrintingOwner unused;
    FtpJobSettings settings = TransferStarter(platform, unused, "FTP").jobDefaults();
    // Only the address comes from --tcp; its port is not used for FTP.
    settings.host = Ipv4Text(link.ipAddress);
    settings.password = *accessCode;
    // --ftp-port 2121 gives 2121; without the option the port from jobDefaults is kept.
    settings.port = static_cast<unsigned short>(ftpPort.value_or(settings.port));
    const bool get = positional[0] == "get";
    // For get, positional[1] is remote and positional[2] is local; put swaps them.
    settings.remotePath = get ? positional[1] : positional[2];
    settings.localPath = get ? positional[2] : positional[1];
    if (!get)
        return runJob<CUploadThread>(platform, settings);
    settings.expectedSize = kReadExpectedSize;
    return runJob<CDownloadThread>(platform, settings);
}

// Registers "ftp" with a usage text that lists the ways of giving the access code.
const CommandRegistrar kReg({"ftp", runFtp,
                             "ftp get --tcp HOST[:PORT] [ACCESS CODE] [--ftp-port N] REMOTE LOCAL | "
                             "ftp put --tcp HOST[:PORT] [ACCESS CODE] [--ftp-port N] LOCAL REMOTE; ACCESS CODE: "
                             "--access-code-file FILE, $RIGTENDER_ACCESS_CODE, a prompt, or --access-code CODE"});

} // namespace
} // namespace rt::cli
