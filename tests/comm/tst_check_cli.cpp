// rigtender-cli check against the real simulator.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/SimProcess.h"

extern char** environ;

namespace rt {
namespace {

using test::SimProcess;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

CliRun runCli(const std::vector<std::string>& arguments)
{
#ifdef RT_CLI_PATH
    const std::string base = ::testing::TempDir() + "check_cli_" + std::to_string(::getpid());
    const std::string outPath = base + ".out";
    const std::string errPath = base + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = {RT_CLI_PATH, "check"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    CliRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, RT_CLI_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
#else
    (void)arguments;
    ADD_FAILURE() << "rigtender-cli was not built";
    return {};
#endif
}

TEST(CheckCommand, TcpReachesProgramModeAtRevision009)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.error();
    const CliRun run = runCli({"--tcp", "127.0.0.1:" + std::to_string(sim.tcpPort())});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "online-state: 4\nrevision: 0.09\n");
    EXPECT_EQ(run.err, "");
}

TEST(CheckCommand, SerialPseudoTerminalWithMinicomputerFraming)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--protocol", "minicomputer", "--address", "7"}, test::kSimPty)) << sim.error();
    const CliRun run = runCli({"--serial", sim.ptyPath(), "--protocol", "1", "--address", "7", "--settings",
                               "9600,N,8,1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "online-state: 4\nrevision: 0.09\n");
}

TEST(CheckCommand, ReadOnlyOlderControllerAndSkippedTest)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--read-only", "--signature", "14427BCD"}, test::kSimPty)) << sim.error();
    CliRun run = runCli({"--serial", sim.ptyPath(), "--protocol", "0"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "online-state: 2\nrevision: 0.07\n");
    EXPECT_EQ(run.err, "The rackPilot.net online is an older revision (Rev 0.07). \n"
                       "Not all Rev 0.09 program codes may be supported.\n");
}

TEST(CheckCommand, FailuresAndUsage)
{
    CliRun run = runCli({"--serial", "/nonexistent/rigtender-tty"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "online-state: 0\nrevision: unknown\n");

    run = runCli({"--serial", "/dev/null", "--address", "100"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "online-state: 0\nrevision: unknown\n");
    EXPECT_EQ(run.err, "Communications Error: The rackPilot address 100 cannot be used on a serial line.\n"
                       "Serial unit addresses run from 0 to 99.\n");

    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {},
             {"--tcp", "127.0.0.1", "--serial", "/dev/null"},
             {"--tcp", "localhost"},
             {"--tcp", "127.0.0.1:0"},
             {"--tcp", "127.0.0.1:99999"},
             {"--tcp", "127.0.0.1", "--address", "3"},
             {"--serial", "/dev/null", "--protocol", "2"},
             {"--serial", "/dev/null", "--address", "256"},
             {"--serial", "/dev/null", "--settings", "fast"},
             {"--serial", "/dev/null", "extra"},
             {"--bogus"},
         }) {
        run = runCli(words);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(words);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("rigtender-cli: ", 0), 0u) << run.err;
    }
}

} // namespace
} // namespace rt
