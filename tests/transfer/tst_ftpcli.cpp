// rigtender-cli ftp, firmware and update-check end to end: loopback FTP servers and the
// simulator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TransferTestSupport.h"
#include "support/SimProcess.h"

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::test;
using Strings = std::vector<std::string>;

namespace {

#ifdef RT_CLI_PATH
constexpr const char* kCli = RT_CLI_PATH;
#else
constexpr const char* kCli = "/nonexistent/rigtender-cli";
#endif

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
    fs::create_directory(root.path() / "CONFIG");
    FtpTestServer server(root.path());
    ASSERT_TRUE(server.isRunning());
    const std::string data = writePatternFile(local.file("EQUATION.CFG"), 1300);

    ProgramRun run = cli({"ftp", "put", "--tcp", "127.0.0.1", "--access-code", "4711", "--ftp-port",
                          port(server.port()), local.file("EQUATION.CFG"), "CONFIG/EQUATION.CFG"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Initializing\nConnecting\nUploading\nFinished\n\"EQUATION.CFG\" successfully uploaded.\n");
    EXPECT_EQ(fileText(root.file("CONFIG/EQUATION.CFG")), data);

    run = cli({"ftp", "get", "--tcp", "127.0.0.1:7734", "--access-code", "4711", "--ftp-port", port(server.port()),
               "CONFIG/EQUATION.CFG", local.file("back.cfg")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "Initializing\nConnecting\nDownloading\nFinished\n\"EQUATION.CFG\" successfully downloaded.\n");
    EXPECT_EQ(fileText(local.file("back.cfg")), data);
}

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

struct FirmwareCliRig {
    TempFolder softwareRoot;
    TempFolder controllerRoot;
    TempFolder work;
    std::unique_ptr<FtpTestServer> software;
    std::unique_ptr<FtpTestServer> controller;
    SimProcess sim;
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

    ProgramRun run = cli(rig.words("4711", "--no"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "outcome: declined\n");
    EXPECT_EQ(rig.software->connections(), 0);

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
    EXPECT_EQ(fileText(rig.controllerRoot.file("APPINFO.DAT")), fileText(rig.softwareRoot.file("rackPilot/APPINFO.DAT")));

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
        std::ofstream(root.file("rigTender/REV.TXT"), std::ios::trunc) << c.revision;
        TempFolder work;
        const ProgramRun run = cli({"update-check", "--server", loopbackAddress(server.port()), "--folder",
                                    work.path().string(), c.answer});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
    TempFolder work;
    const ProgramRun down =
        cli({"update-check", "--server", loopbackAddress(unusedLoopbackPort()), "--folder", work.path().string()});
    EXPECT_EQ(down.exitCode, 1);
    EXPECT_EQ(down.err, "rackPilot.net Upgrade Wizard: Unable to open FTP connection to server via Internet\n");
}

} // namespace
