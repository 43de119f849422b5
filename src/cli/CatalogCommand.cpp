// "catalog": every descriptor of every type table in key order, one line each:
// key (element 0), description, type, width.precision, low, high, option slot
// (-1 when none), instance count, instance stride, and 1 when the code has a
// security-level place.
#include <cstdio>
#include <string>

#include "catalog/Catalogue.h"
#include "cli/CliCommands.h"

namespace rt::cli {
namespace {

void printDescriptor(const catalog::CodeDescriptor& descriptor)
{
    const std::string description(descriptor.description);
    std::printf("0x%08X\t%s\t%u\t%u.%u\t%.9g\t%.9g\t%d\t%u\t%u\t%d\n", catalog::CatalogueKey(descriptor, 0),
                description.c_str(), unsigned{descriptor.type}, unsigned{descriptor.width},
                unsigned{descriptor.precision}, double{descriptor.low}, double{descriptor.high},
                int{descriptor.optionText}, unsigned{descriptor.instanceCount},
                unsigned{descriptor.instanceStride}, descriptor.securityLevel.exists() ? 1 : 0);
}

int runCatalog(const CommandWords& words, ConsolePlatform&)
{
    if (!words.empty())
        return usageError("catalog takes no arguments");
    for (unsigned type = 0; type < catalog::kTypeCount; ++type) {
        for (unsigned group = 0; group < catalog::kGroupCount; ++group) {
            for (const catalog::CodeDescriptor& descriptor : catalog::groupEntries(type, group))
                printDescriptor(descriptor);
        }
    }
    return kExitOk;
}

const CommandRegistrar kReg({"catalog", runCatalog, "catalog"});

} // namespace
} // namespace rt::cli
