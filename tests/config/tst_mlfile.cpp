// The ".ml" file: its exact layout, loading every form the layout allows
// (both identifiers, revision warnings, records that name nothing, damaged
// files) and saving it back unchanged.
#include <gtest/gtest.h>

#include <cstring>

#include "catalog/TextSlots.h"
#include "catalog/ValueText.h"
#include "config/CrigTenderDoc.h"
#include "config/DocumentHeader.h"
#include "config/MlFile.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"
#include "util/AtomicFile.h"
#include "support/Loopback.h"

namespace rt {
namespace {

// Records start here: the document header fills bytes 0 to 93, then four link words of 4 bytes
// each (comm port, address, a float and a fourth word) end at 94 + 16 = 110. A file with no
// records keeps its end marker at this same offset.
constexpr std::size_t kLinkWordsEnd = 110;
// Each record opens with folder, key, instance and count as 32-bit integers, then one type byte
// and one level byte: 4 × 4 + 2 = 18 bytes before the value.
constexpr std::size_t kRecordHead = 18;
// Both the truncated-file test and the surplus-bytes test expect their single message to start
// with this text.
const std::string kTruncatedPrefix = "Unable to read ";

// Each test gets its files from its own temporary folder and its prompts from a fake platform, so
// the messages shown can be inspected and cleared between cases.
class MlFileTest : public ::testing::Test {
protected:
    // The text slots are prepared before every test, ahead of any document being built.
    void SetUp() override { catalog::prepareTextSlots(); }

    // Saves the document to a fresh file and returns that file's bytes. Failures are recorded with
    // EXPECT, so a failed save or read still returns whatever bytes were read, possibly none.
    std::vector<std::uint8_t> saved(CrigTenderDoc& doc)
    {
        const std::string file = m_folder.freshFile("saved.ml");
        EXPECT_TRUE(doc.SaveFile(file));
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(readWholeFile(file, bytes));
        return bytes;
    }

    // Writes the given bytes as a whole file first, so the loader sees a complete file on disk.
    // Returns LoadFile's result unchanged, so callers can test for failure.
    bool load(CrigTenderDoc& doc, const std::vector<std::uint8_t>& bytes)
    {
        const std::string file = m_folder.freshFile("load.ml");
        EXPECT_TRUE(writeFileAtomically(file, bytes));
        return doc.LoadFile(file);
    }

    // Looks up an entry by mnemonic and code number, and reports the pair when the lookup yields
    // null.
    CodeEntry& entry(CrigTenderDoc& doc, const char* mnemonic, int code)
    {
        CodeEntry* found = doc.findEntry(mnemonic, code);
        EXPECT_NE(found, nullptr) << mnemonic << " " << code;
        return *found;
    }

    // Stores the value text through the document as an edit would. Applies the level only when it
    // is zero or more, so the default -1 leaves the level alone. ASSERT_TRUE here returns only
    // from this helper, not from the calling test.
    void set(CrigTenderDoc& doc, const char* mnemonic, int code, const char* value, int level = -1)
    {
        CodeEntry& e = entry(doc, mnemonic, code);
        ASSERT_TRUE(doc.StoreEntryText(e, value));
        if (level >= 0)
            doc.SetSecurityLevel(e, level);
        // Set by hand, so the entry counts as having a value; the tests below compare these known
        // flags after saving and loading.
        e.known = 1;
    }

    // Public so tests can read and clear prompt.shown; every document a test builds shares it.
    test::FakePlatform fake;

private:
    // freshFile hands back a path inside this named folder for each save and load.
    test::TempFolder m_folder{"mlfile"};
};

// A file written by hand: the header, the link words, the records given, 53713.
struct FileBuilder {
    // Takes the identifier and version as given, so identifier and revision handling can be
    // tested. The link words follow in the order the new-document test finds them, with comm port
    // 0 and address kLoopback, which tests read back to see that loading went on.
    explicit FileBuilder(std::int32_t identifier = MlFile::kIdentifier, float version = kDocumentVersion)
    {
        writeDocumentHeader(writer, DocumentHeader{identifier, version, MlFile::kDescription, "written by a test"});
        writer.writeI32(0);
        writer.writeU32(rt::test::kLoopback);
        writer.writeF32(0.0f);
        writer.writeU32(0xCAFEu);
    }
    // Appends one record exactly as given. Nothing checks that the fields name an entry or that
    // the value's length suits the type, so the loader can be fed records it must skip.
    FileBuilder& record(std::int32_t folder, std::int32_t key, std::int32_t instance, std::int32_t count,
                        std::uint8_t type, std::uint8_t level, std::vector<std::uint8_t> value)
    {
        for (std::int32_t field : {folder, key, instance, count})
            writer.writeI32(field);
        writer.writeU8(type);
        writer.writeU8(level);
        // The value bytes follow the two head bytes directly, so a record with an empty value adds
        // only the 18 head bytes.
        writer.writeBytes(value);
        return *this;
    }
    // Appends the end marker and returns everything written; call it once, after the last record.
    std::vector<std::uint8_t> finish()
    {
        writer.writeI32(MlFile::kEndMarker);
        return writer.bytes();
    }
    ArchiveWriter writer;
};

// Reads a little-endian 32-bit word at byte offset at. Each byte promotes to int, and a byte of
// 0x80 or more shifted by 24 would not fit a signed int, so the top byte is widened to unsigned
// first. Example: bytes 0x01 0x00 0x00 0x00 give 1.
std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A new document with no values saves only the header and the link words, shows no prompt, and
// counts as unmodified once saved.
TEST_F(MlFileTest, ANewDocumentSavesAsHeaderLinkWordsAndEndMarker)
{
    CrigTenderDoc doc(fake.platform());
    doc.NewDocument();
    const auto bytes = saved(doc);

    // 110 bytes of header and link words plus the 4-byte end marker give 114, so a new document
    // writes no records.
    ASSERT_EQ(bytes.size(), 114u);
    EXPECT_EQ(u32At(bytes, 0), 30521u);
    EXPECT_EQ(u32At(bytes, 4), 0x3DB851ECu);
    // The description starts at byte 8 as a zero-terminated text, and byte 50, the last of its
    // field, is zero. The notice text begins at 51, and byte 93, just before the link words, is
    // zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[8])), "rackPilot.net Data File (.ml) ");
    EXPECT_EQ(bytes[50], 0);
    EXPECT_NE(bytes[51], 0) << "a notice text follows";
    EXPECT_EQ(bytes[93], 0);
    EXPECT_EQ(u32At(bytes, 94), 1u) << "COM1";
    EXPECT_EQ(u32At(bytes, 98), 1u) << "unit address 1";
    EXPECT_EQ(u32At(bytes, 102), 0u);
    // The fourth link word at 106 is left unchecked; the end marker follows it at 110.
    EXPECT_EQ(u32At(bytes, 110), 53713u);
    EXPECT_TRUE(fake.prompt.shown.empty());
    EXPECT_FALSE(doc.IsModified());
    // The title is the path's file name, the text after its last slash.
    EXPECT_EQ(doc.title(), doc.path().substr(doc.path().find_last_of('/') + 1));
}

TEST_F(MlFileTest, RecordSizesFollowTheValueType)
{
    // valueBytes is the size of the single record's value. A text takes 25 bytes whatever its
    // width, as the two SY text cases of width 3 and 20 show.
    const struct {
        const char* mnemonic;
        int code;
        const char* value;
        std::size_t valueBytes;
    } cases[] = {
        {"SY", 112, "GPM", 25},          // text of width 3
        {"SY", 733, "HAZMAT CLASS 3", 25}, // text of width 20
        {"CF", 104, "1200", 4},          // 32-bit float
        {"CF", 103, "2", 1},             // option number
        {"SY", 164, "2", 2},             // 16-bit
        {"SY", 721, "3232235521", 4},    // 32-bit address
    };
    // Each case uses a fresh document, so its saved file holds exactly one record, whose head
    // begins at kLinkWordsEnd.
    for (const auto& c : cases) {
        CrigTenderDoc doc(fake.platform());
        set(doc, c.mnemonic, c.code, c.value);
        const auto bytes = saved(doc);
        // Example for the float case: 114 + 18 + 4 = 136 bytes.
        ASSERT_EQ(bytes.size(), 114u + kRecordHead + c.valueBytes) << c.mnemonic << " " << c.code;
        const CodeEntry& e = entry(doc, c.mnemonic, c.code);
        // The head's first word is the entry's folder and its second the code number; the type
        // byte sits at offset 16 of the head, after the four words.
        EXPECT_EQ(u32At(bytes, kLinkWordsEnd), static_cast<std::uint32_t>(e.folder));
        EXPECT_EQ(u32At(bytes, kLinkWordsEnd + 4), static_cast<std::uint32_t>(c.code));
        EXPECT_EQ(bytes[kLinkWordsEnd + 16], e.descriptor->type);
        // The value bytes match the configuration image at the entry's place for instance 0, so a
        // record carries the image's own bytes for that code.
        const long offset = catalog::valueOffset(*e.descriptor, 0);
        EXPECT_EQ(std::memcmp(&bytes[kLinkWordsEnd + kRecordHead], doc.configurationImage().data() + offset,
                              c.valueBytes),
                  0);
    }
}

// Recipe 3's code 2 is stored in folder 14, with the recipe's zero-based number as instance and
// the recipe folder's 10 codes as count: folder 14, key 2, instance 2, count 10.
TEST_F(MlFileTest, ARecipeThreeRecordNamesFolderFourteenInstanceTwo)
{
    CrigTenderDoc doc(fake.platform());
    set(doc, "03", 2, "PREMIUM");
    const auto bytes = saved(doc);
    ASSERT_EQ(bytes.size(), 114u + kRecordHead + 25);
    EXPECT_EQ(u32At(bytes, kLinkWordsEnd), 14u);
    EXPECT_EQ(u32At(bytes, kLinkWordsEnd + 4), 2u);
    EXPECT_EQ(u32At(bytes, kLinkWordsEnd + 8), 2u);
    EXPECT_EQ(u32At(bytes, kLinkWordsEnd + 12), 10u);
    // The text is zero-terminated within its 25 bytes, so reading it as a C string yields just the
    // stored text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[kLinkWordsEnd + kRecordHead])), "PREMIUM");

    CrigTenderDoc loaded(fake.platform());
    ASSERT_TRUE(load(loaded, bytes));
    // The loaded text comes back padded with spaces to the code's width. Only recipe 3's entry
    // receives it; the same code in recipes 2 and 4 stays unknown.
    EXPECT_EQ(loaded.EntryValueText(entry(loaded, "03", 2)), "PREMIUM  ");
    EXPECT_EQ(entry(loaded, "02", 2).known, 0);
    EXPECT_EQ(entry(loaded, "04", 2).known, 0);
}

// Every known entry must load with the same value and level, the link settings and the saved word
// must come back, and saving the loaded document must reproduce the first file.
TEST_F(MlFileTest, ValuesLevelsAndLinkSurviveARoundTripByteForByte)
{
    CrigTenderDoc doc(fake.platform());
    // Comm port 7 and an address, both read back later from the loaded document.
    doc.connection().setLinkSettings(7, 0x0A000005u);
    doc.setSavedWord(0x12345678u);
    set(doc, "CF", 101, "1", 3);
    set(doc, "SY", 502, "123.4", 2);
    set(doc, "SY", 341, "1.00025", 0);
    set(doc, "SY", 691, "TANK LOW", 1);
    set(doc, "SY", 692, "TANK HIGH", 3);
    set(doc, "01", 11, "2.5", 2);
    set(doc, "12", 18, "99", -1);
    set(doc, "SY", 165, "3");
    // A level whose code's value was never changed still travels.
    set(doc, "SY", 113, "0", 3);
    const auto first = saved(doc);

    CrigTenderDoc loaded(fake.platform());
    ASSERT_TRUE(load(loaded, first));
    EXPECT_TRUE(fake.prompt.shown.empty());
    EXPECT_EQ(loaded.connection().commPort(), 7);
    EXPECT_EQ(loaded.connection().ipAddress(), 0x0A000005u);
    EXPECT_EQ(loaded.savedWord(), 0x12345678u);
    // Entries are matched by index, which assumes both documents list their entries in the same
    // order.
    for (const CodeEntry& e : doc.entries()) {
        const CodeEntry& other = loaded.entries()[static_cast<std::size_t>(doc.indexOf(e))];
        EXPECT_EQ(other.known, e.known);
        if (e.known) {
            EXPECT_EQ(loaded.EntryValueText(other), doc.EntryValueText(e));
            EXPECT_EQ(loaded.SecurityLevel(other), doc.SecurityLevel(e));
        }
    }
    EXPECT_EQ(loaded.SecurityLevel(entry(loaded, "SY", 113)), 3);
    // SY 165 was set with no level, so its loaded level is 0.
    EXPECT_EQ(loaded.SecurityLevel(entry(loaded, "SY", 165)), 0) << "a code without a level";
    // Saving again must give the same bytes, including the order of the records.
    EXPECT_EQ(saved(loaded), first);
}

TEST_F(MlFileTest, RevisionMessages)
{
    const std::string older = "This file was last saved with rigTender Revision 0.07\nProgram codes added after "
                              "Revision 0.07 will not yet have values programmed.";
    const std::string incompatible
        = "This file was last saved with a previous version of rigTender (0.07) that is not compatible with the "
          "current version.\nThe data loaded from the file may become corrupted when used with newer versions of "
          "rigTender (revision 0.08 and above). \nIt is recommended that you either regenerate this data file by "
          "reading the data from the rackPilot again or \ninstall the matching rigTender revision (0.07) to work "
          "with this file.";
    const std::string newer = "This file was created with a newer revision rigTender (Rev0.12). Not all data will "
                              "be loaded.\nWarning: Saving the file from this rigTender (rev 0.09) may result in "
                              "data loss.";
    const struct {
        std::int32_t identifier;
        float version;
        std::vector<std::string> messages;
    } cases[] = {
        {MlFile::kIdentifier, 0.09f, {}},
        {MlFile::kOlderIdentifier, 0.09f, {}},
        {MlFile::kIdentifier, 0.07f, {older}},
        {MlFile::kOlderIdentifier, 0.07f, {incompatible}},
        {MlFile::kIdentifier, 0.12f, {newer}},
        {MlFile::kOlderIdentifier, 0.12f, {newer}},
    };
    // A fresh fake for each case keeps each case's prompts apart.
    for (const auto& c : cases) {
        test::FakePlatform local;
        CrigTenderDoc doc(local.platform());
        EXPECT_TRUE(load(doc, FileBuilder(c.identifier, c.version).finish()));
        EXPECT_EQ(local.prompt.texts(), c.messages) << c.identifier << " " << c.version;
        // The link words after the header are read in every case, so a revision warning never
        // stops the load.
        EXPECT_EQ(doc.connection().ipAddress(), rt::test::kLoopback) << "loading goes on";
    }
}

// Under the older identifier, a record names its code by position in its folder rather than by
// code number, and its count field holds the folder's count.
TEST_F(MlFileTest, TheOlderLayoutNamesCodesByPosition)
{
    CrigTenderDoc doc(fake.platform());
    const CodeEntry& volumeUnits = entry(doc, "SY", 113);
    const CodeEntry& recipeRate = entry(doc, "02", 12);
    FileBuilder file(MlFile::kOlderIdentifier);
    // SY 113 in folder 5, with type 6, level 2 and a one-byte value of 3.
    file.record(5, volumeUnits.position, 0, volumeUnits.folderCount, 6, 2, {3});
    std::vector<std::uint8_t> rate(4);
    const float value = 45.5f;
    std::memcpy(rate.data(), &value, 4);
    // Instance 1 selects recipe 2 in folder 14, and the float 45.5 goes into the value as its 4
    // raw bytes.
    file.record(14, recipeRate.position, 1, 10, 4, 1, rate);

    ASSERT_TRUE(load(doc, file.finish()));
    EXPECT_EQ(doc.EntryDisplayText(volumeUnits), "3 Lit");
    EXPECT_EQ(doc.SecurityLevel(volumeUnits), 2);
    // Recipe 2's rate shows as "0045.5", while recipe 1's same code stays unknown, so the instance
    // was honoured.
    EXPECT_EQ(doc.EntryValueText(recipeRate), "0045.5");
    EXPECT_EQ(entry(doc, "01", 12).known, 0);
}

// Each record that names no entry must be passed over with its value bytes consumed, or the
// records after it would be read from the wrong place. Only the last two records apply.
TEST_F(MlFileTest, RecordsThatNameNoEntryAreSkippedWithTheirValues)
{
    CrigTenderDoc doc(fake.platform());
    FileBuilder file;
    // 25 bytes, the size of a text value, with no terminating zero.
    const std::vector<std::uint8_t> text(25, 'Z');
    file.record(0, 101, 0, 18, 0, 1, text)     // folder 0 holds no codes
        .record(13, 1, 0, 10, 0, 1, text)      // nor does folder 13
        .record(26, 1, 0, 10, 0, 1, text)      // beyond the last folder
        .record(-3, 1, 0, 10, 0, 1, text)
        .record(5, 999, 0, 29, 0, 1, text)     // no such code
        .record(5, 113, 1, 29, 6, 1, {9})      // a plain folder has one instance
        .record(14, 2, 12, 10, 0, 1, text)     // recipe 13
        .record(25, 2, 1, 10, 0, 1, text)      // recipe 12 is the last
        .record(14, 2, -1, 10, 0, 1, text)
        .record(5, 113, 0, 29, 42, 3, {})      // an unknown type carries no value
        .record(5, 112, 0, 29, 0, 2, {'G', 'P', 'M', 0, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x',
                                      'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'});
    ASSERT_TRUE(load(doc, file.finish()));

    EXPECT_TRUE(fake.prompt.shown.empty());
    int known = 0;
    for (const CodeEntry& e : doc.entries())
        known += e.known;
    // After all the skipped records, only SY 112 and SY 113 are known.
    EXPECT_EQ(known, 2);
    // SY 112's value bytes hold "GPM", a zero and then filler; the text ends at the zero.
    EXPECT_EQ(doc.EntryValueText(entry(doc, "SY", 112)), "GPM");
    // SY 113's last record has an unknown type and no value bytes. Its level 3 is still applied,
    // and the entry becomes known with a value of 0, shown as "0 Gal".
    EXPECT_EQ(doc.SecurityLevel(entry(doc, "SY", 113)), 3);
    EXPECT_EQ(doc.EntryDisplayText(entry(doc, "SY", 113)), "0 Gal");
}

TEST_F(MlFileTest, ATextRecordWritesAllItsBytesFromTheValuesPlace)
{
    // The text code whose place lies nearest the image's end.
    CrigTenderDoc doc(fake.platform());
    // Keeps the type-0 entry with the largest value offset; on a tie, the first such entry found
    // is kept.
    const CodeEntry* last = nullptr;
    for (const CodeEntry& e : doc.entries()) {
        if (e.descriptor->type == 0
            && (last == nullptr
                || catalog::valueOffset(*e.descriptor, e.instance)
                    > catalog::valueOffset(*last->descriptor, last->instance)))
            last = &e;
    }
    ASSERT_NE(last, nullptr);
    // The record carries the text, its zero and whatever followed it in the image.
    const std::vector<std::uint8_t> text(25, 'Q');
    FileBuilder file;
    // The record's 25 bytes may be more than the room left before the image ends.
    file.record(last->folder, last->codeNumber, last->instance, last->folderCount, 0, 0, text);
    ASSERT_TRUE(load(doc, file.finish()));
    const long offset = catalog::valueOffset(*last->descriptor, last->instance);
    // Only the bytes that fit are checked. Example: a place 10 bytes before the end of the image
    // checks just those 10 bytes.
    const std::size_t written = std::min<std::size_t>(25, doc.configurationImage().size() - offset);
    for (std::size_t i = 0; i < written; ++i)
        EXPECT_EQ(doc.configurationImage()[offset + i], 'Q');
    // last points into doc's own entries, so it shows the state after loading.
    EXPECT_EQ(last->known, 1);
}

// A refused identifier shows the same single message each time and leaves the document's values
// and link untouched.
TEST_F(MlFileTest, AWrongIdentifierIsAnUnexpectedFormatAndChangesNothing)
{
    CrigTenderDoc doc(fake.platform());
    set(doc, "SY", 112, "ABC", 2);
    for (std::int32_t identifier : {0, 30522, 0x7739 << 8, 53713}) {
        // Cleared before each load, so each load must show exactly one message.
        fake.prompt.shown.clear();
        EXPECT_FALSE(load(doc, FileBuilder(identifier).finish()));
        EXPECT_EQ(fake.prompt.texts(), std::vector<std::string>{"Unexpected file format."});
    }
    // The refused loads leave the earlier value and the default comm port 1 in place.
    EXPECT_EQ(doc.EntryValueText(entry(doc, "SY", 112)), "ABC");
    EXPECT_EQ(doc.connection().commPort(), 1);
}

TEST_F(MlFileTest, ATruncatedFileFailsAtEveryLengthAndChangesNothing)
{
    CrigTenderDoc source(fake.platform());
    set(source, "SY", 112, "GPM", 2);
    set(source, "CF", 104, "1200", 1);
    set(source, "05", 2, "JET A", 3);
    const auto bytes = saved(source);

    CrigTenderDoc doc(fake.platform());
    set(doc, "SY", 113, "4", 1);
    // Tries every prefix from empty to one byte short of the whole file, so the loader is cut off
    // inside the header, the link words, each record's head and value, and the end marker in turn.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        fake.prompt.shown.clear();
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(load(doc, cut)) << length;
        ASSERT_EQ(fake.prompt.shown.size(), 1u) << length;
        // rfind at position 0 checks that the text starts with the prefix.
        EXPECT_EQ(fake.prompt.shown[0].text.rfind(kTruncatedPrefix, 0), 0u) << fake.prompt.shown[0].text;
        EXPECT_NE(fake.prompt.shown[0].text.find("ends before its end marker"), std::string::npos);
    }
    // The document's earlier SY 113 value survives every failed load, and nothing from the source
    // file reaches it.
    EXPECT_EQ(doc.EntryDisplayText(entry(doc, "SY", 113)), "4 M3");
    EXPECT_EQ(entry(doc, "SY", 112).known, 0);
}

TEST_F(MlFileTest, BytesAfterTheEndMarkerAreADamagedFileThatChangesNothing)
{
    CrigTenderDoc source(fake.platform());
    set(source, "SY", 112, "GPM", 2);
    const auto bytes = saved(source);

    CrigTenderDoc doc(fake.platform());
    set(doc, "SY", 113, "4", 1);
    // A single zero, four 0xFF bytes, and a whole second copy of the file are each appended after
    // the end marker.
    for (const std::vector<std::uint8_t>& surplus :
         {std::vector<std::uint8_t>{0}, std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}, bytes}) {
        fake.prompt.shown.clear();
        std::vector<std::uint8_t> longer = bytes;
        longer.insert(longer.end(), surplus.begin(), surplus.end());
        ASSERT_FALSE(load(doc, longer)) << surplus.size();
        ASSERT_EQ(fake.prompt.shown.size(), 1u);
        EXPECT_EQ(fake.prompt.shown[0].text.rfind(kTruncatedPrefix, 0), 0u) << fake.prompt.shown[0].text;
        // The reason is compared from the first colon on, which assumes no colon appears earlier
        // in the message, including in the path.
        EXPECT_EQ(fake.prompt.shown[0].text.substr(fake.prompt.shown[0].text.find(':')),
                  ": the file goes on after its end marker.");
        // The message offers only an OK button, with an error icon.
        EXPECT_EQ(fake.prompt.shown[0].style, kMsgOk | kMsgIconError);
    }
    EXPECT_EQ(doc.EntryDisplayText(entry(doc, "SY", 113)), "4 M3");
    EXPECT_EQ(entry(doc, "SY", 112).known, 0);
}

TEST_F(MlFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    CrigTenderDoc doc(fake.platform());
    set(doc, "SY", 112, "GPM");
    // Marked modified first, so the test can see that the failed save keeps the flag.
    doc.SetModifiedFlag();
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(doc.SaveFile(test::tempPath("no-such-folder") + "/x.ml"));
    ASSERT_EQ(fake.prompt.shown.size(), 1u);
    EXPECT_EQ(fake.prompt.shown[0].text.rfind("Unable to save ", 0), 0u);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MlFileTest, ASaveThatFailsHalfWayLeavesThePreviousFileWhole)
{
    const std::string path = test::tempPath("halfway.ml");
    CrigTenderDoc doc(fake.platform());
    set(doc, "SY", 112, "GPM");
    ASSERT_TRUE(doc.SaveFile(path));
    std::vector<std::uint8_t> previous;
    ASSERT_TRUE(readWholeFile(path, previous));

    set(doc, "SY", 112, "LPM");
    set(doc, "SY", 121, "A longer position name");
    set(doc, "SY", 502, "123.4");
    doc.SetModifiedFlag();
    {
        // The limit is the old file's size, and the new content is larger, with a longer text and
        // more records, so the write stops part way. The limit lasts only for this block.
        const test::FileSizeLimit limit(previous.size());
        // Without an active limit the save could succeed, and the test would prove nothing.
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(doc.SaveFile(path));
    }
    // The system's error text for an oversized file follows the path.
    EXPECT_EQ(fake.prompt.texts(), std::vector<std::string>{"Unable to save " + path + ": " + path + ": File too large"});
    EXPECT_TRUE(doc.IsModified());
    std::vector<std::uint8_t> after;
    ASSERT_TRUE(readWholeFile(path, after));
    // The file on disk still holds the first save's bytes, so the failed save never replaced it.
    EXPECT_EQ(after, previous);
    CrigTenderDoc reopened(fake.platform());
    ASSERT_TRUE(reopened.LoadFile(path));
    EXPECT_EQ(reopened.EntryDisplayText(entry(reopened, "SY", 112)), "GPM");
    // The reopened document has only the first save's records: SY 502, set after that save, is
    // unknown.
    EXPECT_EQ(entry(reopened, "SY", 502).known, 0);
}

TEST_F(MlFileTest, AMissingFileSaysSo)
{
    CrigTenderDoc doc(fake.platform());
    EXPECT_FALSE(doc.LoadFile(test::tempPath("no-such-file.ml")));
    ASSERT_EQ(fake.prompt.shown.size(), 1u);
    EXPECT_EQ(fake.prompt.shown[0].text.rfind("Unable to open ", 0), 0u);
}

// Loading a file with no records clears every value and level, not only those the file names, and
// leaves the document unmodified.
TEST_F(MlFileTest, OpeningAFileReplacesEveryValue)
{
    CrigTenderDoc doc(fake.platform());
    set(doc, "SY", 112, "ABC", 2);
    CrigTenderDoc empty(fake.platform());
    ASSERT_TRUE(load(doc, saved(empty)));
    EXPECT_EQ(entry(doc, "SY", 112).known, 0);
    EXPECT_EQ(doc.SecurityLevel(entry(doc, "SY", 112)), 0);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
} // namespace rt
