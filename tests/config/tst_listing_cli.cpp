// The "list" and "log" commands of rigtender-cli, run as a program on real
// ".ml" files and against the real controller simulator.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "config/CrigTenderDoc.h"
#include "support/CliRunner.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"
#include "util/Format.h"
#include "support/Loopback.h"

namespace rt {
namespace {

using Lines = std::vector<std::string>;
using test::fileLines;
using test::tempPath;

// What a run of the program printed, in lines.
struct CliRun {
    int exitCode = -1;
    Lines out;  // standard output
    Lines err;  // standard error
};

// Turns the support runner's result into the local CliRun, with standard output and standard error
// split into lines.
CliRun runCli(const Lines& arguments)
{
    const test::CliRun run = test::runCli(arguments);
    return {run.exitCode, run.outLines(), run.errLines()};
}

// Uses the same 40- and 32-column layout as the listing's item lines, so CLI output can be
// compared with it.
std::string codeLine(const char* description, const char* value)
{
    return format("%-40.40s %-32.32s", description, value);
}

// A saved document with a few values and levels.
class ListCommand : public ::testing::Test {
protected:
    // The fake platform and document live only in SetUp; just the saved file at m_path reaches the
    // program. Codes 201 and 121 get level 3, and 202 gets level 2.
    void SetUp() override
    {
        test::FakePlatform fake;
        CrigTenderDoc document(fake.platform());
        document.NewDocument();
        set(document, 2, 201, "5", 3);
        set(document, 2, 202, "1", 2);
        set(document, 5, 121, "Bay 2", 3);
        ASSERT_TRUE(document.SaveFile(m_path));
    }

    void TearDown() override { std::remove(m_path.c_str()); }

    static void set(CrigTenderDoc& document, int folder, int code, const char* value, int level)
    {
        CodeEntry* entry = document.findEntry(folder, code);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(document.StoreEntryText(*entry, value));
        entry->known = 1;
        document.SetSecurityLevel(*entry, level);
    }

    // Puts "list" and the document path in front of the given options.
    CliRun list(Lines options)
    {
        options.insert(options.begin(), {"list", m_path});
        return runCli(options);
    }

    std::string m_path = tempPath("doc.ml");
};

TEST_F(ListCommand, OneFolderWithLevels)
{
    // The list command prints no title line, only the heading and then each item. With
    // --show-levels each item ends in four spaces and its level, or "N/A" for 203, which was never
    // set.
    const CliRun run = list({"--folder", "2", "--show-levels"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, (Lines{"Digital Inputs Directory", codeLine("201 Input 1 (DC)", "5 Remote Start") + "    3",
                              codeLine("202 Input 2 (DC)", "1 Security") + "    2",
                              codeLine("203 Input 3 (DC)", " ") + "    N/A"}));
    EXPECT_TRUE(run.err.empty());
}

TEST_F(ListCommand, EveryFolderWithoutTitleOrGaps)
{
    const CliRun run = list({});
    EXPECT_EQ(run.exitCode, 0);
    // The total is 24 headings plus the same item count as the whole printout, so no title or
    // blank lines are added between folders.
    ASSERT_EQ(run.out.size(), 24u + 268u - 10u + 120u);
    EXPECT_EQ(run.out[0], "Pulse Outputs Directory");
    EXPECT_EQ(run.out[1], codeLine("101 Pulse Output Function", " "));
    EXPECT_EQ(run.out.back(), codeLine("018 Add Injector 4 Rate", " "));
    for (const std::string& line : run.out)
        EXPECT_FALSE(line.empty());
}

TEST_F(ListCommand, SuppressBelowAndRecipeSelection)
{
    // At --suppress-below 2 only 201 (level 3) survives. 202 (level 2) is dropped, and 121 belongs
    // to folder 5, outside folder 0's folders 1 to 4. Headings of folders left empty are still
    // printed.
    const CliRun run = list({"--suppress-below", "2", "--folder", "0"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, (Lines{"Pulse Outputs Directory", "Digital Inputs Directory",
                              codeLine("201 Input 1 (DC)", "5 Remote Start"), "Digital Outputs Directory",
                              "Analog Inputs Directory"}));

    // The "=value" form is accepted too. Since no recipe code has a level, only the twelve recipe
    // headings remain.
    const CliRun recipes = list({"--folder", "13", "--suppress-below=1"});
    EXPECT_EQ(recipes.exitCode, 0);
    ASSERT_EQ(recipes.out.size(), 12u);
    EXPECT_EQ(recipes.out[0], "Recipe 1 Directory");
    EXPECT_EQ(recipes.out[11], "Recipe 12 Directory");
}

TEST_F(ListCommand, BadArguments)
{
    struct Case {
        Lines arguments;
        int exitCode;
    };
    // Usage errors exit with 2: a --suppress-below of 3, a folder of 26, and a missing path. A
    // path to a file that does not exist exits with 1. Every case writes only to standard error.
    const Case cases[] = {
        {{"list", m_path, "--suppress-below", "3"}, 2},
        {{"list", m_path, "--folder", "26"}, 2},
        {{"list"}, 2},
        {{"list", tempPath("missing.ml")}, 1},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        const std::string words = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << words;
        EXPECT_TRUE(run.out.empty()) << words;
        EXPECT_FALSE(run.err.empty()) << words;
    }
}

class LogCommand : public ::testing::Test {
protected:
    // Removes any output left by an earlier run before starting the simulator, so the file checks
    // see only this run's writing.
    bool start(const std::vector<std::string>& options)
    {
        std::remove(m_output.c_str());
        return m_sim.start(options);
    }

    void TearDown() override { std::remove(m_output.c_str()); }

    CliRun log(const std::string& kind)
    {
        return runCli({"log", kind, "--tcp", link(), "-o", m_output});
    }

    // The loopback address of the simulator's TCP port, passed as --tcp.
    std::string link() const { return rt::test::loopbackAddress(m_sim.tcpPort()); }

    test::SimProcess m_sim;
    std::string m_output = tempPath("log.txt");
};

TEST_F(LogCommand, EventLogToFile)
{
    ASSERT_TRUE(start({"--events", "2"})) << m_sim.error();
    // An event log goes to the -o file, newest entry first, with nothing on standard output.
    const CliRun run = log("event");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(fileLines(m_output),
              (Lines{"02/01/24 01:14 Event 2 Program Mode Exited", "02/01/24 00:37 Event 1 Program Mode Entered"}));
}

TEST_F(LogCommand, TransactionLogIsOpenedAfterwards)
{
    ASSERT_TRUE(start({"--transactions", "1", "--batches", "1"})) << m_sim.error();
    const CliRun run = log("transaction");
    EXPECT_EQ(run.exitCode, 0);
    // Only the transaction log reports the file it opens, as "open: " followed by the path.
    EXPECT_EQ(run.out, (Lines{"open: " + m_output}));
    EXPECT_EQ(fileLines(m_output), (Lines{"02/01/24 00:37 Trans 1 Batches 1 Gross 1500,Driver 101 Carrier 7",
                                          "Batch 1 Premium Gross 1500 Net 1497"}));
}

TEST_F(LogCommand, RejectedNewestNumberFails)
{
    // With the simulator's --reject option set, the command exits with 1 and the error text, and
    // no output file is created.
    ASSERT_TRUE(start({"--reject", "PS=5"})) << m_sim.error();
    const CliRun run = log("audit");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, (Lines{"Error in response - aborting"}));
    EXPECT_FALSE(std::ifstream(m_output).good());
}

TEST_F(LogCommand, BadArguments)
{
    ASSERT_TRUE(start({})) << m_sim.error();
    // An unknown log kind, a missing -o and a missing --tcp each exit with 2, and none of them
    // creates the output file.
    for (const Lines& arguments : {Lines{"log", "bogus", "--tcp", link(), "-o", m_output},
                                   Lines{"log", "event", "--tcp", link()}, Lines{"log", "event", "-o", m_output}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(run.err.empty()) << ::testing::PrintToString(arguments);
    }
    EXPECT_FALSE(std::ifstream(m_output).good());
}

} // namespace
} // namespace rt
