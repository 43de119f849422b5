// The translation's ".LGM" file, its revision upgrade and backup, and the
// controller's translation image in both directions.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "TranslationTestData.h"
#include "catalog/LiteralRevisions.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "sidedocs/translation/LgmFile.h"
#include "sidedocs/translation/TranslationDump.h"
#include "sidedocs/translation/TranslationImage.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"
#include "util/Crc32.h"
#include "util/ImageReader.h"

namespace rt {
namespace {

using test::FakePlatform;

constexpr const char* kPrevious = "This file is from a previous revision. It will be updated now.";
constexpr const char* kCorrupt1 = "Error processing returned translation... data appears corrupt (1)";
constexpr const char* kCorrupt2 = "Error processing returned translation... data appears corrupt (2)";
constexpr const char* kCorrupt3 = "Error processing returned translation... data appears corrupt (3)";
constexpr const char* kBadCrc = "CRC of returned translation does not match expected value.";

// Copies count bytes from offset into a string for comparison; the caller keeps offset + count
// within the vector.
std::string bytesText(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t count)
{
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// If the build fails, the EXPECT records it and an empty vector is returned so the test can go on.
std::vector<std::uint8_t> imageOf(const CTranslation& translation)
{
    FakePlatform fake;
    auto image = TranslationImage::build(translation, fake.progress);
    EXPECT_TRUE(image.has_value());
    return image.value_or(std::vector<std::uint8_t>{});
}

// The image with its last `cut` bytes gone, or with its CRC's last byte changed.
std::vector<std::uint8_t> cutImage(std::vector<std::uint8_t> image, std::size_t cut)
{
    // cut must not exceed the size; callers that want a given length left pass size minus that
    // length.
    image.resize(image.size() - cut);
    return image;
}

TEST(LgmFile, LaysOutHeaderCharacterSetNameAndTexts)
{
    CTranslation translation;
    translation.setName("Sofia rack 7");
    ASSERT_TRUE(translation.setCharSet(2));
    translation.setText(0, "A");
    translation.setText(1622, std::string(300, 'x'));
    const auto bytes = LgmFile::store(translation);

    // Header offsets: identifier 0..3, version 4..7, then two 43-byte fixed texts from 8 and 51,
    // so the character set lands at 94, the 43-byte name at 98 and the 2-byte text count at 141.
    EXPECT_EQ(bytesText(bytes, 0, 4), std::string("\x48\x77\x00\x00", 4));
    EXPECT_EQ(bytesText(bytes, 4, 4), std::string("\xEC\x51\xB8\x3D", 4)); // 0.09f
    EXPECT_EQ(bytesText(bytes, 8, 29), std::string("RigTender Translation (.LGM)\0", 29));
    EXPECT_EQ(bytesText(bytes, 94, 4), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(bytesText(bytes, 98, 43), "Sofia rack 7" + std::string(31, '\0'));
    EXPECT_EQ(bytesText(bytes, 141, 2), std::string("\x58\x06", 2)); // 1624 texts
    // A short text is a length byte followed by its bytes, so slot 0 ("A") takes 143..144 and the
    // empty slot 1 is the single byte at 145.
    EXPECT_EQ(bytesText(bytes, 143, 3), std::string("\x01" "A\x00", 3));
    // 1621 empty texts, then the long one with its 0xFF and 16-bit length, then the unused slot.
    const std::size_t longText = 145 + 1621;
    EXPECT_EQ(bytesText(bytes, longText, 3), std::string("\xFF\x2C\x01", 3));
    // Slots 1..1621 take one byte each, 145 to 1765, so the long text starts at 1766; its 3-byte
    // prefix, its 300 bytes and the one byte of the empty slot 1623 make up the total.
    EXPECT_EQ(bytes.size(), longText + 3 + 300 + 1);

    FakePlatform fake;
    CTranslation loaded;
    ASSERT_TRUE(LgmFile::load(bytes, loaded, fake.prompt, "t.LGM"));
    EXPECT_EQ(loaded.name(), "Sofia rack 7");
    EXPECT_EQ(loaded.charSet(), 2);
    EXPECT_EQ(loaded.texts(), translation.texts());
    // A file of the current version loads with no upgrade and no prompt.
    EXPECT_FALSE(loaded.upgraded());
    EXPECT_TRUE(fake.prompt.texts().empty());
    // waitDepth 0 with a positive show count means the wait cursor was shown and every show was
    // undone.
    EXPECT_EQ(fake.prompt.waitDepth, 0);
    EXPECT_GT(fake.prompt.waitCursorShown, 0);
}

TEST(LgmFile, ANameOf35CharactersIsKeptInTheFileAndSentAs29)
{
    const std::string name = "Translation for the Kyiv rack no. 7";
    ASSERT_EQ(name.size(), 35u);
    CTranslation translation;
    translation.setName(name);
    translation.setText(3, "x");

    FakePlatform fake;
    CTranslation loaded;
    ASSERT_TRUE(LgmFile::load(LgmFile::store(translation), loaded, fake.prompt, "t.LGM"));
    EXPECT_EQ(loaded.name(), name);

    const auto image = imageOf(translation);
    // The image's name field is 30 bytes, so only the first 29 characters go out, followed by a
    // zero.
    EXPECT_EQ(bytesText(image, 0, 30), name.substr(0, 29) + '\0');
}

TEST(LgmFile, RefusesOtherFilesAndDamagedOnes)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    // Dropping the last byte cuts into the final text "b".
    auto truncated = test::handMadeLgm(30536, 0.09f, 0, "n", {"a", "b"});
    truncated.pop_back();
    const Case cases[] = {
        {test::handMadeLgm(30521, 0.09f, 0, "n", {"a"}), "Unexpected file format."},
        {truncated, "Unable to read x.LGM: the file ends before its translations."},
        {std::vector<std::uint8_t>(50, 0), "Unable to read x.LGM: the file ends before its translations."},
        {test::handMadeLgm(30536, 0.09f, 5, "n", {"a"}),
         "Unable to read x.LGM: it names character set 5, which is not one of the five."},
    };
    // Each case starts from a fresh translation with slot 0 set, to show that a refused load
    // changes nothing and shows exactly one message; the cases are a wrong identifier, one byte
    // short, 50 zero bytes that never reach the texts, and character set 5.
    for (const Case& c : cases) {
        FakePlatform fake;
        CTranslation translation;
        translation.setText(0, "kept");
        EXPECT_FALSE(LgmFile::load(c.bytes, translation, fake.prompt, "x.LGM"));
        EXPECT_EQ(fake.prompt.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(translation.text(0), "kept");
    }
}

TEST(LgmFile, ShortAndLongArraysAreCutOrPaddedTo1624Slots)
{
    for (const std::size_t count : {std::size_t{3}, std::size_t{1700}}) {
        FakePlatform fake;
        CTranslation translation;
        ASSERT_TRUE(LgmFile::load(test::handMadeLgm(30536, 0.09f, 0, "n", test::numberedTexts(static_cast<int>(count))),
                                  translation, fake.prompt, "x.LGM"));
        // Three texts are padded with empty slots and 1700 are cut to 1624; slot 1623 holds
        // "T1623" only when the file had that text.
        EXPECT_EQ(translation.texts().size(), 1624u);
        EXPECT_EQ(translation.text(2), "T2");
        EXPECT_EQ(translation.text(1623), count > 1623 ? "T1623" : "");
    }
}

// Inserts each row's empty slots from the highest position down, so that
// lower positions of the same row still count in that row's numbering.
std::vector<std::string> expectedUpgrade(std::vector<std::string> texts, float version)
{
    // Applies every revision row from the file's version onward, in order.
    const int first = catalog::findLiteralRevision(version);
    for (int row = first; row < catalog::literalRevisionCount(); ++row) {
        std::vector<int> positions;
        const auto edits = catalog::literalRevisionEdits(row);
        for (std::size_t j = 0; j < edits.size(); ++j) {
            // A zero entry and the value after it are both passed over, because this ++j and the
            // loop's own step move two places; any other entry is an insert position.
            if (edits[j] == 0)
                ++j;
            else
                positions.push_back(edits[j]);
        }
        // Inserting from high to low keeps each lower position pointing where that row's numbering
        // means.
        for (auto it = positions.rbegin(); it != positions.rend(); ++it)
            texts.insert(texts.begin() + *it, std::string());
    }
    // Truncates or pads to the 1624 slots a translation has.
    texts.resize(1624);
    return texts;
}

TEST(LgmFile, AFileOfRevision005GainsTheSlotsOf005To007AndIsBackedUpAndSaved)
{
    // A 0.05 file has 1623 - 9 - 15 - 1 texts before the end marker's slot.
    const std::vector<std::string> old = test::numberedTexts(1599);
    test::TempFolder folder;
    const std::string path = folder.file("Sofia.lgm");
    const auto bytes = test::handMadeLgm(30536, 0.05f, 2, "Sofia", old);
    ASSERT_TRUE(test::writeText(path, std::string(bytes.begin(), bytes.end())));

    FakePlatform fake;
    CTranslation translation;
    // The load upgrades the texts in memory only; the file on disk is untouched until
    // finishUpgrade.
    ASSERT_TRUE(LgmFile::load(bytes, translation, fake.prompt, path));
    EXPECT_TRUE(translation.upgraded());
    EXPECT_EQ(fake.prompt.texts(), std::vector<std::string>{kPrevious});
    EXPECT_EQ(translation.texts(), expectedUpgrade(old, 0.05f));
    // Spot checks by hand: one slot before old 611, two before old 754 (0.05),
    // and old 1067 moved by the 0.05 row's 9, the 0.06 row's 15 below it and the 0.07 row's own.
    EXPECT_EQ(translation.text(610), "T610");
    EXPECT_EQ(translation.text(611), "");
    EXPECT_EQ(translation.text(612), "T611");
    EXPECT_EQ(translation.text(1622), "T1597");
    // The 25 inserted slots turn the 1599 old texts into 1624, so the last old text, T1598, lands
    // in slot 1623.
    EXPECT_EQ(translation.text(1623), "T1598");

    // finishUpgrade copies the unchanged disk file to Sofia.LXB, saves the upgraded texts over the
    // path and clears both upgraded and modified.
    ASSERT_TRUE(LgmFile::finishUpgrade(translation, path, fake.prompt));
    EXPECT_EQ(fake.prompt.texts(),
              (std::vector<std::string>{kPrevious, "Original file backed up with extension .LXB"}));
    EXPECT_EQ(test::fileText(folder.file("Sofia.LXB")), std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(translation.upgraded());
    EXPECT_FALSE(translation.modified());

    // The saved file is the current revision and opens without any question.
    FakePlatform again;
    CTranslation reloaded;
    const std::string saved = test::fileText(path);
    ASSERT_TRUE(LgmFile::load(std::vector<std::uint8_t>(saved.begin(), saved.end()), reloaded, again.prompt, path));
    EXPECT_TRUE(again.prompt.texts().empty());
    EXPECT_EQ(reloaded.texts(), translation.texts());
    // A translation not marked upgraded has nothing to finish, so the call returns false and adds
    // no prompt.
    EXPECT_FALSE(LgmFile::finishUpgrade(reloaded, path, again.prompt));
}

TEST(LgmFile, AnExistingBackupIsNeverReplaced)
{
    test::TempFolder folder;
    const std::string path = folder.write("rack.v1.lgm", "old file");
    folder.write("rack.v1.LXB", "older backup");
    CTranslation translation;
    // Marked upgraded directly, so finishUpgrade reaches the backup step without any load.
    translation.setUpgraded(true);
    FakePlatform fake;
    // The backup name is already taken, so the call refuses rather than overwrite it, leaves both
    // files alone and marks the translation modified so its texts can still be saved.
    EXPECT_FALSE(LgmFile::finishUpgrade(translation, path, fake.prompt));
    EXPECT_EQ(fake.prompt.texts(),
              std::vector<std::string>{"Unable to create backup copy.. Select Save As.. to preserve original"});
    EXPECT_EQ(test::fileText(path), "old file");
    EXPECT_EQ(test::fileText(folder.file("rack.v1.LXB")), "older backup");
    EXPECT_TRUE(translation.modified());
    // Only the last path element counts: the dot in the folder "a.b" is not an extension, so
    // ".LXB" is appended.
    EXPECT_EQ(LgmFile::backupPath("/a.b/c"), "/a.b/c.LXB");
}

TEST(LgmFile, AFileOfRevision010IsNotUpgradedAndTheFileOnDiskStaysUntouched)
{
    test::TempFolder folder;
    const std::string path = folder.file("Athens.LGM");
    const auto bytes = test::handMadeLgm(30536, 0.10f, 4, "Athens", test::numberedTexts(1624));
    ASSERT_TRUE(test::writeText(path, std::string(bytes.begin(), bytes.end())));

    FakePlatform fake;
    CTranslation translation;
    // 0.10 is past the known revisions, so the user is told the upgrade is abandoned, the texts
    // load as they are and nothing is marked upgraded.
    ASSERT_TRUE(LgmFile::load(bytes, translation, fake.prompt, path));
    EXPECT_EQ(fake.prompt.texts(),
              (std::vector<std::string>{kPrevious, "Unable to determine source revision... aborting upgrade"}));
    EXPECT_FALSE(translation.upgraded());
    EXPECT_EQ(translation.text(1067), "T1067");
    // With no upgrade pending, nothing is written and no backup is made.
    EXPECT_FALSE(LgmFile::finishUpgrade(translation, path, fake.prompt));
    EXPECT_EQ(test::fileText(path), std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(std::filesystem::exists(folder.file("Athens.LXB")));
}

TEST(TranslationImage, OneLetterInSlot0Gives1661Bytes)
{
    CTranslation translation;
    translation.setName("R");
    ASSERT_TRUE(translation.setCharSet(4));
    translation.setText(0, "Z");
    translation.setText(1623, "never sent");
    FakePlatform fake;
    const auto image = TranslationImage::build(translation, fake.progress);
    ASSERT_TRUE(image.has_value());
    // 30 name bytes, 2 for the character set, "Z" and its zero, 1622 empty texts of one zero byte
    // each, one end byte and 4 CRC bytes: 30 + 2 + 2 + 1623 + 4 = 1661. Slot 1623 is never sent.
    ASSERT_EQ(image->size(), 1661u);
    EXPECT_EQ(bytesText(*image, 0, 30), "R" + std::string(29, '\0'));
    EXPECT_EQ(bytesText(*image, 30, 2), std::string("\x00\x04", 2));
    EXPECT_EQ(bytesText(*image, 32, 2), std::string("Z\0", 2));
    EXPECT_EQ(bytesText(*image, 34, 1623), std::string(1623, '\0')); // 1622 empty texts and the end byte
    EXPECT_TRUE(ImageReader::hasValidCrc(*image));
    EXPECT_EQ(fake.progress.texts, std::vector<std::string>{"Building translation image..."});
    // The progress model moves once per sent text, 1623 times in all.
    EXPECT_EQ(fake.progress.model.position(), 1623);
}

TEST(TranslationImage, CancelAbandonsTheImage)
{
    CTranslation translation;
    FakePlatform fake;
    // The fake progress reports a cancel at its 500th check; build stops there and returns no
    // image.
    fake.progress.cancelAtCheck = 500;
    EXPECT_FALSE(TranslationImage::build(translation, fake.progress).has_value());
    EXPECT_EQ(fake.progress.checks, 500);
}

TEST(TranslationImage, DamagedImagesAreRefusedWithTheirMessages)
{
    CTranslation translation;
    translation.setText(0, "abc");
    const auto image = imageOf(translation);
    auto badCrc = image;
    // Flipping a bit of the last byte spoils the CRC but keeps the length.
    badCrc.back() ^= 0x01;
    // After 1000 texts: 30 + 2 + 4 + 999 bytes.
    const std::size_t after1000 = 30 + 2 + 4 + 999;
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // The cuts leave exactly 1000 texts or only 20 bytes inside the name (1), remove the end byte
    // along with the 4 CRC bytes (2), or keep the end byte with only part or none of the CRC (3).
    const Case cases[] = {
        {cutImage(image, image.size() - after1000), kCorrupt1},
        {cutImage(image, image.size() - 20), kCorrupt1},
        {cutImage(image, 5), kCorrupt2},
        {cutImage(image, 2), kCorrupt3},
        {cutImage(image, 4), kCorrupt3},
        {badCrc, kBadCrc},
    };
    for (const Case& c : cases) {
        FakePlatform fake;
        std::string failure;
        // parse gives no contents and reports why through failure.
        EXPECT_FALSE(TranslationImage::parse(c.bytes, fake.progress, failure).has_value());
        EXPECT_EQ(failure, c.message);
    }
}

TEST(TranslationImage, TextsBeyond65000BytesAreRefusedAndNothingIsKept)
{
    // 1623 texts of 40 bytes and their zero bytes: 66,543 bytes of texts.
    CTranslation big;
    // 1623 texts of 40 bytes, each with a zero byte: 1623 × 41 = 66,543 bytes, past 65,000.
    for (int slot = 0; slot < 1623; ++slot)
        big.setText(slot, std::string(40, 'w'));
    FakePlatform fake;
    CTranslation translation;
    translation.setText(5, "mine");
    // take returns its refusal as text; slot 5 keeps "mine", slot 0 stays empty and modified stays
    // false.
    EXPECT_EQ(TranslationImage::take(translation, imageOf(big), fake.progress),
              "Error processing returned translation... its texts exceed the controller's 65,000 bytes; nothing was "
              "kept");
    EXPECT_EQ(translation.text(5), "mine");
    EXPECT_EQ(translation.text(0), "");
    EXPECT_FALSE(translation.modified());

    // Exactly 65,000 bytes of texts fit: 1622 texts of 39 bytes, one of 364, and the zero bytes.
    CTranslation full;
    for (int slot = 0; slot < 1622; ++slot)
        full.setText(slot, std::string(39, 'f'));
    // 1622 × 39 = 63,258, and 65,000 − 1,623 zero bytes − 63,258 leaves 119 bytes for slot 1622,
    // so the texts total exactly 65,000.
    full.setText(1622, std::string(65000 - 1623 - 1622 * 39, 'l'));
    // An empty string from take means the image was accepted.
    EXPECT_EQ(TranslationImage::take(translation, imageOf(full), fake.progress), "");
    EXPECT_EQ(translation.texts(), full.texts());
}

TEST(TranslationImage, AReceivedImageFillsTheTranslation)
{
    CTranslation sent;
    sent.setName("Kyiv");
    ASSERT_TRUE(sent.setCharSet(1));
    sent.setText(0, "first");
    sent.setText(1622, "last");

    FakePlatform fake;
    CTranslation translation;
    // Slot 1623 is never sent, yet after take the texts must equal the sender's, where that slot
    // is empty.
    translation.setText(1623, "unused slot");
    EXPECT_EQ(TranslationImage::take(translation, imageOf(sent), fake.progress), "");
    EXPECT_EQ(translation.name(), "Kyiv");
    EXPECT_EQ(translation.charSet(), 1);
    EXPECT_EQ(translation.texts(), sent.texts());
    EXPECT_TRUE(translation.modified());
    EXPECT_EQ(fake.progress.texts, std::vector<std::string>{"Processing translation strings ..."});
    EXPECT_EQ(fake.progress.model.position(), 1623);

    FakePlatform cancelling;
    // A cancel at check 10 stops processing; take keeps the default name "New Translation" and
    // leaves modified unset.
    cancelling.progress.cancelAtCheck = 10;
    CTranslation untouched;
    EXPECT_EQ(TranslationImage::take(untouched, imageOf(sent), cancelling.progress),
              "Reading of the returned translation was cancelled; nothing of it was kept");
    EXPECT_EQ(untouched.name(), "New Translation");
    EXPECT_FALSE(untouched.modified());
}

TEST(TranslationImage, CyrillicAndGreekGoThroughFileAndImageByteIdentical)
{
    struct Case {
        int charSet;
        std::string typed;
        std::string bytes;
    };
    const Case cases[] = {{2, test::kCyrillicText, test::kCyrillic1251}, {4, test::kGreekText, test::kGreek1253}};
    for (const Case& c : cases) {
        CTranslation translation;
        ASSERT_TRUE(translation.setCharSet(c.charSet));
        // The typed UTF-8 becomes the set's bytes, which must then come through store, load, build
        // and parse unchanged.
        const auto bytes = CodePage::fromUtf8(c.typed, c.charSet);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(*bytes, c.bytes);
        translation.setText(28, *bytes);

        FakePlatform fake;
        CTranslation fromFile;
        ASSERT_TRUE(LgmFile::load(LgmFile::store(translation), fromFile, fake.prompt, "x.LGM"));
        const auto image = imageOf(fromFile);
        std::string failure;
        const auto contents = TranslationImage::parse(image, fake.progress, failure);
        ASSERT_TRUE(contents.has_value());
        EXPECT_EQ(contents->charSet, c.charSet);
        EXPECT_EQ(contents->texts[28], c.bytes);
        // Converting the received bytes back gives the typed text.
        EXPECT_EQ(CodePage::toUtf8(contents->texts[28], c.charSet), c.typed);
    }
}

TEST(TranslationDump, NothingToSendAndAnotherControllerRevisionAreRefused)
{
    FakePlatform fake;
    CTranslation translation;
    translation.setText(1623, "the unused slot does not count");
    // Only slots 0..1622 count as entries: text in slot 1623 alone is refused, and one entry in
    // slot 1622 is enough to send.
    EXPECT_EQ(TranslationDump::sendRefusal(translation), "No entries defined... nothing to download");
    translation.setText(1622, "x");
    EXPECT_EQ(TranslationDump::sendRefusal(translation), "");
    // 0.0905 passes while 0.08 and -1.0 are refused, each refusal adding the same prompt once.
    EXPECT_TRUE(TranslationDump::checkControllerRevision(0.0905f, fake.prompt));
    EXPECT_FALSE(TranslationDump::checkControllerRevision(0.08f, fake.prompt));
    EXPECT_FALSE(TranslationDump::checkControllerRevision(-1.0f, fake.prompt));
    const std::string wrong = "Translation read/dump requires rigTender and rackPilot.net be the same type/revision.";
    EXPECT_EQ(fake.prompt.texts(), (std::vector<std::string>{wrong, wrong}));
}

} // namespace
} // namespace rt
