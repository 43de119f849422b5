#pragma once
// Opening a ".ml" file for a command. A link given on the command line (the
// shared link options) replaces the file's link for that run; a TCP port other
// than the default reaches the connection too, though a saved file cannot keep it.
//   -o FILE is accepted as a short form of --output FILE.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/CliArguments.h"
#include "cli/ConsolePlatform.h"
#include "cli/LinkOptions.h"
#include "config/CrigTenderDoc.h"

namespace rt::cli {

// The words with "-o" turned into "--output".
std::vector<std::string> withLongOutputOption(const std::vector<std::string>& words);

// Whether any of the shared link options was given.
bool hasLinkOptions(const CliArguments& arguments);

// Reads the link options when any was given; `link` stays empty otherwise.
// False with `error` when they are malformed.
bool parseOptionalLink(CliArguments& arguments, std::optional<LinkOptions>& link, std::string& error);

// Loads the file into the document without contacting anything, then applies
// the link when one is given. False when the file could not be loaded (its
// message has been shown).
bool openDocumentForCommand(const std::string& path, const std::optional<LinkOptions>& link,
                            ConsolePlatform& console, CrigTenderDoc& document);

// --on-error abort|retry|ignore answers the Abort/Retry/Ignore question of a
// transfer (abort when not given). False with `error` for another word.
bool parseOnError(const CliArguments& arguments, ConsolePrompt& prompt, std::string& error);

// Answers as the console prompt does, except that a standing "retry" answer
// turns into Abort after kRetryLimit retries in one run: a controller that is
// gone would otherwise keep a script waiting for ever.
class RetryLimitedPrompt : public Prompt {
public:
    static constexpr int kRetryLimit = 3;

    explicit RetryLimitedPrompt(ConsolePrompt& console) : m_console(console) {}
    using Prompt::message;
    Answer message(const std::string& text, const std::string& caption, unsigned style) override;
    std::optional<std::string> askAccessCode() override { return m_console.askAccessCode(); }
    void beginWaitCursor() override { m_console.beginWaitCursor(); }
    void endWaitCursor() override { m_console.endWaitCursor(); }

private:
    ConsolePrompt& m_console;
    int m_retries = 0;
};

// The console's platform with `prompt` in place of the console prompt.
Platform platformWithPrompt(ConsolePlatform& console, Prompt& prompt);

// The entry a command names by directory mnemonic and code number text; nullptr
// with `error` set when there is none.
CodeEntry* findNamedEntry(CrigTenderDoc& document, const std::string& mnemonic, const std::string& code,
                          std::string& error);

// Parses a folder option: --folder N (0 to 25) or --all; false with `error`
// unless exactly one is given.
bool parseTransferScope(CliArguments& arguments, CrigTenderDoc& document, TransferScope& scope, std::string& error);

} // namespace rt::cli
