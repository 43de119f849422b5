// rigtender-cli: the scriptable front end of rigTender.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cli/CliCommands.h"
#include "util/ProgramVersion.h"

namespace rt::cli {
namespace {

// A function-local static is constructed on first use, so registrars in other files find it ready
// whatever order static initializers run in.
std::vector<CliCommand>& registry()
{
    static std::vector<CliCommand> commands;
    return commands;
}

void printUsage(std::FILE* out)
{
    std::fprintf(out, "usage: rigtender-cli COMMAND [ARGUMENTS]\n       rigtender-cli --help | --version\ncommands:\n");
    // Commands are listed sorted by name, not in registration order.
    for (const CliCommand& command : registeredCommands())
        std::fprintf(out, "  %s\n", command.usage);
}

int printVersion()
{
    std::printf("%s\n", kProgramVersionLine);
    return kExitOk;
}

int runVersion(const CommandWords&, ConsolePlatform&)
{
    return printVersion();
}

bool isWord(const char* argument, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [argument](const char* word) { return std::strcmp(argument, word) == 0; });
}

const CommandRegistrar kVersion({"version", runVersion, "version"});

} // namespace

CommandRegistrar::CommandRegistrar(const CliCommand& command) { registry().push_back(command); }

std::vector<CliCommand> registeredCommands()
{
    // The registry is copied and the copy sorted, so the registry itself stays in registration
    // order.
    std::vector<CliCommand> commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    return commands;
}

bool reportFailure(const std::string& text)
{
    std::fprintf(stderr, "rigtender-cli: %s\n", text.c_str());
    return false;
}

int usageError(const std::string& text)
{
    reportFailure(text);
    return kExitUsage;
}

} // namespace rt::cli

int main(int argc, char** argv)
{
    using namespace rt::cli;
    // With no command, usage goes to stderr and the usage code is returned. With a help word,
    // usage goes to stdout and the exit is success.
    if (argc < 2 || isWord(argv[1], {"--help", "-h", "help"})) {
        printUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? kExitUsage : kExitOk;
    }
    if (isWord(argv[1], {"--version", "-V"}))
        return printVersion();
    // The first command whose name matches exactly is run, with the words after the command name.
    for (const CliCommand& command : registeredCommands()) {
        if (std::strcmp(command.name, argv[1]) != 0)
            continue;
        ConsolePlatform console;
        const CommandWords words(argv + 2, argv + argc);
        const int code = command.run(words, console);
        // Calls still queued on the console poster run before the exit code is returned.
        console.poster.drain();
        return code;
    }
    std::fprintf(stderr, "rigtender-cli: unknown command '%s'\n", argv[1]);
    printUsage(stderr);
    return kExitUsage;
}
