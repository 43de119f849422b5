// rigtender-cli cards: a card database to and from a UTF-8 CSV table, for the
// exchange with badge systems. Every imported row passes the record dialog's
// checks; a refused row keeps the whole import out unless --skip-bad.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardCsv.h"
#include "util/AtomicFile.h"

namespace rt::cli {
namespace {

using carddb::CDatabase;
using carddb::CardCsv;

// The same usage text is printed on a malformed command line and handed to the registrar. runCards
// accepts --hid only with export and --skip-bad only with import.
constexpr const char* kUsage =
    "cards export FILE.DDM OUT.csv [--hid] | cards import FILE.DDM IN.csv [--skip-bad]";

// The text is handed to writeFileAtomically byte for byte, so OUT.csv holds exactly what
// exportText produced. A failed write reports the writer's reason and returns false.
bool writeText(const std::string& path, const std::string& text)
{
    std::string reason;
    if (!writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &reason))
        return reportFailure("cannot write " + path + ": " + reason);
    return true;
}

// The whole table is built in memory before anything is written. An export error therefore stops
// before OUT.csv is touched.
bool exportCsv(const CDatabase& database, const std::string& csvPath, bool hid)
{
    std::string csv;
    std::string error;
    if (!CardCsv::exportText(database, hid, csv, error))
        return reportFailure(error);
    return writeText(csvPath, csv);
}

// A parse error in the file (imported.error) stops the import at once. Otherwise every refused row
// is printed before deciding, so the user sees all bad rows even when nothing is imported.
bool importCsv(CDatabase& database, const std::string& ddmPath, const std::string& csvPath, bool skipBad)
{
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!readWholeFile(csvPath, bytes, &reason))
        return reportFailure("cannot read " + csvPath + ": " + reason);
    carddb::CardCsvImport imported = CardCsv::importText(std::string(bytes.begin(), bytes.end()));
    if (!imported.error.empty())
        return reportFailure(csvPath + ": " + imported.error);
    // reportFailure returns false, but the result is dropped here: each refusal is only printed,
    // and the decision comes below.
    for (const std::string& refusal : imported.refusals)
        reportFailure(csvPath + " " + refusal);
    // Example: 10 rows with 2 refused and no --skip-bad insert nothing and leave the DDM unsaved.
    // With --skip-bad the other 8 are inserted and saved.
    if (!imported.refusals.empty() && !skipBad)
        return reportFailure("nothing imported: " + std::to_string(imported.refusals.size())
                             + " rows refused (give --skip-bad to import the others)");
    // The records are moved into the database. imported.records keeps its size, so the count
    // printed below is still right.
    for (std::string& record : imported.records)
        database.insert(std::move(record));
    // The database is saved to the same DDM path it came from, or is created there when
    // openDatabase found no file.
    if (!database.save(ddmPath, reason))
        return reportFailure("cannot save " + ddmPath + ": " + reason);
    std::printf("%zu cards imported into %s\n", imported.records.size(), ddmPath.c_str());
    return true;
}

// The database in the file; a file that is not there yet gives an empty one to import into.
bool openDatabase(const std::string& path, bool mayBeNew, CDatabase& database)
{
    // Only an import passes mayBeNew. An export of a missing DDM goes to load, which fails and
    // reports.
    if (mayBeNew && !std::filesystem::exists(path))
        return true;
    std::string message;
    if (!database.load(path, message))
        return reportFailure(path + ": " + message);
    return true;
}

int runCards(const CommandWords& words, ConsolePlatform&)
{
    CliArguments arguments;
    // There are no value options, and both flags are accepted for either verb; the check below
    // refuses the wrong pairing.
    if (!arguments.parse(words, {}, {"hid", "skip-bad"}))
        return usageError(arguments.error());
    const std::vector<std::string>& positional = arguments.positional();
    // Exactly three words are needed: the verb, the DDM path and the CSV path.
    if (positional.size() != 3 || (positional[0] != "export" && positional[0] != "import")
        || (positional[0] == "export" && arguments.has("skip-bad"))
        || (positional[0] == "import" && arguments.has("hid")))
        return usageError(std::string("usage: ") + kUsage);
    const bool importing = positional[0] == "import";
    CDatabase database;
    if (!openDatabase(positional[1], importing, database))
        return kExitFailure;
    const bool done = importing ? importCsv(database, positional[1], positional[2], arguments.has("skip-bad"))
                                : exportCsv(database, positional[2], arguments.has("hid"));
    return done ? kExitOk : kExitFailure;
}

// The command registers itself during static initialisation, before main() looks commands up.
const CommandRegistrar kReg({"cards", runCards, kUsage});

} // namespace
} // namespace rt::cli
