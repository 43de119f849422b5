// rigtender-cli ftp, firmware and update-check end to end: loopback FTP servers and the
// simulator.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "TransferTestSupport.h"
#include "support/CliRunner.h"
#include "support/SimProcess.h"
#include "support/SmallDisk.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

#ifdef RT_CLI_PATH
// RT_CLI_PATH comes from the build. Without it the path does not exist, so each run fails rather
// than starting some other program.
constexpr const char* kCli = RT_CLI_PATH;
#else
constexpr const char* kCli = "/nonexistent/rigtender-cli";
#endif

// Runs the command-line program with `words` and returns its exit code, stdout and stderr.
ProgramRun cli(const Strings& words)
{
    return runProgram(kCli, words);
}

std::string port(unsigned short number)
{
    return std::to_string(number);
}

TEST(FtpCommand, PutThenGetMovesTheFileBothWays)
{
    TempFolder root;
    TempFolder local;
    // The remote folder must exist before the upload into CONFIG/.
    fs::create_directory(root.path() / "CONFIG");
    FtpTestServer server(root.path());
    ASSERT_TRUE(server.isRunning());
    const std::string data = writePatternFile(local.file("EQUATION.CFG"), 1300);

    ProgramRun run = cli({"ftp", "put", "--tcp", "127.0.0.1", "--access-code", "4711", "--ftp-port",
                          port(server.port()), local.file("EQUATION.CFG"), "CONFIG/EQUATION.CFG"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Stdout is compared exactly: four status lines, then the result naming only the file's base
    // name.
    EXPECT_EQ(run.out, "Initializing\nConnecting\nUploading\nFinished\n\"EQUATION.CFG\" successfully uploaded.\n");
    EXPECT_EQ(fileText(root.file("CONFIG/EQUATION.CFG")), data);

    // HOST:PORT is accepted for --tcp, but the transfer still reaches the server given by
    // --ftp-port.
    run = cli({"ftp", "get", "--tcp", "127.0.0.1:7734", "--access-code", "4711", "--ftp-port", port(server.port()),
               "CONFIG/EQUATION.CFG", local.file("back.cfg")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "Initializing\nConnecting\nDownloading\nFinished\n\"EQUATION.CFG\" successfully downloaded.\n");
    EXPECT_EQ(fileText(local.file("back.cfg")), data);
}

// Job failures end with exit code 1; the usage errors in the loop below end with 2.
TEST(FtpCommand, FailuresEndWithExitOneAndTheJobsText)
{
    TempFolder root;
    TempFolder local;
    FtpTestServer server(root.path());
    ASSERT_TRUE(server.isRunning());

    // A wrong access code is not tried again.
    ProgramRun run = cli({"ftp", "get", "--tcp", "127.0.0.1", "--access-code", "1234", "--ftp-port",
                          port(server.port()), "CONFIG/LANGUAGE.CFG", local.file("x")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.rfind("Initializing\nConnecting\n", 0), 0u) << run.out;
    // A refused log-in ends the job with no "Retrying" line.
    EXPECT_EQ(run.out.find("Retrying"), std::string::npos);
    EXPECT_TRUE(server.waitForCount("LOGIN FAILED", 1));
    EXPECT_EQ(server.failedLogins(), 1);

    // A missing remote file.
    run = cli({"ftp", "get", "--tcp", "127.0.0.1", "--access-code", "4711", "--ftp-port", port(server.port()),
               "CONFIG/NONE.CFG", local.file("y")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("\n"), std::string::npos);
    EXPECT_EQ(run.out.find("successfully"), std::string::npos) << run.out;

    // A serial link has no FTP server behind it.
    run = cli({"ftp", "put", "--serial", "/dev/null", "--access-code", "4711", local.file("y"), "CONFIG/Y.CFG"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Cannot perform requested operation: Either an Ethernet or a SLIP connection is required for "
                       "this function\n");

    // A missing access code, an unknown subcommand, a missing local path, FTP port 0 and an
    // unresolvable host are each rejected as usage errors.
    for (const Strings& words : std::vector<Strings>{
             {"ftp", "get", "--tcp", "127.0.0.1", "CONFIG/A.CFG", "a"},
             {"ftp", "copy", "--tcp", "127.0.0.1", "--access-code", "1", "a", "b"},
             {"ftp", "get", "--tcp", "127.0.0.1", "--access-code", "1", "a"},
             {"ftp", "get", "--tcp", "127.0.0.1", "--access-code", "1", "--ftp-port", "0", "a", "b"},
             {"ftp", "get", "--tcp", "nowhere", "--access-code", "1", "a", "b"},
         }) {
        EXPECT_EQ(cli(words).exitCode, 2) << words[1];
    }
}

// Generous against a loaded machine, far below what a hang would take.
constexpr long kFtpLimitMs = 60000;

// Counts the direct entries of `folder` without descending into subfolders.
std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// However a download fails, the local file that was there stays as it was and
// nothing else is left beside it.
struct DownloadFailure {
    const char* name;
    // Options for the test server, such as cutAfter to drop the transfer partway.
    FtpTestServer::Options server;
    const char* remote;
    const char* accessCode;
    // When set, the local file lives on a SmallDisk that is filled before the download.
    bool fullDisk;
    const char* out; // LOCAL stands for the local path
};

class FailedDownload : public ::testing::TestWithParam<DownloadFailure> {};

TEST_P(FailedDownload, KeepsThePreviousLocalFile)
{
    const DownloadFailure& c = GetParam();
    TempFolder root;
    fs::create_directory(root.path() / "CONFIG");
    // A 200000-byte remote file, so cutAfter = 50000 ends the transfer well before its end.
    writePatternFile(root.file("CONFIG/EQUATION.CFG"), 200000);
    FtpTestServer server(root.path(), c.server);
    ASSERT_TRUE(server.isRunning());
    TempFolder scratch;
    SmallDisk disk;
    // Filling a disk needs the small disk to be mounted. Without root the case is skipped, not
    // failed.
    if (c.fullDisk && !disk.mounted())
        GTEST_SKIP() << "a small disk needs root";
    const fs::path folder = c.fullDisk ? fs::path(disk.path()) : scratch.path();
    const std::string local = (folder / "EQUATION.CFG").string();
    // The 700-byte earlier content the failed download must leave as it was.
    const std::string previous = writePatternFile(local, 700);
    if (c.fullDisk) {
        // Filled only after the previous file is written, so that file exists and the download has
        // no room.
        ASSERT_TRUE(disk.fill());
    }
    // Counted before the run, so any temporary file left over shows as an extra entry.
    const std::size_t before = entriesIn(folder);

    const CliRun run = runCliWithin({"ftp", "get", "--tcp", "127.0.0.1", "--access-code", c.accessCode, "--ftp-port",
                                     port(server.port()), c.remote, local},
                                    kFtpLimitMs);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    std::string out = c.out;
    // Replaces the first LOCAL with the full local path, for messages that name it.
    if (const auto at = out.find("LOCAL"); at != std::string::npos)
        out.replace(at, 5, local);
    EXPECT_EQ(run.out, out);
    EXPECT_TRUE(fileText(local) == previous) << "the previous file is untouched";
    EXPECT_EQ(entriesIn(folder), before) << "no temporary file stays behind";
}

INSTANTIATE_TEST_SUITE_P(
    FtpCommand, FailedDownload,
    ::testing::Values(DownloadFailure{"LoginRefused", {}, "CONFIG/EQUATION.CFG", "1234", false,
                                      "Initializing\nConnecting\nLogin denied\n"},
                      DownloadFailure{"NoSuchRemoteFile", {}, "CONFIG/NONE.CFG", "4711", false,
                                      "Initializing\nConnecting\nUnable to open remote file NONE.CFG\n"},
                      DownloadFailure{"ServerGoneMidTransfer", {.cutAfter = 50000}, "CONFIG/EQUATION.CFG", "4711",
                                      false, "Initializing\nConnecting\nDownloading\nInternet Exception Error 12111\n"},
                      DownloadFailure{"FullDisk", {}, "CONFIG/EQUATION.CFG", "4711", true,
                                      "Initializing\nConnecting\nDownloading\nFile Error 13 LOCAL\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every file below `folder` whose bytes contain `text`.
Strings filesContaining(const fs::path& folder, const std::string& text)
{
    Strings found;
    // Reads every regular file in full, so it suits the small test trees used here.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && fileText(entry.path().string()).find(text) != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

// An FTP server whose password is `code`, serving CONFIG/EQUATION.CFG.
struct CodeServer {
    explicit CodeServer(const std::string& code)
    {
        fs::create_directory(root.path() / "CONFIG");
        data = writePatternFile(root.file("CONFIG/EQUATION.CFG"), 3000);
        FtpTestServer::Options options;
        // The server's password is the access code, so only that code logs in.
        options.password = code;
        server = std::make_unique<FtpTestServer>(root.path(), options);
    }

    TempFolder root;
    std::string data;
    std::unique_ptr<FtpTestServer> server;
};

TEST(FtpCommand, AccessCodeFromAFileOrTheEnvironmentAndInNoFileWritten)
{
    // A distinctive text, so any argument, output or file holding it is found by a plain search.
    const std::string code = "Qx7-secret-4711";
    const CodeServer served(code);
    const FtpTestServer& server = *served.server;
    const std::string& data = served.data;
    ASSERT_TRUE(server.isRunning());
    TempFolder secrets;
    // Written with a trailing newline. Since the log-in succeeds, the program reads the code
    // without that newline.
    std::ofstream(secrets.file("code.txt")) << code << "\n";

    const struct {
        const char* name;
        Strings words;
        Strings environment;
    } cases[] = {{"file", {"--access-code-file", secrets.file("code.txt")}, {}},
                 {"environment", {}, {"RIGTENDER_ACCESS_CODE=" + code}}};
    for (const auto& c : cases) {
        // Everything the program may write goes below `home`.
        TempFolder home;
        fs::create_directory(home.path() / "tmp");
        // HOME, TMPDIR and the XDG folders all point into `home`, so filesContaining sees whatever
        // the program writes there.
        Strings environment = {"HOME=" + home.path().string(), "TMPDIR=" + home.file("tmp"),
                               "XDG_CONFIG_HOME=" + home.file("config"), "XDG_CACHE_HOME=" + home.file("cache")};
        environment.insert(environment.end(), c.environment.begin(), c.environment.end());
        Strings words = {"ftp", "get", "--tcp", "127.0.0.1", "--ftp-port", port(server.port()), "CONFIG/EQUATION.CFG",
                         home.file("EQUATION.CFG")};
        // Inserted after "ftp get", where the file case puts --access-code-file.
        words.insert(words.begin() + 2, c.words.begin(), c.words.end());

        const CliRun run = runCliWithin(words, kFtpLimitMs, environment);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.out << run.err;
        EXPECT_TRUE(fileText(home.file("EQUATION.CFG")) == data) << c.name;
        for (const std::string& word : words)
            EXPECT_EQ(word.find(code), std::string::npos) << "the process list never shows it";
        EXPECT_EQ(run.out.find(code) == std::string::npos && run.err.find(code) == std::string::npos, true);
        // No file below `home` contains the code, including temporary and configuration files.
        EXPECT_EQ(filesContaining(home.path(), code), Strings{}) << c.name;
    }

    // Neither given, and no terminal to ask at.
    const CliRun none = runCliWithin({"ftp", "get", "--tcp", "127.0.0.1", "--ftp-port", port(server.port()),
                                      "CONFIG/EQUATION.CFG", secrets.file("x")},
                                     kFtpLimitMs, {"RIGTENDER_ACCESS_CODE"});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, "rigtender-cli: give the access code with --access-code-file FILE, the environment variable "
                        "RIGTENDER_ACCESS_CODE or --access-code CODE\n");
    // An unreadable code file is a usage error, and the message names the path.
    const CliRun unreadable = runCliWithin({"ftp", "get", "--tcp", "127.0.0.1", "--access-code-file",
                                            secrets.file("none.txt"), "CONFIG/EQUATION.CFG", secrets.file("x")},
                                           kFtpLimitMs);
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_EQ(unreadable.err, "rigtender-cli: --access-code-file: cannot read " + secrets.file("none.txt") + "\n");
}

// Polls `done` every 20 ms for up to `limitMs`; whether it came true.
bool waitUntil(const std::function<bool()>& done, long limitMs)
{
    // Checks once more after the limit, so a condition that came true during the last sleep still
    // counts.
    for (long waited = 0; waited < limitMs; waited += 20) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

bool echoing(int terminal)
{
    termios settings{};
    // Also false when tcgetattr fails, for example on a closed descriptor.
    return ::tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

TEST(FtpCommand, AccessCodeTypedAtATerminalIsNotEchoed)
{
    const std::string code = "Typed-secret-9";
    const CodeServer served(code);
    const FtpTestServer& server = *served.server;
    const std::string& data = served.data;
    ASSERT_TRUE(server.isRunning());
    TempFolder local;

    // The controlling side of a new pseudo-terminal. O_NOCTTY keeps it from becoming the test
    // process's controlling terminal.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    // The other side's path, which the child opens as its standard input.
    const std::string typist = ::ptsname(terminal);
    ASSERT_TRUE(echoing(terminal)) << "a new terminal echoes";
    const std::string errPath = local.file("err.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The terminal is standard input, stdout is discarded and stderr goes to a file so the prompt
    // can be read back.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, typist.c_str(), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Strings words = {kCli, "ftp", "get", "--tcp", "127.0.0.1", "--ftp-port", port(server.port()),
                     "CONFIG/EQUATION.CFG", local.file("EQUATION.CFG")};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Copies the environment without RIGTENDER_ACCESS_CODE, so the program has to ask at the
    // terminal.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry).rfind("RIGTENDER_ACCESS_CODE=", 0) != 0)
            envp.push_back(*entry);
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be the full path in kCli.
    ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Typed only once echo is off: switching it off discards what came before.
    EXPECT_TRUE(waitUntil([&] { return !echoing(terminal); }, kFtpLimitMs));
    // The prompt goes to stderr with no newline after it.
    EXPECT_EQ(fileText(errPath), "Access code: ");
    const std::string typed = code + "\n";
    EXPECT_EQ(::write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    int status = -1;
    // WNOHANG lets each poll return at once until the child has exited.
    EXPECT_TRUE(waitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, kFtpLimitMs));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileText(errPath);
    EXPECT_TRUE(fileText(local.file("EQUATION.CFG")) == data);
    // The program restores echo after reading the code.
    EXPECT_TRUE(echoing(terminal)) << "echo is back on";
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    std::string shown;
    char chunk[256];
    // Reading this side gets everything the terminal displayed; with echo off, the typed code is
    // not among it.
    for (ssize_t got; (got = ::read(terminal, chunk, sizeof chunk)) > 0;)
        shown.append(chunk, static_cast<std::size_t>(got));
    EXPECT_EQ(shown.find(code), std::string::npos) << "the terminal never showed the code";
    ::close(terminal);
}

struct FirmwareCliRig {
    TempFolder softwareRoot;
    TempFolder controllerRoot;
    TempFolder work;
    std::unique_ptr<FtpTestServer> software;
    std::unique_ptr<FtpTestServer> controller;
    SimProcess sim;
    // A 3000-byte image whose signature differs from the one the simulator reports, so the
    // revision check lets the upgrade go on.
    std::string image = imageWithSignature(0xDB104AE8u, 3000);

    void start()
    {
        fs::create_directory(softwareRoot.path() / "rackPilot");
        std::ofstream(softwareRoot.path() / "rackPilot" / "PILOT.BIN", std::ios::binary) << image;
        // The information file comes first; without it the server's image is not fetched.
        std::ofstream(softwareRoot.path() / "rackPilot" / "APPINFO.DAT", std::ios::binary) << imageInfoOf(image);
        FtpTestServer::Options anonymous;
        anonymous.anonymous = true;
        software = std::make_unique<FtpTestServer>(softwareRoot.path(), anonymous);
        controller = std::make_unique<FtpTestServer>(controllerRoot.path());
        ASSERT_TRUE(software->isRunning() && controller->isRunning());
        ASSERT_TRUE(sim.start({"--signature", "FB17784D"})) << sim.error();
    }

    // Every address and port points at the rig's servers and simulator. answer, --yes or --no,
    // comes last.
    Strings words(const std::string& accessCode, const char* answer) const
    {
        return {"firmware", "--tcp", loopbackAddress(sim.tcpPort()), "--access-code", accessCode,
                "--server", loopbackAddress(software->port()), "--web-site", loopbackAddress(software->port()),
                "--server-password", "test@127.0.0.1", "--upgrade-address", loopbackAddress(controller->port()),
                "--upgrade-web-port", port(unusedLoopbackPort()), "--ftp-port", port(controller->port()), "--folder",
                work.path().string(), answer};
    }
};

TEST(FirmwareCommand, UpgradesWithYesAndStopsOtherwise)
{
    FirmwareCliRig rig;
    rig.start();

    // Declining ends with exit 1 before the software server is contacted.
    ProgramRun run = cli(rig.words("4711", "--no"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "outcome: declined\n");
    EXPECT_EQ(rig.software->connections(), 0);

    // A refused access code stops the run, and no image reaches the controller server.
    run = cli(rig.words("1234", "--yes"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "outcome: stopped\n");
    EXPECT_NE(run.err.find("Error connecting to rackPilot.net: Invalid access code... aborting operation\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(rig.controllerRoot.path() / "PILOT.BIN"));

    run = cli(rig.words("4711", "--yes"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "outcome: upgraded\n");
    EXPECT_NE(run.err.find("Firmware Upgraded Successfully: Transfer completed. The rackPilot will be factory "
                           "initialized. \n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fileText(rig.controllerRoot.file("PILOT.BIN")) == rig.image);
    EXPECT_TRUE(fileText(rig.work.file("PILOT.BIN")) == rig.image);
    // The information file on the controller matches the one the software server published.
    EXPECT_EQ(fileText(rig.controllerRoot.file("APPINFO.DAT")), fileText(rig.softwareRoot.file("rackPilot/APPINFO.DAT")));

    // Missing access code, a host with a space, a non-numeric port, a port above 65535, and both
    // --yes and --no are each usage errors.
    for (const Strings& words : std::vector<Strings>{
             {"firmware", "--tcp", "127.0.0.1", "--yes"},
             {"firmware", "--tcp", "127.0.0.1", "--access-code", "1", "--server", "a b"},
             {"firmware", "--tcp", "127.0.0.1", "--access-code", "1", "--upgrade-address", "127.0.0.1:x"},
             {"firmware", "--tcp", "127.0.0.1", "--access-code", "1", "--ftp-port", "70000"},
             {"firmware", "--tcp", "127.0.0.1", "--access-code", "1", "--yes", "--no"},
         }) {
        EXPECT_EQ(cli(words).exitCode, 2) << words.back();
    }
}

TEST(UpdateCheckCommand, ReportsTheServersRevision)
{
    constexpr const char* kLatest =
        "You are currently running the latest revision of rigTender for rackPilot.net.\n";
    struct Case {
        const char* revision;
        const char* answer;
        std::string out;
        std::string err;
    };
    const std::string installer = "http:\\\\127.0.0.1\\rigTender\\dist\\rigTender for rackPilot.net.msi";
    const std::string offer = "rigTender for rackPilot.net Upgrade Wizard: A newer revision of rigTender (revision "
                              "00.12) is now available. Upgrade now?\n";
    const Case cases[] = {
        {"0.09", "--yes", "", kLatest},
        {"0.0905", "--yes", "", kLatest},
        {"0.12", "--no", "", offer},
        {"0.12", "--yes", "open: " + installer + "\nquit\n", offer},
    };
    TempFolder root;
    fs::create_directory(root.path() / "rigTender");
    FtpTestServer::Options anonymous;
    anonymous.anonymous = true;
    FtpTestServer server(root.path(), anonymous);
    ASSERT_TRUE(server.isRunning());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.revision) + c.answer);
        // Rewritten for each case, so the one server answers each case with a new revision.
        std::ofstream(root.file("rigTender/REV.TXT"), std::ios::trunc) << c.revision;
        TempFolder work;
        const ProgramRun run = cli({"update-check", "--server", loopbackAddress(server.port()), "--folder",
                                    work.path().string(), c.answer});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
    TempFolder work;
    // An unreachable server ends with exit 1 and its own message.
    const ProgramRun down =
        cli({"update-check", "--server", loopbackAddress(unusedLoopbackPort()), "--folder", work.path().string()});
    EXPECT_EQ(down.exitCode, 1);
    EXPECT_EQ(down.err, "rackPilot.net Upgrade Wizard: Unable to open FTP connection to server via Internet\n");
}

} // namespace
