// rigtender-cli send and fetch: a side-document file to the controller and back over
// the shared read and send flows, as the document windows run them.
#include <cstdio>

#include "cli/AccessCode.h"
#include "cli/CliCommands.h"
#include "cli/DocumentOptions.h"
#include "cli/LinkOptions.h"
#include "cli/SideDocKinds.h"
#include "cli/WaitingPoster.h"
#include "sidedocs/common/SideDocTransfer.h"

namespace rt::cli {
namespace {

// What send and fetch take from their command line.
struct TransferRequest {
    const SideDocKind* kind = nullptr;
    // Index into the chosen kind's targets, set together with kind by findSideDocTarget.
    std::size_t target = 0;
    ControllerLink link;
    // Empty keeps the transfer job's default port. When set, intValue has already held it to 1 to
    // 65535, so the later cast to unsigned short cannot truncate.
    std::optional<long> ftpPort;
    std::string file;
    std::string accessCode;
    LinkOptions linkOptions; // for what a kind asks of the controller before a send
};

// Returns kExitOk, or the usage exit code after printing why; the request is complete only on
// kExitOk. An "output" entry in `own` means the command takes one positional word and the file
// from -o. Without it, the command takes the word and then the file. For example, "send report
// r.txt" has two positionals and "fetch report -o r.txt" has one.
int parseRequest(const CommandWords& words, const char* command, const std::set<std::string>& own,
                 TransferRequest& request)
{
    CliArguments arguments;
    std::set<std::string> options = withLinkOptions(own);
    options = withAccessCodeOptions(options);
    options.insert("ftp-port");
    if (!arguments.parse(words, options, {}))
        return usageError(arguments.error());
    const auto& positional = arguments.positional();
    const std::size_t wanted = own.count("output") ? 1 : 2;
    // The word is looked up only when the positional count is right.
    if (positional.size() != wanted || !findSideDocTarget(positional[0], request.kind, request.target))
        return usageError(std::string(command) + " takes a file word (report, prove) and its arguments");
    LinkOptions link;
    std::string error;
    if (!parseLinkOptions(arguments, link, error))
        return usageError(error);
    if (!arguments.intValue("ftp-port", 1, 65535, request.ftpPort))
        return usageError(arguments.error());
    const std::optional<std::string> accessCode = takeAccessCode(arguments, error);
    if (!accessCode)
        return usageError(error);
    request.link = ControllerLink{link.tcp, link.ipAddress};
    request.linkOptions = link;
    request.accessCode = *accessCode;
    request.file = wanted == 2 ? positional[1] : arguments.value("output").value_or("");
    // A missing -o and an empty -o value both end here.
    if (request.file.empty())
        return usageError(std::string(command) + " needs -o FILE");
    return kExitOk;
}

// Runs one transfer of the flow and waits for its done notice.
class CommandTransfer {
public:
    // Members are built in declaration order, so m_poster exists before m_platform is given it,
    // and m_platform exists before m_transfer. Reordering the member declarations would pass
    // references to objects that are not yet constructed.
    CommandTransfer(ConsolePlatform& console, SideDocument& document, const TransferRequest& request)
        : m_platform{console.prompt, console.progress, console.files, console.profile, console.shell,
                     console.status, console.clock,    console.pump,  m_poster},
          m_transfer(m_platform, document), m_request(request)
    {
        if (request.ftpPort)
            m_transfer.starter().jobDefaults().port = static_cast<unsigned short>(*request.ftpPort);
        // Each callback only records its result. The lambdas capture this, so the object must
        // outlive any callback the transfer makes.
        m_transfer.onReadFinished = [this](bool converted) { m_outcome = converted; };
        m_transfer.onSendFinished = [this](bool succeeded) { m_outcome = succeeded; };
    }

    bool send() { return wait(m_transfer.send(link(), chooser())); }
    bool read() { return wait(m_transfer.read(link(), chooser())); }

private:
    SideDocTransfer::LinkSource link() const
    {
        // The link source always yields the command-line link, and the chooser ignores the targets
        // it is offered and returns the index picked from the file word. The flow therefore never
        // asks which link or file to use.
        return [link = m_request.link] { return std::optional<ControllerLink>(link); };
    }
    SideDocTransfer::TargetChooser chooser() const
    {
        return [target = m_request.target](std::span<const SideDocTarget>) { return std::optional(target); };
    }
    // A transfer that fails to start returns false at once. Otherwise calls posted by job threads
    // run on this thread until a finished callback fills m_outcome.
    bool wait(bool started)
    {
        if (!started)
            return false;
        m_poster.runUntil([this] { return m_outcome.has_value(); });
        return *m_outcome;
    }

    WaitingPoster m_poster;
    Platform m_platform;
    SideDocTransfer m_transfer;
    TransferRequest m_request;
    std::optional<bool> m_outcome;
};

int runSend(const CommandWords& words, ConsolePlatform& console)
{
    TransferRequest request;
    if (const int code = parseRequest(words, "send", {}, request); code != kExitOk)
        return code;
    // The access code is put on the prompt before the document is created, so it is already there
    // when the transfer runs.
    console.prompt.accessCode = request.accessCode;
    std::unique_ptr<SideDocument> document = request.kind->create();
    std::string message;
    if (!document->load(request.file, message)) {
        console.prompt.message(message, kMsgOk | kMsgIconWarning);
        return kExitFailure;
    }
    // A document with nothing to send is refused by the send itself, before any question to the controller.
    if (document->sendRefusal().empty() && request.link.tcpIp
        && !controllerAcceptsSend(*request.kind, request.linkOptions, console))
        return kExitFailure;
    return CommandTransfer(console, *document, request).send() ? kExitOk : kExitFailure;
}

int runFetch(const CommandWords& words, ConsolePlatform& console)
{
    TransferRequest request;
    if (const int code = parseRequest(withLongOutputOption(words), "fetch", {"output"}, request); code != kExitOk)
        return code;
    console.prompt.accessCode = request.accessCode;
    std::unique_ptr<SideDocument> document = request.kind->create();
    // The file is saved only after a successful read, so a failed fetch writes nothing to the
    // output path.
    if (!CommandTransfer(console, *document, request).read())
        return kExitFailure;
    std::string message;
    if (!document->save(request.file, message)) {
        console.prompt.message(message, kMsgOk | kMsgIconError);
        return kExitFailure;
    }
    return kExitOk;
}

// Constructing these objects during static initialization adds both commands to the registry.
const CommandRegistrar kSend({"send", runSend,
                              "send report|prove|equations|translation|database FILE --tcp HOST[:PORT] "
                              "[--access-code-file FILE | --access-code CODE] [--ftp-port N]"});
const CommandRegistrar kFetch({"fetch", runFetch,
                               "fetch report|prove|equations|translation|database --tcp HOST[:PORT] "
                               "[--access-code-file FILE | --access-code CODE] [--ftp-port N] -o FILE"});

} // namespace
} // namespace rt::cli
