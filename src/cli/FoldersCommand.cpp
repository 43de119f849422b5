// "folders": the program-code entries of a new configuration document in chain
// order, one line each: folder, instance, position, directory mnemonic, code
// number and description.
#include <cstdio>
#include <string>

#include "catalog/Folders.h"
#include "cli/CliCommands.h"

namespace rt::cli {
namespace {

int runFolders(const CommandWords& words, ConsolePlatform&)
{
    if (!words.empty())
        return usageError("folders takes no arguments");
    for (const catalog::EntryPlace& entry : catalog::buildEntryChain()) {
        const std::string mnemonic = catalog::DirectoryMnemonic(entry.folder, entry.instance);
        const std::string description(entry.descriptor->description);
        std::printf("%d\t%d\t%d\t%s\t%03d\t%s\n", entry.folder, entry.instance, entry.position, mnemonic.c_str(),
                    entry.codeNumber, description.c_str());
    }
    return kExitOk;
}

const CommandRegistrar kReg({"folders", runFolders, "folders"});

} // namespace
} // namespace rt::cli
