// rigtender-cli translation: a translation's texts to and from a UTF-8 CSV
// table, so that translators can work in a spreadsheet. An import either sets
// every row it gives or leaves the file as it was.
#include <cstdio>
#include <string>

#include "cli/CliCommands.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/LgmFile.h"
#include "sidedocs/translation/TranslationCsv.h"
#include "util/AtomicFile.h"

namespace rt::cli {
namespace {

constexpr const char* kUsage = "translation export FILE.LGM OUT.csv | translation import FILE.LGM IN.csv";

bool exportCsv(const CTranslation& translation, const std::string& csvPath)
{
    const std::string csv = TranslationCsv::exportText(translation);
    std::string reason;
    if (!writeFileAtomically(csvPath, {reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()}, &reason))
        return reportFailure("cannot write " + csvPath + ": " + reason);
    return true;
}

bool importCsv(CTranslation& translation, const std::string& lgmPath, const std::string& csvPath, Prompt& prompt)
{
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!readWholeFile(csvPath, bytes, &reason))
        return reportFailure("cannot read " + csvPath + ": " + reason);
    std::string error;
    int rows = 0;
    if (!TranslationCsv::importText(std::string(bytes.begin(), bytes.end()), translation, error, &rows))
        return reportFailure(csvPath + ": " + error);
    // A file of an older revision keeps its original beside it, as the desktop does.
    if (translation.upgraded() && !LgmFile::backUpUpgraded(lgmPath, prompt))
        return false;
    if (!LgmFile::save(translation, lgmPath, &reason))
        return reportFailure("cannot save " + lgmPath + ": " + reason);
    std::printf("%d translations imported into %s\n", rows, lgmPath.c_str());
    return true;
}

int runTranslation(const CommandWords& words, ConsolePlatform& console)
{
    if (words.size() != 3 || (words[0] != "export" && words[0] != "import"))
        return usageError(std::string("usage: ") + kUsage);
    CTranslation translation;
    if (!LgmFile::open(words[1], translation, console.prompt))
        return kExitFailure;
    const bool done = words[0] == "export" ? exportCsv(translation, words[2])
                                           : importCsv(translation, words[1], words[2], console.prompt);
    return done ? kExitOk : kExitFailure;
}

const CommandRegistrar kReg({"translation", runTranslation, kUsage});

} // namespace
} // namespace rt::cli
