#include "support/CliRunner.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestFiles.h"

extern char** environ;

namespace rt::test {

namespace {

#ifdef RT_CLI_PATH
constexpr const char* kCliPath = RT_CLI_PATH;
#else
constexpr const char* kCliPath = nullptr;
#endif

// Exit status of the program, or -1.
int spawnAndWait(std::vector<std::string> words, const std::string& folder, const std::string& inPath,
                 const std::string& outPath, const std::string& errPath)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int exitCode = -1;
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return exitCode;
}

} // namespace

std::vector<std::string> CliRun::outLines() const
{
    return textLines(out);
}

std::vector<std::string> CliRun::errLines() const
{
    return textLines(err);
}

CliRun runCli(const std::vector<std::string>& arguments, const std::string& input, const std::string& folder)
{
    CliRun run;
    if (kCliPath == nullptr) {
        run.err = "rigtender-cli was not built\n";
        return run;
    }
    const std::string inPath = tempPath("cli.in");
    writeText(inPath, input);
    const std::string outPath = tempPath("cli.out");
    const std::string errPath = tempPath("cli.err");
    std::vector<std::string> words{kCliPath};
    words.insert(words.end(), arguments.begin(), arguments.end());
    run.exitCode = spawnAndWait(std::move(words), folder, inPath, outPath, errPath);
    run.out = fileText(outPath);
    run.err = fileText(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

} // namespace rt::test
