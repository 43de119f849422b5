// The equation set document: the list edits and their 50-line limit, the
// ".EQM" file byte for byte, loading damaged files, and the printout.
#include <gtest/gtest.h>

#include <cstring>

#include "EquationSets.h"
#include "catalog/TextSlots.h"
#include "sidedocs/equations/EqmFile.h"
#include "sidedocs/equations/EquationPrint.h"
#include "util/ArchiveReader.h"

namespace rt::equations {
namespace {

using test::buildSet;

class EquationDocTest : public ::testing::Test {
protected:
    // Each test first prepares the catalog's text slots, which the line texts and parser checks
    // rely on.
    void SetUp() override { catalog::prepareTextSlots(); }
};

// Makes a default new line with only its register number changed. The tests use these numbers to
// follow where each line ends up.
CEquation numbered(int number)
{
    CEquation line = CEquation::newLine();
    line.registerNumber = static_cast<std::uint16_t>(number);
    return line;
}

std::vector<int> numbers(const CEquationDoc& doc)
{
    std::vector<int> out;
    for (const CEquation& line : doc.lines())
        out.push_back(line.registerNumber);
    return out;
}

// Traces the placement rules. insertNew(nullopt) goes to index 0, and insertNew(i) goes to i+1: 1,
// then 2 on top, then 3 after index 0, giving {2,3,1}. paste(nullopt) appends at 3, and paste(1)
// goes to 2, giving {2,3,5,1,4}.
TEST_F(EquationDocTest, InsertAndPastePlaceTheLineAndMarkTheSet)
{
    CEquationDoc doc;
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.insertNew(std::nullopt, numbered(1)), 0u);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.insertNew(std::nullopt, numbered(2)), 0u); // at the top when none is selected
    EXPECT_EQ(doc.insertNew(0, numbered(3)), 1u);             // after the selected line
    EXPECT_EQ(numbers(doc), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(doc.paste(std::nullopt, numbered(4)), 3u);      // at the end when none is selected
    EXPECT_EQ(doc.paste(1, numbered(5)), 2u);
    EXPECT_EQ(numbers(doc), (std::vector<int>{2, 3, 5, 1, 4}));
    // The stored text names register 5, though numbered() changed only registerNumber after
    // newLine.
    EXPECT_EQ(doc.line(2).text, "TEMPBOOL5 = 0");
}

// The limit is 50 lines: 49 pastes and one insert reach it. The flag is then cleared, so the check
// shows that refused inserts and pastes return nullopt and leave the set unmodified.
TEST_F(EquationDocTest, TheFiftyFirstLineIsRefusedByInsertAndByPaste)
{
    CEquationDoc doc;
    for (int i = 1; i <= 49; ++i)
        ASSERT_TRUE(doc.paste(std::nullopt, numbered(i)));
    EXPECT_FALSE(doc.isFull());
    ASSERT_TRUE(doc.insertNew(std::nullopt, numbered(50)));
    EXPECT_TRUE(doc.isFull());
    doc.setModified(false);
    EXPECT_EQ(doc.insertNew(3, numbered(51)), std::nullopt);
    EXPECT_EQ(doc.paste(3, numbered(51)), std::nullopt);
    EXPECT_EQ(doc.paste(std::nullopt, numbered(51)), std::nullopt);
    EXPECT_EQ(doc.size(), 50u);
    EXPECT_FALSE(doc.isModified());
    EXPECT_STREQ(CEquationDoc::kFullMessage, "Cannot add any more equation lines... maximum reached");
}

// The moves refuse at the ends and for an index past the end, returning false and leaving the flag
// clear. moveDown(0) turns {1,2,3} into {2,1,3}, and moveUp(2) then gives {2,3,1}. remove(1) drops
// the 3.
TEST_F(EquationDocTest, MoveUpAndDownSwapWithTheNeighbourAndStopAtTheEnds)
{
    CEquationDoc doc;
    for (int i = 1; i <= 3; ++i)
        doc.paste(std::nullopt, numbered(i));
    doc.setModified(false);
    EXPECT_FALSE(doc.moveUp(0));
    EXPECT_FALSE(doc.moveDown(2));
    EXPECT_FALSE(doc.moveDown(7));
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.moveDown(0));
    EXPECT_EQ(numbers(doc), (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(doc.moveUp(2));
    EXPECT_EQ(numbers(doc), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(doc.isModified());
    doc.remove(1);
    EXPECT_EQ(numbers(doc), (std::vector<int>{2, 1}));
}

// 42 characters is one less than the 43-byte fixed name field read in EqmLayout.
TEST_F(EquationDocTest, NameIsCutToFortyTwoCharacters)
{
    CEquationDoc doc;
    doc.setName(std::string(50, 'N'));
    EXPECT_EQ(doc.name(), std::string(42, 'N'));
}

// The shared four-line set: a TEMPBOOL line, a comment, a disabled USERFLOAT line that uses both
// temporaries, and a TEMPFLOAT line. It is named "Bay 3", with disable-all on.
CEquationDoc sampleSet()
{
    return buildSet({
        {kTempBool, 1, "USERBOOL1 AND NOT USERBOOL2"},
        {kComment, 1, "pump interlock"},
        {kUserFloat, 2, "TEMPFLOAT1 IF TEMPBOOL1", true},
        {kTempFloat, 1, "USERFLOAT7 + 300"},
    }, "Bay 3", true);
}

// Walks the .EQM bytes field by field. The header is an identifier and version bits, then three
// 43-byte fixed texts, disable-all, the line count, a 0xFFFF tag, the schema and the class name.
// After that come the line records.
TEST_F(EquationDocTest, EqmLayout)
{
    const CEquationDoc doc = sampleSet();
    const std::vector<std::uint8_t> bytes = EqmFile::store(doc);
    ArchiveReader reader(bytes);
    std::int32_t id = 0;
    std::uint32_t versionBits = 0;
    std::string description, notice, name;
    ASSERT_TRUE(reader.readI32(id) && reader.readU32(versionBits) && reader.readFixedText(description, 43)
                && reader.readFixedText(notice, 43) && reader.readFixedText(name, 43));
    EXPECT_EQ(id, 30568);
    EXPECT_EQ(versionBits, 0x3DB851ECu);
    EXPECT_EQ(description, "RIGTENDER EquationSet(.EQM)");
    EXPECT_EQ(name, "Bay 3");
    std::int32_t disableAll = 0;
    std::uint16_t count = 0, tag = 0, schema = 0, nameLength = 0;
    ASSERT_TRUE(reader.readI32(disableAll) && reader.readU16(count) && reader.readU16(tag) && reader.readU16(schema)
                && reader.readU16(nameLength));
    EXPECT_EQ(disableAll, 1);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(tag, 0xFFFF);
    EXPECT_EQ(schema, 0);
    ASSERT_EQ(nameLength, 9);
    // The class name has no terminator in the file. It is compared in place and then skipped.
    ASSERT_EQ(std::memcmp(bytes.data() + reader.position(), "CEquation", 9), 0);
    reader.skip(9);
    // First line: type, register number, five (value, kind, operator), disabled.
    std::int32_t type = 0, kind = 0, op = 0, disabled = 0;
    std::uint16_t number = 0;
    double value = 0;
    ASSERT_TRUE(reader.readI32(type) && reader.readU16(number));
    EXPECT_EQ(type, kTempBool);
    EXPECT_EQ(number, 1);
    // Only the first (value, kind, operator) triple is decoded.
    ASSERT_TRUE(reader.readF64(value) && reader.readI32(kind) && reader.readI32(op));
    EXPECT_EQ(value, 3 * 0.0 + 256 + 1); // USERBOOL1
    EXPECT_EQ(kind, kNamedRegister);
    EXPECT_EQ(op, 0x103); // AND with NOT
    // Skips the other four triples of 8 + 4 + 4 = 16 bytes each.
    reader.skip(4 * 16);
    ASSERT_TRUE(reader.readI32(disabled));
    EXPECT_EQ(disabled, 0);
    // The comment: a class reference, its type and its text.
    ASSERT_TRUE(reader.readU16(tag) && reader.readI32(type));
    // A later record refers back to the class already named, by tag 0x8001, instead of repeating
    // "CEquation".
    EXPECT_EQ(tag, 0x8001);
    EXPECT_EQ(type, kComment);
    std::string text;
    ASSERT_TRUE(reader.readString(text));
    // The comment's stored text carries the prefix that line texts show for comments, not just the
    // raw "pump interlock".
    EXPECT_EQ(text, ";  pump interlock");
    ASSERT_TRUE(reader.readU16(tag));
    EXPECT_EQ(tag, 0x8001);
    // Each remaining non-comment line takes 4 + 2 + 5×16 + 4 = 90 bytes, the same as the first
    // line read here. A 2-byte class tag comes between them, so the file ends exactly 182 bytes
    // past this point.
    EXPECT_EQ(bytes.size(), reader.position() + 90 + 2 + 90);
}

// A stored set loads back with its name, disable-all flag, lines and rebuilt texts. load also
// reports version 0.09, and the loaded set starts unmodified.
TEST_F(EquationDocTest, EqmRoundTrip)
{
    const CEquationDoc doc = sampleSet();
    CEquationDoc loaded;
    std::string error;
    float version = 0;
    ASSERT_TRUE(EqmFile::load(EqmFile::store(doc), loaded, "bay3.EQM", error, &version)) << error;
    EXPECT_EQ(version, 0.09f);
    EXPECT_EQ(loaded.name(), "Bay 3");
    EXPECT_TRUE(loaded.disableAll());
    EXPECT_EQ(loaded.lines(), doc.lines());
    EXPECT_EQ(loaded.line(2).text, "USERFLOAT2 = TEMPFLOAT1 IF TEMPBOOL1");
    EXPECT_FALSE(loaded.isModified());
}

TEST_F(EquationDocTest, EqmDamagedFilesLeaveTheSetUnchanged)
{
    const std::vector<std::uint8_t> good = EqmFile::store(sampleSet());
    const CEquationDoc before = buildSet({{kUserBool, 4, "TRUE"}});
    // Every strict prefix of a good file, from empty up to one byte short, must fail with the same
    // message. The document keeps its earlier single line each time.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        CEquationDoc doc = before;
        std::string error;
        ASSERT_FALSE(EqmFile::load({good.data(), cut}, doc, "cut.EQM", error)) << cut;
        EXPECT_EQ(error, "Unable to read cut.EQM: the file ends before its last equation line.") << cut;
        EXPECT_EQ(doc.lines(), before.lines());
    }
    struct Damage {
        std::size_t offset;
        std::uint8_t value;
    };
    // the identifier; the class name; a line type of 21; an operand kind of 8; an operator beyond ANOP
    const std::size_t firstLine = 94 + 43 + 4 + 2 + 2 + 2 + 2 + 9;
    // Each damage overwrites one byte of a fresh copy. The offsets are the identifier's first
    // byte, the class name's first byte, and the first line's type. Past the type (4) and number
    // (2), +8 reaches the first operand kind and +12 the first operator.
    for (const Damage& damage : {Damage{0, 0x69}, Damage{94 + 43 + 4 + 2 + 2 + 2 + 2, 'X'}, Damage{firstLine, 21},
                                 Damage{firstLine + 4 + 2 + 8, 8}, Damage{firstLine + 4 + 2 + 12, 27}}) {
        std::vector<std::uint8_t> bad = good;
        bad[damage.offset] = damage.value;
        CEquationDoc doc = before;
        std::string error;
        EXPECT_FALSE(EqmFile::load(bad, doc, "bad.EQM", error)) << damage.offset;
        EXPECT_EQ(error, "Unexpected file format.") << damage.offset;
        EXPECT_EQ(doc.lines(), before.lines());
    }
}

TEST_F(EquationDocTest, PrintoutPagesCarryTheHeader)
{
    CEquationDoc doc = buildSet({{kUserBool, 1, "TRUE"}, {kUserBool, 2, "FALSE"}, {kUserBool, 3, "ON"}}, "Bay 3");
    const std::time_t when = 1765555200; // 2025-12-12 16:00 UTC
    setenv("TZ", "UTC", 1);
    tzset();
    const std::vector<PrintPage> pages = EquationPrint::pages(doc, when, 4);
    ASSERT_EQ(pages.size(), 2u);
    const std::string header = "Bay 3 - Printed December 12, 2025 16:00";
    EXPECT_EQ(pages[0], (PrintPage{{0, header, PrintLineKind::Title},
                                   {2, "USERBOOL1 = TRUE", PrintLineKind::Item},
                                   {3, "USERBOOL2 = FALSE", PrintLineKind::Item}}));
    EXPECT_EQ(pages[1], (PrintPage{{0, header, PrintLineKind::Title}, {2, "USERBOOL3 = ON", PrintLineKind::Item}}));
}

} // namespace
} // namespace rt::equations

namespace rt::equations {
namespace {

// Copies each sample line to clipboard bytes and back. Non-comment lines are given a stale text
// first, so matching the original proves the text is rebuilt from the fields. Dropping the last
// byte must make lineFromBytes fail.
TEST_F(EquationDocTest, ClipboardBytesCarryTheFieldsAndRebuildTheText)
{
    const CEquationDoc doc = sampleSet();
    for (const CEquation& line : doc.lines()) {
        const std::vector<std::uint8_t> bytes = EqmFile::lineBytes(line);
        CEquation stale = line;
        if (!line.isComment()) // a comment's text is its content
            stale.text = "stale";
        const std::optional<CEquation> back = EqmFile::lineFromBytes(EqmFile::lineBytes(stale));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, line);
        EXPECT_FALSE(EqmFile::lineFromBytes(std::span(bytes).first(bytes.size() - 1)));
    }
}

} // namespace
} // namespace rt::equations
