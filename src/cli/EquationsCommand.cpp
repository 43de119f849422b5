// "equations check FILE.EQM": each line of an equation set with the result of
// parsing it again as the edit dialog would ("N<TAB>TEXT<TAB>Error n - MESSAGE");
// the exit code is 1 when any line does not parse.
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/TextSlots.h"
#include "cli/CliCommands.h"
#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/equations/EqmFile.h"
#include "sidedocs/equations/EquationParser.h"
#include "sidedocs/equations/EquationText.h"
#include "util/AtomicFile.h"

namespace rt::cli {
namespace {

using namespace rt::equations;

bool loadSet(const std::string& path, CEquationDoc& document)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readWholeFile(path, bytes, &error)) {
        std::fprintf(stderr, "rigtender-cli: cannot read %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    if (!EqmFile::load(bytes, document, path, error)) {
        std::fprintf(stderr, "rigtender-cli: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// A line is checked against the others, as the dialog checks the line it edits.
LineCheck checkLine(const CEquationDoc& document, std::size_t index)
{
    std::vector<CEquation> others = document.lines();
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(index));
    const CEquation& line = document.line(index);
    const std::string expression = line.isComment() ? line.text : EquationText::expression(line);
    return EquationParser::check(line, expression, others);
}

int runCheck(const std::string& path)
{
    catalog::prepareTextSlots();
    CEquationDoc document;
    if (!loadSet(path, document))
        return kExitFailure;
    bool allParse = true;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const LineCheck check = checkLine(document, i);
        allParse = allParse && check.result == kParseOk;
        std::printf("%zu\t%s\t%s\n", i + 1, document.line(i).text.c_str(), check.message.c_str());
    }
    return allParse ? kExitOk : kExitFailure;
}

int runEquations(const CommandWords& words, ConsolePlatform&)
{
    if (words.size() != 2 || words[0] != "check")
        return usageError("usage: equations check FILE.EQM");
    return runCheck(words[1]);
}

const CommandRegistrar kReg({"equations", runEquations, "equations check FILE.EQM"});

} // namespace
} // namespace rt::cli
