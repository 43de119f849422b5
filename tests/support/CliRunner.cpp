/*
 * Runs the command-line program as a child through posix_spawn, with no shell, and collects what
 * it printed and how it ended into a CliRun. Standard input comes from a temporary file holding
 * the given input, and standard output and error go to two more temporary files. These are read
 * back once the child has ended and then removed. runCli waits without a time limit and can run
 * the program in another folder. runCliWithin polls until a time limit and kills the child there,
 * and it can also edit the child's environment.
 */
#include "support/CliRunner.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestFiles.h"

// The process's own environment, which environmentWith copies entry pointers from.
extern char** environ;

namespace rt::test {

namespace {

#ifdef RT_CLI_PATH
constexpr const char* kCliPath = RT_CLI_PATH;
#else
// With no path, every run returns at once with exit code -1 and only an explanation in err.
constexpr const char* kCliPath = nullptr;
#endif

// With this value waitFor blocks in waitpid instead of polling the clock.
constexpr long kNoLimit = -1;
// A child killed at the limit reports an elapsedMs above limitMs, by up to about this interval
// plus the time taken to kill and reap it.
constexpr long kPollMs = 20;

long millisecondsSince(const std::chrono::steady_clock::time_point& start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// Exit status of the program, or -1 when it could not start, died of a signal
// or was killed at the limit.
int waitFor(pid_t pid, long limitMs, const std::chrono::steady_clock::time_point& start)
{
    int status = 0;
    for (;;) {
        // Under a limit, WNOHANG returns 0 while the child still runs, so the loop gets to check
        // the clock; without a limit the call blocks until the child ends.
        const pid_t done = ::waitpid(pid, &status, limitMs == kNoLimit ? 0 : WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // An interrupted wait is retried; any other waitpid error gives -1.
        if (done < 0 && errno != EINTR)
            return -1;
        // The comparison is strict: with limitMs 500, a poll at 500 ms waits again, and the poll
        // near 520 ms kills the child.
        if (done == 0 && millisecondsSince(start) > limitMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        if (done == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
}

// The program's environment with the "NAME=VALUE" entries added, which replace
// any of the same name; a bare "NAME" removes the variable.
std::vector<char*> environmentWith(std::vector<std::string>& added)
{
    // The name is everything before the first '=', or the whole entry when it has none, so
    // "PATH=/x" and a bare "PATH" both name PATH.
    auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    auto replaced = [&](std::string_view entry) {
        for (const std::string& mine : added) {
            if (nameOf(entry) == nameOf(mine))
                return true;
        }
        return false;
    };
    std::vector<char*> entries;
    // With HOME=/h and PATH=/p in the environment and added {"PATH=/q", "HOME"}, both inherited
    // entries are dropped here and only PATH=/q is appended below.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!replaced(*entry))
            entries.push_back(*entry);
    }
    for (std::string& entry : added) {
        // Bare names only remove a variable, so they are never passed on.
        if (entry.find('=') != std::string::npos)
            entries.push_back(entry.data());
    }
    entries.push_back(nullptr);
    return entries;
}

// Where the program runs and what it reads.
struct Surroundings {
    std::string input;
    std::string folder;
};

// Arguments and environment are taken by value because the path is inserted into the arguments,
// and argv and envp point into the data of these strings.
CliRun spawnAndWait(std::vector<std::string> words, long limitMs, std::vector<std::string> environment,
                    const Surroundings& surroundings = {})
{
    CliRun run;
    if (kCliPath == nullptr) {
        run.err = "rigtender-cli was not built\n";
        return run;
    }
    // The path is both argv[0] and the file posix_spawn runs, with no PATH search.
    words.insert(words.begin(), kCliPath);
    // The input file is written even when the input is empty, so standard input is always a file
    // that reaches end-of-file at once.
    const std::string inPath = tempPath("cli.in");
    writeText(inPath, surroundings.input);
    const std::string outPath = tempPath("cli.out");
    const std::string errPath = tempPath("cli.err");
    // These actions run in the child before exec; the chdir action is a glibc extension.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!surroundings.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, surroundings.folder.c_str());
    // Never a terminal: a command must not stop to ask a person at the test's console.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    // O_TRUNC keeps text already in the file from being read back as this run's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp = environmentWith(environment);
    // The clock starts before the spawn, so both the limit and elapsedMs include the start-up.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // When the spawn fails, exitCode keeps its default of -1.
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        run.exitCode = waitFor(pid, limitMs, start);
    run.elapsedMs = millisecondsSince(start);
    posix_spawn_file_actions_destroy(&actions);
    // The files are read only after the child has ended, so they hold all of its output.
    run.out = fileText(outPath);
    run.err = fileText(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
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
    // No environment changes are made and there is no time limit.
    return spawnAndWait(arguments, kNoLimit, {}, Surroundings{input, folder});
}

CliRun runCliWithin(const std::vector<std::string>& arguments, long limitMs,
                    const std::vector<std::string>& environment)
{
    // Default Surroundings apply here: empty input and the test's own working folder.
    return spawnAndWait(arguments, limitMs, environment);
}

} // namespace rt::test
