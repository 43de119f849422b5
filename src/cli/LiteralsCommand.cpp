// "literals": the controller's display texts as the catalogue sees them, one
// "SLOT<TAB>TEXT" line per slot. Texts are printed as they are: the built-in
// ones hold neither tabs nor line breaks.
#include <cstdio>
#include <optional>
#include <string>

#include "catalog/TextSlots.h"
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"

namespace rt::cli {
namespace {

void printSlot(int slot)
{
    const std::string& text = catalog::slotText(slot);
    std::printf("%d\t", slot);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

int runLiterals(const CommandWords& words, ConsolePlatform&)
{
    CliArguments arguments;
    if (!arguments.parse(words, {"slot"}, {}))
        return usageError(arguments.error());
    if (!arguments.positional().empty())
        return usageError("literals takes no positional arguments");
    std::optional<long> only;
    if (!arguments.intValue("slot", 0, catalog::kTextSlotCount - 1, only))
        return usageError(arguments.error());
    if (!catalog::prepareTextSlots()) {
        std::fprintf(stderr, "rigtender-cli: the display literal table lacks its end marker\n");
        return kExitFailure;
    }
    if (only) {
        printSlot(static_cast<int>(*only));
        return kExitOk;
    }
    for (int slot = 0; slot < catalog::kTextSlotCount; ++slot)
        printSlot(slot);
    return kExitOk;
}

const CommandRegistrar kReg({"literals", runLiterals, "literals [--slot N]"});

} // namespace
} // namespace rt::cli
