// rigtender-cli on card databases, run as a program on real files: convert to
// and from "CARDDATA.CFG" (with the checksum warning), send and fetch against a
// real FTP server on loopback, and the CSV export and import.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../transfer/TransferTestSupport.h"
#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardImage.h"
#include "support/CliRunner.h"

namespace fs = std::filesystem;

namespace rt::carddb {
namespace {

using namespace rt::test;
using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// Serves as both the test FTP server's password and the --access-code passed to the command line,
// so the two match.
constexpr const char* kCode = "31337";
// The full warning printed on the error stream when an image's checksum does not fit its records;
// the conversion still succeeds.
const std::string kDamaged = "The card database read may be damaged: its checksum does not match its contents. "
                             "Check the records before sending them back.";

// Copies the bytes one for one into a string, so an image can be compared with a file's text.
std::string textOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The records of rack7.DDM in the order a loaded database holds them. This is byte order, where
// "002070001" sorts before "0A1" and that before "1".
const Strings kSample{"002070001,Smith,Tanker 12,,1234", "0A1,Jones,,Hazmat,0042", "1,M\xFCller,,,0007"};

class CardDbCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(root.path() / "CONFIG");
        // Written unsorted, with CR LF endings and an empty line, so each test sees the blank line
        // dropped and the records sorted.
        local.write("rack7.DDM", "1,M\xFCller,,,0007\r\n0A1,Jones,,Hazmat,0042\r\n\r\n002070001,Smith,Tanker 12,,1234\r\n");
    }

    // Reads a .DDM through CDatabase, so a failed load shows its message and the result is the
    // sorted record list.
    Strings recordsIn(const std::string& name)
    {
        CDatabase database;
        std::string message;
        EXPECT_TRUE(database.load(local.file(name), message)) << message;
        return database.records();
    }

    // Starts a fresh FTP server on root for each call, replacing any earlier one. It returns the
    // transfer words: the command, "database", then host, access code and the server's port.
    // Callers insert the local file after "database" or append "-o".
    std::vector<std::string> transferWords(const std::string& command)
    {
        server = std::make_unique<FtpTestServer>(root.path(), FtpTestServer::Options{.password = kCode});
        EXPECT_TRUE(server->isRunning());
        return {command, "database", "--tcp", "127.0.0.1", "--access-code", kCode, "--ftp-port",
                std::to_string(server->port())};
    }

    std::string remote() const { return (root.path() / "CONFIG" / "CARDDATA.CFG").string(); }

    TempFolder root;
    TempFolder local;
    std::unique_ptr<FtpTestServer> server;
};

TEST_F(CardDbCliTest, ConvertBothWaysAndWarnOfADamagedImage)
{
    const CliRun toImage = runCli({"convert", local.file("rack7.DDM"), local.file("CARDDATA.CFG")});
    ASSERT_EQ(toImage.exitCode, 0) << toImage.err;
    EXPECT_EQ(fileText(local.file("CARDDATA.CFG")), textOf(CardImage::build(kSample)));

    const CliRun back = runCli({"convert", local.file("CARDDATA.CFG"), local.file("back.ddm"), "--kind", "database"});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_TRUE(back.err.empty());
    EXPECT_EQ(recordsIn("back.ddm"), kSample);

    // Unsorted and with a checksum that does not fit: read, sorted, and warned of.
    Bytes damaged = CardImage::build({"B,,,,0001", "A,,,,0002"});
    // The last byte is the low byte of the big-endian CRC, so flipping its lowest bit breaks only
    // the checksum and leaves the records readable.
    damaged.back() ^= 1;
    local.write("damaged.cfg", textOf(damaged));
    const CliRun warned = runCli({"convert", local.file("damaged.cfg"), local.file("damaged.DDM"), "--kind", "database"});
    // The mismatch is only warned of: the command still exits with 0 and writes the records,
    // sorted.
    EXPECT_EQ(warned.exitCode, 0);
    EXPECT_EQ(warned.errLines(), Strings{kDamaged});
    EXPECT_EQ(recordsIn("damaged.DDM"), (Strings{"A,,,,0002", "B,,,,0001"}));

    // A file holding only a line break has no records, so the command refuses with exit 1 and
    // creates no output file.
    local.write("empty.DDM", "\r\n");
    const CliRun empty = runCli({"convert", local.file("empty.DDM"), local.file("empty.cfg")});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.errLines(), Strings{"No entries defined... nothing to download"});
    EXPECT_FALSE(fs::exists(local.file("empty.cfg")));
}

TEST_F(CardDbCliTest, SendAndFetchMoveTheImageWithTheController)
{
    std::vector<std::string> send = transferWords("send");
    send.insert(send.begin() + 2, local.file("rack7.DDM"));
    const CliRun sent = runCli(send);
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    EXPECT_EQ(sent.errLines(), Strings{"Database transfer to rackPilot.net complete."});
    EXPECT_EQ(fileText(remote()), textOf(CardImage::build(kSample)));
    EXPECT_EQ(fs::file_size(remote()), CardImage::expectedSize(kSample));

    std::vector<std::string> fetch = transferWords("fetch");
    // The fetched image is written back as a .DDM, one sorted record per line, each ended by CR
    // LF.
    fetch.insert(fetch.end(), {"-o", local.file("fetched.DDM")});
    const CliRun fetched = runCli(fetch);
    ASSERT_EQ(fetched.exitCode, 0) << fetched.err;
    EXPECT_EQ(fileText(local.file("fetched.DDM")),
              "002070001,Smith,Tanker 12,,1234\r\n0A1,Jones,,Hazmat,0042\r\n1,M\xFCller,,,0007\r\n");

    // With the remote image gone, the fetch fails with exit 1 and names the file it could not
    // open.
    fs::remove(remote());
    const CliRun failed = runCli(fetch);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.errLines(), Strings{"Error retrieving database: Unable to open remote file CARDDATA.CFG"});
}

TEST_F(CardDbCliTest, ExportWritesUtf8CsvPlainOrHid)
{
    const CliRun plain = runCli({"cards", "export", local.file("rack7.DDM"), local.file("cards.csv")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // The CSV starts with the UTF-8 byte order mark and puts the pin second, although records keep
    // it last. The byte \xFC of a record comes out as the two bytes \xC3\xBC.
    EXPECT_EQ(fileText(local.file("cards.csv")), "\xEF\xBB\xBFid,pin,field1,field2,field3\r\n"
                                                 "002070001,1234,Smith,Tanker 12,\r\n"
                                                 "0A1,0042,Jones,,Hazmat\r\n"
                                                 "1,0007,M\xC3\xBCller,,\r\n");

    // Only nine-digit HID numbers export as HID parts.
    const CliRun refused = runCli({"cards", "export", local.file("rack7.DDM"), local.file("hid.csv"), "--hid"});
    // The single id "0A1" refuses the whole --hid export, with exit 1 and no file written.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errLines(),
              Strings{"rigtender-cli: card 0A1 is not a nine-digit HID card number; export it without --hid."});
    EXPECT_FALSE(fs::exists(local.file("hid.csv")));
    // The nine hex digits split as three for the extended part, two for the facility and four for
    // the card. So 001 is 1, 0A is 10 and 1F40 is 8000, and the quotes inside the name are doubled
    // in the CSV.
    local.write("hid.DDM", "0010A1F40,Driver \"A\",,,0001\r\n");
    const CliRun hid = runCli({"cards", "export", local.file("hid.DDM"), local.file("hid.csv"), "--hid"});
    ASSERT_EQ(hid.exitCode, 0) << hid.err;
    EXPECT_EQ(fileText(local.file("hid.csv")), "\xEF\xBB\xBF" "extended,facility,card,pin,field1,field2,field3\r\n"
                                               "1,10,8000,0001,\"Driver \"\"A\"\"\",,\r\n");
}

TEST_F(CardDbCliTest, ImportChecksEveryRowAndWritesNothingWhenOneIsRefused)
{
    const std::string csv = local.write("in.csv", "id,pin,field1,field2,field3\r\n"
                                                   "ff01,12,\"Doe, J\",,\r\n"
                                                   "c0de,5,\"multi\nline\",,\r\n"
                                                   "0b,77,Brown,,\r\n"
                                                   "xyz,1,,,\r\n"
                                                   "0c,10000,,,\r\n"
                                                   "0d,1,\xE2\x82\xAC uro,,\r\n"
                                                   "0e,1,\xE2\x98\x83,,\r\n"
                                                   "0f,1\r\n");
    const std::string before = fileText(local.file("rack7.DDM"));
    const CliRun refused = runCli({"cards", "import", local.file("rack7.DDM"), csv});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errLines(),
              (Strings{"rigtender-cli: " + csv + " line 2: Field 1 cannot contain a comma: commas separate the fields of a card record",
                       "rigtender-cli: " + csv + " line 3: Field 1 cannot contain a line break or a zero character",
                       "rigtender-cli: " + csv + " line 6: Must be a valid hexadecimal string (characters 0-9, a-f only)",
                       "rigtender-cli: " + csv + " line 7: Please enter an integer between 0 and 9999.",
                       "rigtender-cli: " + csv + " line 9: The character \"\xE2\x98\x83\" cannot be stored in a card record (character set 1252).",
                       "rigtender-cli: " + csv + " line 10: a row needs the 5 fields id,pin,field1,field2,field3.",
                       "rigtender-cli: nothing imported: 6 rows refused (give --skip-bad to import the others)"}));
    // Refusing any row leaves the database file byte for byte as it was.
    EXPECT_EQ(fileText(local.file("rack7.DDM")), before);

    const CliRun skipped = runCli({"cards", "import", local.file("rack7.DDM"), csv, "--skip-bad"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    // The two good rows are merged in sorted place. Ids are upper-cased ("0b" becomes "0B"), pins
    // are padded to four digits (77 becomes 0077), and the three bytes \xE2\x82\xAC are stored as
    // the single byte \x80.
    EXPECT_EQ(skipped.outLines(), Strings{"2 cards imported into " + local.file("rack7.DDM")});
    EXPECT_EQ(recordsIn("rack7.DDM"), (Strings{"002070001,Smith,Tanker 12,,1234", "0A1,Jones,,Hazmat,0042",
                                               "0B,Brown,,,0077", "0D,\x80 uro,,,0001", "1,M\xFCller,,,0007"}));
}

TEST_F(CardDbCliTest, ImportOfHidRowsEncodesThemAsTheHidDialogDoes)
{
    // A header of the HID form is accepted after a byte order mark and with LF endings. Its fields
    // pack back into nine hex digits, so 2,7,0 gives 002070000 and the maxima 4095,255,65535 give
    // FFFFFFFFF.
    const std::string csv = local.write("hid.csv", "\xEF\xBB\xBF" "extended,facility,card,pin,field1,field2,field3\n"
                                                    "2,7,0,1,,,\n"
                                                    "4095,255,65535,9999,Max,,\n"
                                                    "4096,0,0,1,,,\n");
    const CliRun refused = runCli({"cards", "import", local.file("new.DDM"), csv});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errLines().front(),
              "rigtender-cli: " + csv + " line 4: Please enter an integer between 0 and 4095.");
    EXPECT_FALSE(fs::exists(local.file("new.DDM")));
    const CliRun imported = runCli({"cards", "import", local.file("new.DDM"), csv, "--skip-bad"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(fileText(local.file("new.DDM")), "002070000,,,,0001\r\nFFFFFFFFF,Max,,,9999\r\n");

    local.write("bad.csv", "card,pin\r\n1,2\r\n");
    const CliRun header = runCli({"cards", "import", local.file("new.DDM"), local.file("bad.csv")});
    EXPECT_EQ(header.exitCode, 1);
    EXPECT_EQ(header.errLines(), Strings{"rigtender-cli: " + local.file("bad.csv") +
                                         ": line 1: the first row must be the header id,pin,field1,field2,field3 or "
                                         "extended,facility,card,pin,field1,field2,field3."});
    // Usage errors exit with 2: import without its CSV, and --skip-bad given to export.
    EXPECT_EQ(runCli({"cards", "import", local.file("new.DDM")}).exitCode, 2);
    EXPECT_EQ(runCli({"cards", "export", local.file("new.DDM"), local.file("x.csv"), "--skip-bad"}).exitCode, 2);
}

} // namespace
} // namespace rt::carddb
