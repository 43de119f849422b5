// "rigtender-cli equations check", run as a program on real ".EQM" files.
#include <gtest/gtest.h>

#include "EquationSets.h"
#include "catalog/TextSlots.h"
#include "sidedocs/equations/EqmFile.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"
#include "util/AtomicFile.h"

namespace rt::equations {
namespace {

using rt::test::runCli;
using test::buildSet;

class EquationsCliTest : public ::testing::Test {
protected:
    void SetUp() override { catalog::prepareTextSlots(); }

    // Stores the document in EQM form in a fresh file of the test's folder and returns its path
    // for the command line.
    std::string saved(const CEquationDoc& doc, const std::string& name)
    {
        const std::string path = m_folder.freshFile(name);
        EXPECT_TRUE(writeFileAtomically(path, EqmFile::store(doc)));
        return path;
    }

    rt::test::TempFolder m_folder;
};

TEST_F(EquationsCliTest, EveryLineWithItsParseResult)
{
    CEquationDoc doc = buildSet({{kComment, 1, "rack 7"}, {kTempBool, 2, "USERBOOL1 AND NOT USERBOOL2"},
                                 {kUserBool, 1, "5 IF TEMPBOOL2"}});
    // Output has one line per equation, with tab-separated fields: its 1-based number, its rebuilt
    // text and its parse message. The exit code is 0 when every line parses.
    const rt::test::CliRun good = runCli({"equations", "check", saved(doc, "good.EQM")});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(good.outLines(), (std::vector<std::string>{
                                   "1\t;  rack 7\tError 0 - PARSE OK",
                                   "2\tTEMPBOOL2 = USERBOOL1 AND NOT USERBOOL2\tError 0 - PARSE OK",
                                   "3\tUSERBOOL1 = 5 IF TEMPBOOL2\tError 0 - PARSE OK",
                               }));
    // Without its defining line the reference no longer parses; a register
    // number beyond its range neither.
    CEquation outOfRange = doc.line(2);
    outOfRange.registerNumber = 51;
    doc.remove(1);
    doc.paste(std::nullopt, outOfRange);
    const rt::test::CliRun bad = runCli({"equations", "check", saved(doc, "bad.EQM")});
    // Any failing line makes the exit code 1, while every line is still listed.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.outLines(), (std::vector<std::string>{
                                  "1\t;  rack 7\tError 0 - PARSE OK",
                                  "2\tUSERBOOL1 = 5 IF TEMPBOOL2\tError 9 - TEMP USED BEFORE DEFINITION",
                                  "3\tUSERBOOL51 = 5 IF TEMPBOOL2\tError 4 - INDEX OUT OF RANGE (Max range for USERBOOL is 50)",
                              }));
}

TEST_F(EquationsCliTest, UnreadableFilesAndUsage)
{
    const std::string notEqm = m_folder.freshFile("not.EQM");
    // Two hundred zero bytes are not a readable EQM file; the error goes to stderr after the
    // program name.
    ASSERT_TRUE(writeFileAtomically(notEqm, std::vector<std::uint8_t>(200, 0)));
    const rt::test::CliRun bad = runCli({"equations", "check", notEqm});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.errLines(), (std::vector<std::string>{"rigtender-cli: " + notEqm + ": Unexpected file format."}));
    // An unknown subcommand and a missing file argument both exit with 2, apart from the 1 for an
    // unreadable file.
    EXPECT_EQ(runCli({"equations", "list", notEqm}).exitCode, 2);
    EXPECT_EQ(runCli({"equations", "check"}).exitCode, 2);
}

} // namespace
} // namespace rt::equations
