// The card database's ".DDM" file and "CARDDATA.CFG" image, on real files: the
// lines taken as records, the image's layout and reading rules, the checksum
// warning, the image's progress and cancel, and the printout.
#include <gtest/gtest.h>

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardImage.h"
#include "sidedocs/carddb/DatabaseListing.h"
#include "sidedocs/carddb/DdmFile.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"
#include "util/Crc32.h"

namespace rt::carddb {
namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Appends the CRC-32 of the body, most significant byte first, as a card image ends. For example,
// a CRC of 0x11223344 adds the bytes 11 22 33 44.
Bytes sealed(const std::string& body)
{
    Bytes bytes = bytesOf(body);
    const std::uint32_t crc = Crc32::of(bytes);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
    return bytes;
}

struct DdmCase {
    const char* name;
    std::string text;
    Strings records;
};

// A record is each maximal run of bytes other than CR and LF, so blank lines, LF-only and lone CR
// endings all split the same way. Records come out sorted, and a fresh load is not marked
// modified.
TEST(DdmFileTest, EveryRunOfOtherCharactersIsARecordInSortedPlace)
{
    const DdmCase cases[] = {
        {"CR LF", "B,,,,0001\r\nA,,,,0002\r\n", {"A,,,,0002", "B,,,,0001"}},
        {"blank lines", "\r\n\r\nB,,,,0001\r\n\r\n\r\nA,,,,0002\r\n\r\n", {"A,,,,0002", "B,,,,0001"}},
        {"LF only", "1,,,,0001\n0A1,,,,0002\n", {"0A1,,,,0002", "1,,,,0001"}},
        {"unterminated last line", "C,,,,0001\r\nB,,,,0002", {"B,,,,0002", "C,,,,0001"}},
        {"lone CR", "C\rB\r\rA", {"A", "B", "C"}},
        {"empty", "", {}},
        {"only breaks", "\r\n\n\r", {}},
    };
    for (const DdmCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        CDatabase database;
        std::string message;
        ASSERT_TRUE(database.load(folder.write("cards.DDM", c.text), message)) << message;
        EXPECT_EQ(database.records(), c.records);
        EXPECT_FALSE(database.isModified());
    }
}

TEST(DdmFileTest, ALineTooLongForACardIsRefusedWithItsNumberAndTheDocumentStays)
{
    // A line of 255 characters is the longest accepted; one more character is refused.
    const std::string longest(255, 'A');
    Strings records;
    std::string error;
    ASSERT_TRUE(DdmFile::parse("1\r\n" + longest + "\r\n", records, error));
    EXPECT_EQ(records.back(), longest);

    test::TempFolder folder;
    CDatabase database;
    database.insert("KEEP,,,,0000");
    database.setModified(false);
    std::string message;
    EXPECT_FALSE(database.load(folder.write("long.DDM", "1\r\n\r\n2\n" + longest + "B\r\n3"), message));
    EXPECT_EQ(message, "Line 4 is longer than 255 characters: it cannot be a card record.");
    // The explicit length 6 keeps the zero byte inside the string.
    EXPECT_FALSE(database.load(folder.write("zero.DDM", std::string("1\n2\0x\n", 6)), message));
    EXPECT_EQ(message, "Line 2 holds a zero character: it cannot be a card record.");
    // Each failed load, including a missing file, keeps the earlier records and the unmodified
    // flag.
    EXPECT_FALSE(database.load(folder.file("missing.DDM"), message));
    EXPECT_EQ(database.records(), (Strings{"KEEP,,,,0000"}));
    EXPECT_FALSE(database.isModified());
}

TEST(DdmFileTest, SavingWritesEachRecordEndedByCrLfAndLoadsBackTheSame)
{
    test::TempFolder folder;
    CDatabase database;
    database.insert("B12,Smith,,,0001");
    database.insert("A0,Jones,Bay 3,x,0002");
    std::string message;
    const std::string path = folder.file("out.DDM");
    ASSERT_TRUE(database.save(path, message)) << message;
    // Saving writes the records sorted, each followed by CR LF; an empty database saves an empty
    // file.
    EXPECT_EQ(test::fileText(path), "A0,Jones,Bay 3,x,0002\r\nB12,Smith,,,0001\r\n");
    CDatabase again;
    ASSERT_TRUE(again.load(path, message)) << message;
    EXPECT_EQ(again.records(), database.records());
    ASSERT_TRUE(CDatabase().save(path, message));
    EXPECT_EQ(test::fileText(path), "");
}

TEST(CardImageTest, RecordsEachEndedByZeroThenTheEndMarkAndTheBigEndianCrc)
{
    const Strings records{"0A1,a,,,0001", "1,,,,0002"};
    const Bytes image = CardImage::build(records);
    // "0A1,a,,,0001" and its zero take 13 bytes, the second record 10, and the end mark one,
    // making 24 before the four CRC bytes.
    EXPECT_EQ(image, sealed(std::string("0A1,a,,,0001\0" "1,,,,0002\0\0", 24)));
    EXPECT_EQ(image.size(), CardImage::expectedSize(records));
    // An empty database still gives the end mark and its CRC, five bytes in all.
    EXPECT_EQ(CardImage::build({}), sealed(std::string(1, '\0')));

    const CardImageRead read = CardImage::read(image);
    EXPECT_EQ(read.records, records);
    EXPECT_TRUE(read.checksumMatches);
}

struct ImageCase {
    const char* name;
    Bytes image;
    Strings records;
    bool checksumMatches;
};

TEST(CardImageTest, ReadingRules)
{
    // Reading stops at the first empty record and keeps the stored order. It reports a fitting
    // checksum only when the four bytes after the end mark match, and an image cut short still
    // yields its records.
    const ImageCase cases[] = {
        {"first byte 0", sealed(std::string("\0A,,,,0001\0\0", 12)), {}, true},
        {"nothing at all", {}, {}, false},
        {"unsorted", sealed(std::string("B\0C\0A\0\0", 7)), {"B", "C", "A"}, true},
        {"no end mark", bytesOf(std::string("A\0B", 3)), {"A", "B"}, false},
        {"ends on a zero", bytesOf(std::string("A\0B\0", 4)), {"A", "B"}, false},
        {"damaged checksum", bytesOf(std::string("A\0\0\1\2\3\4", 7)), {"A"}, false},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CardImageRead read = CardImage::read(c.image);
        EXPECT_EQ(read.records, c.records);
        EXPECT_EQ(read.checksumMatches, c.checksumMatches);
    }
}

TEST(CardImageTest, TakingAnImageSortsItAndWarnsOfAChecksumThatDoesNotFit)
{
    test::FakeProgress progress;
    CDatabase database;
    database.insert("OLD,,,,0000");
    // Taking an image replaces the earlier records, sorts the new ones, marks the database
    // modified and returns an empty string here.
    EXPECT_EQ(database.takeImage(sealed(std::string("C\0" "1\0" "0A1\0\0", 10)), progress), "");
    EXPECT_EQ(database.records(), (Strings{"0A1", "1", "C"}));
    EXPECT_TRUE(database.isModified());
    EXPECT_TRUE(database.takeReadWarnings().empty());

    Bytes damaged = sealed(std::string("B\0A\0\0", 5));
    // Changing the first record from B to D breaks the checksum, yet the records are still taken
    // and only a warning is queued.
    damaged[0] = 'D';
    EXPECT_EQ(database.takeImage(damaged, progress), "");
    EXPECT_EQ(database.records(), (Strings{"A", "D"})); // still loaded
    EXPECT_EQ(database.takeReadWarnings(),
              (Strings{"The card database read may be damaged: its checksum does not match its contents. "
                       "Check the records before sending them back."}));
    EXPECT_TRUE(database.takeReadWarnings().empty()); // told once

    // An image holding only the end mark leaves the database empty.
    EXPECT_EQ(database.takeImage(sealed(std::string(1, '\0')), progress), "");
    EXPECT_EQ(database.size(), 0u);
}

TEST(CardImageTest, MakingTheImageStepsOncePerRecordAndStopsOnCancel)
{
    CDatabase database;
    for (const char* record : {"3,,,,0003", "1,,,,0001", "2,,,,0002", "4,,,,0004"})
        database.insert(record);
    test::FakeProgress progress;
    const ImageResult made = database.makeImage(databaseKind().targets.front(), progress);
    ASSERT_EQ(made.status, ImageResult::Status::Made);
    EXPECT_EQ(made.bytes, CardImage::build(database.records()));
    // Four records give four progress steps and four cancel checks.
    EXPECT_EQ(progress.model.position(), 4);
    EXPECT_EQ(progress.checks, 4);

    test::FakeProgress cancelling;
    // The second check reports cancel, so no bytes are returned and no further record is checked.
    cancelling.cancelAtCheck = 2;
    const ImageResult cancelled = database.makeImage(databaseKind().targets.front(), cancelling);
    EXPECT_EQ(cancelled.status, ImageResult::Status::Cancelled);
    EXPECT_TRUE(cancelled.bytes.empty());
    EXPECT_EQ(cancelling.checks, 2);
}

TEST(DatabaseListingTest, TitleOnEveryPageAndColumnsFourteenLettersApart)
{
    // Columns start every 14 characters. The pin, the last field, is not printed, and nothing pads
    // the end of the line.
    EXPECT_EQ(DatabaseListing::line("0A1F,Jones,Bay 3,Hazmat,0042"),
              "0A1F          Jones         Bay 3         Hazmat");
    // A long text pushes the next column on instead of being cut or overprinted.
    EXPECT_EQ(DatabaseListing::line("0123456789ABCDEF,x,,y,0001"), "0123456789ABCDEF x" + std::string(24, ' ') + "y");
    // The controller's bytes print as their letters.
    EXPECT_EQ(DatabaseListing::line("1,M\xFCller,,,0000"), "1             M\xC3\xBCller");

    CDatabase database;
    for (int i = 0; i < 60; ++i)
        database.insert(std::to_string(100 + i) + ",,,,0000");
    // A tm_isdst of -1 lets mktime decide whether daylight saving applies, so the title shows the
    // time as set.
    std::tm date{};
    date.tm_year = 126;
    date.tm_mon = 11;
    date.tm_mday = 13;
    date.tm_hour = 9;
    date.tm_min = 5;
    date.tm_isdst = -1;
    const std::vector<PrintPage> pages = DatabaseListing::layOut(database, "Rack7.DDM", std::mktime(&date));
    // With 53 records to a page, 60 records need two pages: 100 to 152, then 153 to 159, each
    // under the same title.
    ASSERT_EQ(pages.size(), 2u);
    const PrintLine title{0, "Rack7.DDM - December 13, 2026 09:05 ", PrintLineKind::Title};
    EXPECT_EQ(pages[0].front(), title);
    EXPECT_EQ(pages[0].size(), 54u); // the title and 53 records, lines 2 to 54
    EXPECT_EQ(pages[0][1], (PrintLine{2, "100", PrintLineKind::Item}));
    EXPECT_EQ(pages[0].back().line, 54);
    EXPECT_EQ(pages[1].front(), title);
    EXPECT_EQ(pages[1][1], (PrintLine{2, "153", PrintLineKind::Item}));
    EXPECT_EQ(pages[1].back().text, "159");
    // An empty database still lays out one page, for its title.
    EXPECT_EQ(DatabaseListing::layOut(CDatabase(), "New Database", 0).size(), 1u);
}

} // namespace
} // namespace rt::carddb
