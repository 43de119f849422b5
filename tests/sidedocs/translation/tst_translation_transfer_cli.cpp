// rigtender-cli convert, send and fetch with translations, run as the program
// itself against a real FTP server and the controller simulator on loopback.
#include <gtest/gtest.h>

#include <filesystem>

#include "TranslationTestData.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/LgmFile.h"
#include "sidedocs/translation/TranslationImage.h"
#include "support/CliRunner.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"
#include "transfer/TransferTestSupport.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::runCli;

// Serves both as the FTP password the test server demands and as the --access-code that words()
// hands the CLI, so the two always agree.
constexpr const char* kCode = "4711";
constexpr const char* kWrongRevision =
    "Translation read/dump requires rigTender and rackPilot.net be the same type/revision.";

// Fixed translation used throughout: a name, character set 2, one Cyrillic text in slot 28 and a
// short text in slot 1622, the highest slot any test here fills.
CTranslation sample()
{
    CTranslation translation;
    translation.setName("Sofia rack 7");
    translation.setCharSet(2);
    translation.setText(28, test::kCyrillic1251);
    translation.setText(1622, "last");
    return translation;
}

// Builds the controller image the way the library does, so it can be compared byte for byte with
// what the CLI writes; an image that fails to build yields an empty string.
std::string imageText(const CTranslation& translation)
{
    test::FakePlatform fake;
    const auto image = TranslationImage::build(translation, fake.progress);
    return image ? std::string(image->begin(), image->end()) : std::string();
}

class TranslationTransferCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The FTP root needs a CONFIG folder before a send can place LANGUAGE.CFG there, which is
        // the path remote() gives.
        fs::create_directory(root.path() / "CONFIG");
        lgm = local.file("Sofia.LGM");
        ASSERT_TRUE(LgmFile::save(sample(), lgm));
    }

    // Must run before words(), which reads the simulator's TCP port and the server's port; tests
    // that only convert never call it, so server stays null in them.
    void start(const std::vector<std::string>& simOptions = {})
    {
        server = std::make_unique<test::FtpTestServer>(root.path(), test::FtpTestServer::Options{.password = kCode});
        ASSERT_TRUE(server->isRunning());
        ASSERT_TRUE(sim.start(simOptions)) << sim.error();
    }

    // Appends the loopback simulator address, the access code and the FTP port to the given
    // command words.
    std::vector<std::string> words(std::vector<std::string> first)
    {
        first.insert(first.end(), {"--tcp", "127.0.0.1:" + std::to_string(sim.tcpPort()), "--access-code", kCode,
                                   "--ftp-port", std::to_string(server->port())});
        return first;
    }

    std::string remote() const { return (root.path() / "CONFIG" / "LANGUAGE.CFG").string(); }

    test::TempFolder root;
    test::TempFolder local;
    std::string lgm;
    std::unique_ptr<test::FtpTestServer> server;
    test::SimProcess sim;
};

TEST_F(TranslationTransferCli, ConvertMakesTheImageAndReadsItBack)
{
    // The LGM-to-image direction is given no --kind, while the reverse direction below names
    // --kind translation.
    const CliRun toImage = runCli({"convert", lgm, local.file("LANGUAGE.CFG")});
    ASSERT_EQ(toImage.exitCode, 0) << toImage.err;
    EXPECT_EQ(test::fileText(local.file("LANGUAGE.CFG")), imageText(sample()));

    const CliRun back = runCli({"convert", local.file("LANGUAGE.CFG"), local.file("back.lgm"), "--kind", "translation"});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    test::FakePlatform fake;
    CTranslation read;
    ASSERT_TRUE(LgmFile::open(local.file("back.lgm"), read, fake.prompt));
    EXPECT_EQ(read.texts(), sample().texts());
    EXPECT_EQ(read.name(), "Sofia rack 7");
    EXPECT_EQ(read.charSet(), 2);

    // Keeping only the first 1,200 bytes of a valid image gives a truncated file that the reader
    // must reject.
    test::writeText(local.file("cut.CFG"), imageText(sample()).substr(0, 1200));
    const CliRun cut = runCli({"convert", local.file("cut.CFG"), local.file("cut.lgm"), "--kind", "translation"});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_EQ(cut.err, "Error processing returned translation... data appears corrupt (1)\n");
    // A failed conversion leaves no partial output file behind.
    EXPECT_FALSE(fs::exists(local.file("cut.lgm")));
}

TEST_F(TranslationTransferCli, AnImageWithTexts65000BytesLongIsTakenAndALongerOneRefused)
{
    // 1622 texts of 39 bytes and one of 119: with their zero bytes exactly 65,000 bytes.
    CTranslation full;
    // Slots 0 to 1621 each take 40 bytes with the zero byte, 64,880 in all, and slot 1622 adds
    // 120.
    for (int slot = 0; slot < 1622; ++slot)
        full.setText(slot, std::string(39, 'f'));
    full.setText(1622, std::string(119, 'l'));
    const std::string image = imageText(full);
    // The image is 37 bytes longer than its 65,000 text bytes, so the limit under test applies to
    // the texts and not to the whole file.
    ASSERT_EQ(image.size(), 65037u);
    test::writeText(local.file("full.CFG"), image);
    const CliRun taken = runCli({"convert", local.file("full.CFG"), local.file("full.lgm"), "--kind", "translation"});
    ASSERT_EQ(taken.exitCode, 0) << taken.err;
    test::FakePlatform fake;
    CTranslation read;
    ASSERT_TRUE(LgmFile::open(local.file("full.lgm"), read, fake.prompt));
    EXPECT_EQ(read.texts(), full.texts());

    // One more byte puts the texts at 65,001, one past the limit, with every other slot unchanged.
    full.setText(1622, std::string(120, 'l'));
    test::writeText(local.file("over.CFG"), imageText(full));
    const CliRun refused = runCli({"convert", local.file("over.CFG"), local.file("over.lgm"), "--kind", "translation"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "Error processing returned translation... its texts exceed the controller's 65,000 bytes; "
                           "nothing was kept\n");
    EXPECT_FALSE(fs::exists(local.file("over.lgm")));
}

TEST_F(TranslationTransferCli, SendAsksTheControllersRevisionThenPutsTheImage)
{
    start();
    // Captured before the send so the check below can confirm the CLI wrote no local copy of the
    // image.
    const std::string here = fs::current_path().string();
    const CliRun run = runCli(words({"send", "translation", lgm}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.errLines(), std::vector<std::string>{"Translation transfer to rackPilot.net complete."});
    // The server serves the folder on disk, so the uploaded image can be read straight from
    // remote().
    EXPECT_EQ(test::fileText(remote()), imageText(sample()));
    EXPECT_FALSE(fs::exists(fs::path(here) / "LANGUAGE.CFG")) << "nothing is written in the current folder";

    // The fetch reads the same remote file back, and the LGM it makes must hold the sample's
    // texts.
    const CliRun fetched = runCli(words({"fetch", "translation", "-o", local.file("fetched.LGM")}));
    ASSERT_EQ(fetched.exitCode, 0) << fetched.err;
    test::FakePlatform fake;
    CTranslation read;
    ASSERT_TRUE(LgmFile::open(local.file("fetched.LGM"), read, fake.prompt));
    EXPECT_EQ(read.texts(), sample().texts());
}

TEST_F(TranslationTransferCli, AControllerOfAnotherRevisionAndAnEmptyTranslationGetNothing)
{
    // With a signature other than the simulator's default, the send stops and its last error line
    // is the revision message.
    start({"--signature", "14427BCD"});
    const CliRun other = runCli(words({"send", "translation", lgm}));
    EXPECT_EQ(other.exitCode, 1);
    ASSERT_FALSE(other.errLines().empty());
    EXPECT_EQ(other.errLines().back(), kWrongRevision);

    // An LGM with no texts is refused before any transfer: no remote file appears and the FTP
    // server never sees a connection.
    ASSERT_TRUE(LgmFile::save(CTranslation(), local.file("empty.LGM")));
    const CliRun empty = runCli(words({"send", "translation", local.file("empty.LGM")}));
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.errLines(), std::vector<std::string>{"No entries defined... nothing to download"});
    EXPECT_FALSE(fs::exists(remote()));
    EXPECT_EQ(server->connections(), 0);
}

} // namespace
} // namespace rt
