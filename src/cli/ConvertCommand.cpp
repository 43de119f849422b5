// rigtender-cli convert: a side-document file to the controller's image or back, in
// the direction the file names tell, exactly as sending writes and reading takes it.
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/SideDocKinds.h"
#include "sidedocs/common/SideDocConvert.h"

namespace rt::cli {
namespace {

int runConvert(const CommandWords& words, ConsolePlatform& console)
{
    CliArguments arguments;
    if (!arguments.parse(words, {"kind"}, {}))
        return usageError(arguments.error());
    if (arguments.positional().size() != 2)
        return usageError("convert takes IN OUT");
    const std::string& in = arguments.positional()[0];
    const std::string& out = arguments.positional()[1];
    std::string error;
    const auto plan = SideDocConvert::plan(sideDocKinds(), in, out, arguments.value("kind").value_or(""), error);
    if (!plan)
        return usageError("convert: " + error);
    return SideDocConvert::run(*plan, in, out, console.platform()) ? kExitOk : kExitFailure;
}

const CommandRegistrar kReg({"convert", runConvert, "convert IN OUT [--kind KIND] (KIND: the image's side document: report, equations, translation, database)"});

} // namespace
} // namespace rt::cli
