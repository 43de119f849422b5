#pragma once
// The commands of rigtender-cli. Each takes the words after its name and returns
// the exit code: 0 success, 1 a reported failure, 2 a usage error.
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

// Prints "rigtender-cli: " and the text to standard error; returns kExitUsage.
int usageError(const std::string& text);

int runVersion(const CommandWords& words, ConsolePlatform& console);

} // namespace rt::cli
