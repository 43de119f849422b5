// The display literal table, the run-time text slots, the renumbering of older
// translations and the "literals" command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DisplayLiterals.h"
#include "catalog/LiteralRevisions.h"
#include "catalog/TextSlots.h"
#include "support/CliRunner.h"

namespace rt::catalog {
namespace {

// Pairs a slot index with the exact default text expected there; the spot checks compare it with
// defaultLiteral, and the command test expects output line N to read N, a tab, then this text.
struct SlotCase {
    int slot;
    const char* text;
};

// First and last, paragraph ends, texts with doubled or trailing blanks, quotes,
// apostrophes, a semicolon, a percent sign and the punctuation row.
constexpr SlotCase kSpotChecks[] = {
    {0, "rackPilot.net"},
    {1, "rackPilot"},
    {8, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {66, "%"},
    {99, "Enter output pulses per unit of volume or mass"},
    {177, "CN3:1(RTD+),2(SIG+),3(SIG-),4(RTD-)"},
    {179, "412 Low Value"},
    {216, "Select volume units.  These are used to select proper conversion factors for calculations"},
    {254, "."},
    {255, ","},
    {373, "Select single or dual pulse xmitter. Single or chan A: CN5 1(+),2(-) or 3(+),4(-) for turbine; "
          "chan B or mtr inj 6(+),7(-) or 8(+),9(-) for turbine"},
    {720, "Comm Korvath/TCP"},
    {721, "Comm MODBUS/TCP"},
    {911, "Select the type of injector for this additive  "},
    {926, "Enter the number of injection units in each add totals unit.  (e.g. number of cc's per gal)"},
    {1066, "Comm 1 does not support this data/parity"},
    {1067, "Sample Count must be zero for low-resolution pulse timing"},
    {1068, "ABCDEFGHIJKLMNOPQRS"},
    {1069, "TUVWXYZ0123456789!@"},
    {1070, "#$%&*()-_+=,.?/;:'\""},
    {1071, "SPACE  ACCEPT  <  >"},
    {1483, "Korvath comm aborted.  Changes not saved."},
    {1526, "Press \"ENTER\" key to reset pulse counts."},
    {1567, "Korvath Inc."},
    {1572, "01234567"},
    {1607, "Modbus on comm "},
    {1611, "RX "},
    {1614, "'.'=scroll speed"},
    {1622, "Comm Error Counts"},
    {1623, "LAST LITERAL"},
};

// kLiteralCount is the index of the end marker, so slots 0 to 1623 make 1624 literal slots, and
// the run-time text table has the same size; indexes on either side of that range give empty text
// instead of failing.
TEST(DisplayLiterals, CountsAndEndMarker)
{
    EXPECT_EQ(kLiteralCount, 1623);
    EXPECT_EQ(kLiteralSlotCount, 1624);
    EXPECT_EQ(kTextSlotCount, 1624);
    EXPECT_EQ(defaultLiteral(kLiteralCount), "LAST LITERAL");
    EXPECT_EQ(defaultLiteral(-1), "");
    EXPECT_EQ(defaultLiteral(kLiteralSlotCount), "");
}

TEST(DisplayLiterals, SpotChecksAreExact)
{
    // Comparison is exact, so doubled inner blanks (slot 216), trailing blanks (911, 1607) and
    // escaped quotes (1070, 1526) must survive unchanged in the table.
    for (const SlotCase& check : kSpotChecks)
        EXPECT_EQ(defaultLiteral(check.slot), check.text) << "slot " << check.slot;
}

TEST(DisplayLiterals, EveryLiteralIsPrintableSingleByteText)
{
    std::size_t longest = 0;
    // The loop stops before kLiteralCount, so the end marker is left out here, and the check below
    // proves no real literal could be mistaken for it.
    for (int slot = 0; slot < kLiteralCount; ++slot) {
        const std::string_view text = defaultLiteral(slot);
        ASSERT_FALSE(text.empty()) << "slot " << slot;
        for (const char c : text)
            ASSERT_TRUE(c >= 0x20 && c <= 0x7e) << "slot " << slot;
        EXPECT_NE(text, kEndMarker) << "slot " << slot;
        longest = std::max(longest, text.size());
    }
    // Fixes the longest literal at 147 characters, so a table change that lengthens any text past
    // that is noticed.
    EXPECT_EQ(longest, 147u);
}

// SetUp fills the slots from the defaults before each test and TearDown fills them again, so a
// replaced slot never carries into the next test; TearDown ignores the result.
class TextSlotsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(prepareTextSlots()); }
    void TearDown() override { prepareTextSlots(); }
};

TEST_F(TextSlotsTest, PreparedFromTheDefaults)
{
    for (int slot = 0; slot < kTextSlotCount; ++slot)
        ASSERT_EQ(slotText(slot), defaultLiteral(slot)) << "slot " << slot;
    EXPECT_EQ(slotText(-1), "");
    EXPECT_EQ(slotText(kTextSlotCount), "");
}

TEST_F(TextSlotsTest, ReplacingOneSlotLeavesTheOthers)
{
    // Slot 1024 is replaced and its neighbours 1023 and 1025 are checked, so only the one slot may
    // change.
    EXPECT_TRUE(setSlotText(1024, "Dernier octet non nul."));
    EXPECT_EQ(slotText(1024), "Dernier octet non nul.");
    EXPECT_EQ(slotText(1023), defaultLiteral(1023));
    EXPECT_EQ(slotText(1025), defaultLiteral(1025));
    // Both out-of-range indexes are refused with false and do not grow the table, as the read at
    // kTextSlotCount still gives empty text.
    EXPECT_FALSE(setSlotText(kTextSlotCount, "x"));
    EXPECT_FALSE(setSlotText(-1, "x"));
    EXPECT_EQ(slotText(kTextSlotCount), "");
    // Preparing again throws away the replacement and restores the default.
    EXPECT_TRUE(prepareTextSlots());
    EXPECT_EQ(slotText(1024), defaultLiteral(1024));
}

TEST_F(TextSlotsTest, PreparingRestoresAReplacedEndMarker)
{
    // The end marker slot accepts a replacement like any other slot, but preparation puts "LAST
    // LITERAL" back.
    ASSERT_TRUE(setSlotText(1623, "translated"));
    EXPECT_TRUE(prepareTextSlots());
    EXPECT_EQ(slotText(1623), "LAST LITERAL");
}

TEST(LiteralRevisions, ListAndLookup)
{
    // The list holds the 10 known versions followed by a -1.0f sentinel, so literalRevisionCount
    // is its size minus one.
    const std::span<const float> list = literalRevisionList();
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list.back(), -1.0f);
    EXPECT_EQ(literalRevisionCount(), 10);
    EXPECT_EQ(kCurrentLiteralRevision, 0.09f);
    const float versions[] = {0.00f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(findLiteralRevision(versions[index]), index);
    EXPECT_EQ(findLiteralRevision(0.10f), -1);
    EXPECT_EQ(findLiteralRevision(-1.0f), -1);
    // Lookup matches only the exact float: 0.10f, the sentinel itself and 0.0500001f, which is a
    // different float from 0.05f, all give -1.
    EXPECT_EQ(findLiteralRevision(0.0500001f), -1);
    // Edit lists exist only for indexes 0 to 9; any other index yields an empty span.
    EXPECT_TRUE(literalRevisionEdits(-1).empty());
    EXPECT_TRUE(literalRevisionEdits(10).empty());
}

// Texts named after their position in the file: "t0", "t1", ...
std::vector<std::string> numberedTexts(int count)
{
    std::vector<std::string> texts;
    // Each text is unique, "t0" to "t(count-1)", so any move or loss shows; a count of zero or
    // less gives an empty vector.
    for (int i = 0; i < count; ++i)
        texts.push_back("t" + std::to_string(i));
    return texts;
}

// The texts with the new empty slots taken out, and the positions of the empty ones.
std::vector<std::string> withoutEmpty(const std::vector<std::string>& texts, std::vector<int>& emptyAt)
{
    std::vector<std::string> kept;
    // emptyAt is appended to, not cleared; kept keeps the original order, so comparing it with the
    // input proves the upgrade only inserted empty slots.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty())
            emptyAt.push_back(static_cast<int>(i));
        else
            kept.push_back(texts[i]);
    }
    return kept;
}

TEST(LiteralRevisions, Revision007GainsOneSlotBeforeOld1067)
{
    // A table in the 0.07 layout, 1624 texts, gains one empty slot at 1067: earlier texts keep
    // their index and every later one moves up by one, so t1623 ends at 1624 and the size is 1625.
    std::vector<std::string> texts = numberedTexts(kLiteralSlotCount);
    ASSERT_TRUE(upgradeLiteralTexts(texts, 0.07f));
    ASSERT_EQ(texts.size(), 1625u);
    EXPECT_EQ(texts[1066], "t1066");
    EXPECT_EQ(texts[1067], "");
    EXPECT_EQ(texts[1068], "t1067");
    EXPECT_EQ(texts[1624], "t1623");
}

TEST(LiteralRevisions, Revision001GrowsBy54InOrder)
{
    // Starting with 1624 - 54 = 1570 texts makes the table reach the current slot count after the
    // 54 insertions.
    const std::vector<std::string> original = numberedTexts(kLiteralSlotCount - 54);
    std::vector<std::string> texts = original;
    ASSERT_TRUE(upgradeLiteralTexts(texts, 0.01f));
    ASSERT_EQ(texts.size(), original.size() + 54);
    std::vector<int> emptyAt;
    EXPECT_EQ(withoutEmpty(texts, emptyAt), original);
    ASSERT_EQ(emptyAt.size(), 54u);
    // The 0.01 row's first three slots stand before old text 24.
    EXPECT_EQ(texts[23], "t23");
    EXPECT_EQ(texts[24], "");
    EXPECT_EQ(texts[26], "");
    EXPECT_EQ(texts[27], "t24");
}

TEST(LiteralRevisions, Revision006SkipsTheFillerPair)
{
    // Upgrading from 0.06 applies the 0.06 row and every later row, so the one slot of 0.07 is
    // added here too.
    std::vector<std::string> texts = numberedTexts(1600);
    ASSERT_TRUE(upgradeLiteralTexts(texts, 0.06f));
    std::vector<int> emptyAt;
    withoutEmpty(texts, emptyAt);
    // 15 slots from the 0.06 row and one from the 0.07 row.
    ASSERT_EQ(emptyAt.size(), 16u);
    EXPECT_EQ(texts[720], "t720");
    EXPECT_EQ(texts[721], "");
    EXPECT_EQ(texts[722], "t721");
}

TEST(LiteralRevisions, CurrentAndNeighbourRevisionsAreUnchanged)
{
    const std::vector<std::string> original = numberedTexts(kLiteralSlotCount);
    // Both versions report success and leave the texts as they are, so neither row inserts
    // anything.
    for (const float version : {0.08f, 0.09f}) {
        std::vector<std::string> texts = original;
        ASSERT_TRUE(upgradeLiteralTexts(texts, version));
        EXPECT_EQ(texts, original) << version;
    }
}

TEST(LiteralRevisions, UnknownRevisionLeavesTheTexts)
{
    const std::vector<std::string> original = numberedTexts(100);
    std::vector<std::string> texts = original;
    // An unknown version returns false before touching the texts.
    EXPECT_FALSE(upgradeLiteralTexts(texts, 0.10f));
    EXPECT_EQ(texts, original);
}

struct EditCase {
    const char* name;
    std::vector<int> edits;
    std::vector<std::string> expected; // from texts "t0".."t4"
};

// Positions count in the numbering before the edits: n inserts an empty slot before old text n, -n
// removes old text n, so {-2, 4} puts the empty slot before t4 rather than at the end, and a
// second -1 finds nothing left to remove; a 0 is a filler, after which the 1 in {0, 1, 3} inserts
// nothing, and a trailing 0 does nothing.
TEST(LiteralRevisions, EditStepCases)
{
    const std::vector<EditCase> cases = {
        {"none", {}, {"t0", "t1", "t2", "t3", "t4"}},
        {"before first real", {1}, {"t0", "", "t1", "t2", "t3", "t4"}},
        {"twice at one place", {2, 2}, {"t0", "t1", "", "", "t2", "t3", "t4"}},
        {"at the end", {5}, {"t0", "t1", "t2", "t3", "t4", ""}},
        {"past the end", {6}, {"t0", "t1", "t2", "t3", "t4"}},
        {"filler passes over its pair", {0, 1, 3}, {"t0", "t1", "t2", "", "t3", "t4"}},
        {"filler as last entry", {2, 0}, {"t0", "t1", "", "t2", "t3", "t4"}},
        {"removal", {-2, 4}, {"t0", "t1", "t3", "", "t4"}},
        {"removal of the last", {-4}, {"t0", "t1", "t2", "t3"}},
        {"removal past the end", {-5}, {"t0", "t1", "t2", "t3", "t4"}},
        {"double removal takes one", {-1, -1}, {"t0", "t2", "t3", "t4"}},
        {"removal then insertion", {-1, 1}, {"t0", "", "t2", "t3", "t4"}},
    };
    for (const EditCase& c : cases) {
        std::vector<std::string> texts = numberedTexts(5);
        applyLiteralRevisionEdits(texts, c.edits);
        EXPECT_EQ(texts, c.expected) << c.name;
    }
}

TEST(LiteralRevisions, EmptyTextsGrowOnlyAtTheirEnd)
{
    std::vector<std::string> texts;
    // With no texts, the zeros act only as fillers, so nothing is added; -0 is plain 0 in int, so
    // the second call is a filler as well.
    applyLiteralRevisionEdits(texts, std::vector<int>{0, 0, 0});
    EXPECT_TRUE(texts.empty());
    applyLiteralRevisionEdits(texts, std::vector<int>{-0});
    EXPECT_TRUE(texts.empty());
}

#ifdef RT_CLI_PATH
using test::runCli;

TEST(LiteralsCommand, PrintsEverySlot)
{
    const test::CliRun run = runCli({"literals"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    // The output ends in a newline and has one line per slot, so line i holds slot i and can be
    // indexed directly by the spot-check slot.
    const std::vector<std::string> lines = run.outLines();
    ASSERT_EQ(lines.size(), 1624u);
    for (const SlotCase& check : kSpotChecks)
        EXPECT_EQ(lines[static_cast<std::size_t>(check.slot)], std::to_string(check.slot) + "\t" + check.text);
}

TEST(LiteralsCommand, OneSlotAndBadArguments)
{
    const test::CliRun one = runCli({"literals", "--slot", "1607"});
    EXPECT_EQ(one.exitCode, 0);
    // The trailing blank of slot 1607 must reach the output before the newline.
    EXPECT_EQ(one.out, "1607\tModbus on comm \n");
    // Index 1624 equals kTextSlotCount and is out of range; a non-number and an extra word are
    // also refused with exit code 2 and print nothing to standard output.
    EXPECT_EQ(runCli({"literals", "--slot", "1624"}).exitCode, 2);
    EXPECT_EQ(runCli({"literals", "--slot", "x"}).exitCode, 2);
    EXPECT_EQ(runCli({"literals", "extra"}).exitCode, 2);
    EXPECT_EQ(runCli({"literals", "--slot", "1624"}).out, "");
}
#endif

} // namespace
} // namespace rt::catalog
