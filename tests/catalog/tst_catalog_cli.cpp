// The "catalog" and "folders" commands of rigtender-cli, run as a program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliRunner.h"

namespace {

using rt::test::runCli;

// Only a whole line counts; a line that merely contains the text does not.
bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& candidate : lines) {
        if (candidate == line)
            return true;
    }
    return false;
}

} // namespace

TEST(CatalogCommand, OneLinePerDescriptorInKeyOrder)
{
    // Prints one tab-separated line for each of the 624 descriptors. The columns are the hex key,
    // the description, type, width.precision, low, high, the option text number (-1 when there is
    // none), instance count, stride, and 1 when a security level exists.
    const rt::test::CliRun run = runCli({"catalog"});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = run.outLines();
    ASSERT_EQ(lines.size(), 624u);
    EXPECT_EQ(lines.front(), "0x00030000\t101 Date{O}\t0\t15.15\t0\t15\t-1\t1\t0\t1");
    EXPECT_EQ(lines.back(), "0x091E0000\tSet Digital Output Value\t9\t1.0\t0\t1\t-1\t9\t2\t0");
    const char* const expected[] = {
        "0x06010000\t201 Input 1 (DC)\t6\t2.2\t0\t16\t137\t1\t0\t1",
        "0x06060000\t611 Communications Alarm\t6\t3.0\t0\t255\t-1\t1\t0\t1",
        "0x061F0000\tUser Boolean Register\t6\t1.1\t0\t255\t-1\t50\t1\t0",
        "0x041F0000\tUser Float Register\t4\t8.1\t0\t0\t-1\t50\t4\t0",
        "0x07040300\t164 Level for Security Input\t7\t1.0\t0\t3\t-1\t1\t0\t0",
        "0x060D0000\t001 Recipe Used\t6\t1.1\t0\t1\t964\t12\t54\t1",
        "0x040B0300\t364 CORVEX Coefficient Kb\t4\t8.4\t-31.9999008\t31.9999008\t-1\t1\t0\t1",
        "0x060F0200\tBatch Status\t6\t1.0\t0\t2\t40\t1\t0\t0",
        "0x09180E00\tCM: Communications Alarm\t9\t1.0\t0\t1\t-1\t1\t0\t1",
    };
    for (const char* line : expected)
        EXPECT_TRUE(contains(lines, line)) << line;
    // substr(2, 8) takes the eight hex digits after "0x", and each key must exceed the one before
    // it.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LT(std::stoul(lines[i - 1].substr(2, 8), nullptr, 16), std::stoul(lines[i].substr(2, 8), nullptr, 16));
}

TEST(FoldersCommand, OneLinePerEntryInChainOrder)
{
    // 378 lines, as many as the entry chain holds. The columns are folder, instance, position,
    // mnemonic, code number padded to three digits, and name. The last line is recipe instance 11,
    // position 9, mnemonic "12".
    const rt::test::CliRun run = runCli({"folders"});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = run.outLines();
    ASSERT_EQ(lines.size(), 378u);
    EXPECT_EQ(lines.front(), "1\t0\t0\tCF\t101\t101 Pulse Output Function");
    EXPECT_EQ(lines.back(), "14\t11\t9\t12\t018\t018 Add Injector 4 Rate");
    const char* const expected[] = {
        "5\t0\t0\tSY\t101\t101 Date{O}",
        "5\t0\t28\tSY\t165\t165 Level for Diagnostics Dir.",
        "10\t0\t2\tSY\t611\t611 Communications Alarm",
        "14\t6\t1\t07\t002\t002 Recipe Name",
    };
    for (const char* line : expected)
        EXPECT_TRUE(contains(lines, line)) << line;
}

TEST(CatalogCommands, RefuseArguments)
{
    // An extra argument makes either command exit with 2.
    EXPECT_EQ(runCli({"catalog", "extra"}).exitCode, 2);
    EXPECT_EQ(runCli({"folders", "extra"}).exitCode, 2);
}
