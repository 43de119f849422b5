// The program's version comes from the build, and rigtender-cli tells it and
// its usage as command-line tools conventionally do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/CliRunner.h"
#include "util/ProgramVersion.h"

namespace rt {
namespace {

TEST(ProgramVersion, ComesFromTheProjectVersion)
{
    EXPECT_STREQ(kProgramVersion, "0.09");
    EXPECT_EQ(kProgramRevision, 0.09);
    EXPECT_STREQ(kProgramVersionLine, "rigTender 0.09");
}

#ifdef RT_CLI_PATH
TEST(ProgramVersion, CliVersionAndHelp)
{
    for (const char* word : {"--version", "-V", "version"}) {
        const test::CliRun run = test::runCli({word});
        EXPECT_EQ(run.exitCode, 0) << word;
        EXPECT_EQ(run.out, "rigTender 0.09\n") << word;
        EXPECT_EQ(run.err, "") << word;
    }
    const test::CliRun help = test::runCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    const std::vector<std::string> lines = help.outLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "usage: rigtender-cli COMMAND [ARGUMENTS]");
    EXPECT_EQ(lines[1], "       rigtender-cli --help | --version");
    EXPECT_EQ(lines[2], "commands:");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  term [--tcp HOST[:PORT] | --serial DEVICE ...] [--log FILE] [--max-seconds N] "
                        "[--yes | --no] [--verbose] [MACRO]"),
              lines.end());
    // Without a command the usage goes to standard error, as a mistake.
    const test::CliRun none = test::runCli({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, help.out);
}
#endif

} // namespace
} // namespace rt
