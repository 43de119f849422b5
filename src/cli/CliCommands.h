#pragma once
// The commands of rigtender-cli. Each command lives in a file of its own and
// registers itself with a static CommandRegistrar; main() looks them up by name.
// A command takes the words after its name and returns the exit code.
#include <string>
#include <vector>

#include "cli/ConsolePlatform.h"

namespace rt::cli {

using CommandWords = std::vector<std::string>;

struct CliCommand {
    const char* name;
    int (*run)(const CommandWords& words, ConsolePlatform& console);
    const char* usage;
};

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Prints "rigtender-cli: " and the text to standard error; returns false.
bool reportFailure(const std::string& text);
// The same for a command line that cannot be carried out; returns kExitUsage.
int usageError(const std::string& text);

// All registered commands, sorted by name.
std::vector<CliCommand> registeredCommands();

class CommandRegistrar {
public:
    explicit CommandRegistrar(const CliCommand& command);
};

} // namespace rt::cli
