/*
 * Helpers shared by the document commands that turn options into a loaded CrigTenderDoc with its
 * link, an Abort/Retry/Ignore answer, a named code entry or a transfer scope. Callers parse the
 * words, then call parseOptionalLink and parseOnError, then open the document. parseTransferScope
 * comes after loading because it selects a folder on the document.
 */
#include "cli/DocumentOptions.h"

#include <cstdio>

#include "catalog/Folders.h"

namespace rt::cli {

std::vector<std::string> withLongOutputOption(const std::vector<std::string>& words)
{
    std::vector<std::string> result;
    result.reserve(words.size());
    for (const std::string& word : words)
        result.push_back(word == "-o" ? std::string("--output") : word);
    return result;
}

bool hasLinkOptions(const CliArguments& arguments)
{
    // Any one of these five names counts, so --address alone still sends the arguments to
    // parseLinkOptions, which decides whether they are enough.
    for (const char* name : {"tcp", "serial", "settings", "protocol", "address"}) {
        if (arguments.has(name))
            return true;
    }
    return false;
}

bool parseOptionalLink(CliArguments& arguments, std::optional<LinkOptions>& link, std::string& error)
{
    link.reset();
    if (!hasLinkOptions(arguments))
        return true;
    LinkOptions options;
    if (!parseLinkOptions(arguments, options, error))
        return false;
    link = options;
    return true;
}

bool openDocumentForCommand(const std::string& path, const std::optional<LinkOptions>& link,
                            ConsolePlatform& console, CrigTenderDoc& document)
{
    // The file is loaded first, so the command's link settings overwrite the ones the file brought
    // in.
    if (!document.LoadFile(path))
        return false;
    if (link) {
        applyLinkOptions(*link, console.profile, document.connection());
        document.connection().DestroyProtocol();
    }
    return true;
}

bool parseOnError(const CliArguments& arguments, ConsolePrompt& prompt, std::string& error)
{
    // A script expects a failure to end the run, not to be stepped over.
    const std::string word = arguments.value("on-error").value_or("abort");
    if (word == "abort")
        prompt.abortRetryIgnore = Answer::Abort;
    else if (word == "retry")
        prompt.abortRetryIgnore = Answer::Retry;
    else if (word == "ignore")
        prompt.abortRetryIgnore = Answer::Ignore;
    else {
        error = "--on-error takes abort, retry or ignore";
        return false;
    }
    return true;
}

Answer RetryLimitedPrompt::message(const std::string& text, const std::string& caption, unsigned style)
{
    const Answer answer = m_console.message(text, caption, style);
    // Only Retry answers are counted. Other answers pass through unchanged and do not reset the
    // count.
    if (answer != Answer::Retry)
        return answer;
    // Example: the first three Retry answers pass. The fourth prints the message and becomes
    // Abort, and so does every later one, since the count only rises.
    if (++m_retries <= kRetryLimit)
        return answer;
    std::fprintf(stderr, "rigtender-cli: giving up after %d retries\n", kRetryLimit);
    return Answer::Abort;
}

Platform platformWithPrompt(ConsolePlatform& console, Prompt& prompt)
{
    return Platform{prompt,          console.progress, console.files, console.profile, console.shell,
                    console.status, console.clock,    console.pump,  console.poster};
}

CodeEntry* findNamedEntry(CrigTenderDoc& document, const std::string& mnemonic, const std::string& code,
                          std::string& error)
{
    CliArguments number;
    std::optional<long> codeNumber;
    // The code text goes through a throwaway CliArguments, so it gets the same strict number check
    // as options: "12" passes, while "12a", an empty string or "1000" fail.
    if (!number.parse({"--code", code}, {"code"}, {}) || !number.intValue("code", 0, 999, codeNumber) || !codeNumber) {
        error = "the program code is a number from 0 to 999";
        return nullptr;
    }
    CodeEntry* entry = document.findEntry(mnemonic, static_cast<int>(*codeNumber));
    if (entry == nullptr)
        error = "there is no program code " + mnemonic + " " + code;
    return entry;
}

bool parseTransferScope(CliArguments& arguments, CrigTenderDoc& document, TransferScope& scope, std::string& error)
{
    std::optional<long> folder;
    if (!arguments.intValue("folder", 0, catalog::kFolderCount - 1, folder)) {
        error = arguments.error();
        return false;
    }
    // This fails when both or neither are given. Example: "--folder 3 --all" fails, and "--folder
    // 3" alone selects folder 3 with the SelectedFolder scope.
    if (folder.has_value() == arguments.has("all")) {
        error = "give exactly one of --folder N (0 to 25) and --all";
        return false;
    }
    scope = folder ? TransferScope::SelectedFolder : TransferScope::All;
    if (folder)
        document.setSelectedFolder(static_cast<int>(*folder));
    return true;
}

} // namespace rt::cli
