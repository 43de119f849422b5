// Comparing a configuration document with another file and with the controller
// (the real simulator), taking the other side's values, writing only what
// differs, and what "changed" is measured against.
#include <gtest/gtest.h>

#include "config/ConfigCompare.h"
#include "config/MlFile.h"
#include "tst_transfer_bench.h"

namespace rt {
namespace {

using test::countOf;
using test::countStarting;
using test::TransferBench;

// One edit for `apply`. A negative `level` leaves the entry's security level untouched.
struct Edit {
    const char* mnemonic;
    int code;
    const char* value;
    int level; // -1 keeps it
};

// Each entry is marked known after its text is stored, because the comparison shows unknown values
// as empty.
void apply(CrigTenderDoc& doc, const std::vector<Edit>& edits)
{
    for (const Edit& edit : edits) {
        CodeEntry* entry = doc.findEntry(edit.mnemonic, edit.code);
        ASSERT_NE(entry, nullptr) << edit.mnemonic << " " << edit.code;
        ASSERT_TRUE(doc.StoreEntryText(*entry, edit.value));
        if (edit.level >= 0)
            doc.SetSecurityLevel(*entry, edit.level);
        entry->known = 1;
    }
}

// Formats each difference with the same line function the comparison uses, so tests compare the
// exact tab-separated text.
std::vector<std::string> linesOf(const std::vector<CodeDifference>& differences)
{
    std::vector<std::string> lines;
    for (const CodeDifference& difference : differences)
        lines.push_back(ConfigCompare::line(difference));
    return lines;
}

// Collects the descriptions of codes changed since the baseline, in chain order.
std::vector<std::string> changedCodes(const CrigTenderDoc& doc)
{
    std::vector<std::string> codes;
    for (const CodeEntry& entry : doc.entries()) {
        if (doc.IsChangedSinceBaseline(entry))
            codes.push_back(std::string(entry.descriptor->description));
    }
    return codes;
}

TEST(Compare, TwoDocumentsInChainOrderWithLevelsOnceAndUnknownAsEmpty)
{
    test::FakePlatform fake;
    CrigTenderDoc mine(fake.platform());
    CrigTenderDoc other(fake.platform());
    apply(mine, {{"SY", 502, "77.5", 2}, {"CF", 103, "4", -1}, {"01", 2, "DIESEL", -1}, {"03", 11, "1.5", 3}});
    apply(other, {{"SY", 502, "77.5", 3}, {"CF", 103, "2", -1}, {"01", 2, "DIESEL", -1}, {"03", 11, "1.5", 0},
                  {"SY", 112, "ABC", -1}});

    // Differences come back in chain order, not in the order the edits were applied.
    const auto differences = ConfigCompare::differences(mine, other);

    // Recipe 3's code 011 has the same value on both sides; its level is recipe
    // 1's, compared once on recipe 1's row, where the values are both unknown.
    EXPECT_EQ(linesOf(differences),
              (std::vector<std::string>{
                  "Pulse Outputs\tCF 103\t103 Pulse Output Units\t4 MASS\t2 GST",
                  "General Purpose\tSY 112\t112 Flow Rate Descriptor\t\tABC",
                  "Pressure\tSY 502\t502 Maintenance Pressure\t0077.5 [level 2]\t0077.5 [level 3]",
                  "Recipe 1\t01 011\t011 Add Inj 1 Amount/Cycle\t [level 3]\t [level 0]",
              }));
    // A document compared with itself yields no differences.
    EXPECT_TRUE(ConfigCompare::differences(mine, mine).empty());
}

TEST(Compare, TakingChosenDifferencesCopiesValueLevelAndKnownMark)
{
    test::FakePlatform fake;
    CrigTenderDoc mine(fake.platform());
    CrigTenderDoc other(fake.platform());
    apply(mine, {{"SY", 502, "77.5", 2}, {"CF", 103, "4", -1}});
    apply(other, {{"SY", 502, "12.5", 3}, {"CF", 103, "2", -1}, {"SY", 112, "ABC", -1}});
    const auto differences = ConfigCompare::differences(mine, other);
    ASSERT_EQ(differences.size(), 3u);
    int notified = 0;
    mine.addObserver([&notified] { ++notified; });

    // In chain order the three differences are CF 103, SY 112 and SY 502. Taking indexes 1 and 2
    // should leave only CF 103 differing.
    ConfigCompare::take(mine, other, {differences[1], differences[2]});

    EXPECT_TRUE(mine.IsModified());
    // A take with two differences notifies observers once, not once per difference.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(linesOf(ConfigCompare::differences(mine, other)),
              (std::vector<std::string>{"Pulse Outputs\tCF 103\t103 Pulse Output Units\t4 MASS\t2 GST"}));
    // Taking a difference copies the other side's level and known mark along with its value.
    EXPECT_EQ(mine.SecurityLevel(*mine.findEntry("SY", 502)), 3);
    EXPECT_EQ(mine.findEntry("SY", 112)->known, 1);
}

TEST(Compare, WithTheControllerReadsIntoAHiddenDocumentAndKeepsTheLink)
{
    // The second argument seeds the simulator's stored values and levels before it starts.
    TransferBench bench({}, "value SY 502 123.4\nlevel SY 502 3\nvalue CF 103 2\nvalue 04 002 BIODIESEL\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    CrigTenderDoc& doc = *bench.document;
    // Reading everything first gives the document the controller's values, and then `apply`
    // changes two of them locally.
    ASSERT_EQ(doc.ReadCodes(TransferScope::All), TransferOutcome::Completed);
    apply(doc, {{"SY", 502, "100.0", 2}, {"04", 2, "DIESEL", -1}});
    CrigTenderDoc controller(bench.fake.platform());

    // The controller's values are read into the separate `controller` document, which the user
    // never sees.
    EXPECT_EQ(ConfigCompare::readController(doc, controller), TransferOutcome::Completed);

    EXPECT_EQ(linesOf(ConfigCompare::differences(doc, controller)),
              (std::vector<std::string>{
                  "Pressure\tSY 502\t502 Maintenance Pressure\t0100.0 [level 2]\t0123.4 [level 3]",
                  "Recipe 4\t04 002\t002 Recipe Name\tDIESEL   \tBIODIESEL",
              }));
    // There are two reading captions: one from ReadCodes above and one from readController.
    EXPECT_EQ(bench.fake.progress.createdCaptions,
              (std::vector<std::string>{"Reading rackPilot.net...", "Reading rackPilot.net..."}));
    EXPECT_EQ(bench.fake.progress.texts.back(), "Transfer Complete!");
    // The document talks to the controller again, with program-mode access.
    EXPECT_EQ(doc.onlineState(), kStateOnline);
    // Only the visible document keeps a protocol after the read. The hidden controller document
    // ends with none.
    EXPECT_NE(doc.connection().protocol(), nullptr);
    EXPECT_EQ(controller.connection().protocol(), nullptr);
}

TEST(Compare, ACancelledControllerReadIsNotAComparison)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    // The fake progress cancels on its third check. By then exactly three CF reads have gone out.
    bench.fake.progress.cancelAtCheck = 3;
    CrigTenderDoc controller(bench.fake.platform());

    EXPECT_EQ(ConfigCompare::readController(*bench.document, controller), TransferOutcome::Cancelled);
    EXPECT_EQ(countStarting(bench.wire(), "PV CF "), 3);
}

TEST(Compare, DumpOfChosenCodesWritesOnlyThoseAndLeavesProgramMode)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    CrigTenderDoc& doc = *bench.document;
    apply(doc, {{"SY", 502, "77.5", 2}, {"CF", 103, "4", -1}, {"SY", 112, "ABC", -1}});
    const CodeEntry* chosen = doc.findEntry("SY", 502);

    // The predicate limits the dump to the single chosen entry, even though SY 112 and CF 103 were
    // also edited.
    EXPECT_EQ(doc.DumpCodes(TransferScope::All, [chosen](const CodeEntry& entry) { return &entry == chosen; }),
              TransferOutcome::Completed);

    const auto wire = bench.wire();
    // The PC count includes the one the connection check sends, so only one PC comes from the dump
    // itself.
    EXPECT_EQ(countStarting(wire, "PC "), 1 + 1) << "the connection check's PC SY 111 and the chosen code";
    EXPECT_EQ(countOf(wire, "PC SY 502 0077.5"), 1);
    EXPECT_EQ(countOf(wire, "XC SY 502 2"), 1);
    // A dump ends by leaving program mode, so LO is the last line sent.
    EXPECT_EQ(wire.back(), "LO");
}

TEST(ChangedSinceBaseline, MeasuredFromTheOpenedFileAndFromEachCodeRead)
{
    TransferBench bench({}, "value SY 502 123.4\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    test::TempFolder folder("baseline");
    CrigTenderDoc& doc = *bench.document;
    apply(doc, {{"SY", 112, "ABC", -1}});
    // Edits made before any save or read count as changes, because the new document's baseline is
    // empty.
    EXPECT_EQ(changedCodes(doc), (std::vector<std::string>{"112 Flow Rate Descriptor"}));

    const std::string path = folder.file("saved.ml");
    ASSERT_TRUE(doc.SaveFile(path));
    CrigTenderDoc opened(bench.fake.platform());
    ASSERT_TRUE(opened.LoadFile(path));
    // Loading a file makes its contents the baseline, so nothing counts as changed yet.
    EXPECT_TRUE(changedCodes(opened).empty());
    apply(opened, {{"SY", 112, "XYZ", -1}, {"SY", 502, "1.0", -1}});
    // A changed level alone makes a code count as changed.
    opened.SetSecurityLevel(*opened.findEntry("SY", 701), 1);
    EXPECT_EQ(changedCodes(opened),
              (std::vector<std::string>{"112 Flow Rate Descriptor", "502 Maintenance Pressure", "701 Comm 1 Function"}));

    // A read makes the controller's value the measure for the codes it read.
    bench.connect(opened, test::BenchLink::Tcp);
    // Only the folder holding SY 502 is read, so only codes in that folder get a new baseline.
    opened.setSelectedFolder(opened.findEntry("SY", 502)->shownFolder());
    ASSERT_EQ(opened.ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);
    // SY 502 now matches the value just read from the controller and drops out. SY 112 and SY 701
    // were not read and stay changed.
    EXPECT_EQ(changedCodes(opened), (std::vector<std::string>{"112 Flow Rate Descriptor", "701 Comm 1 Function"}));
    opened.NewDocument();
    // NewDocument clears both the values and the baseline, so nothing is changed.
    EXPECT_TRUE(changedCodes(opened).empty());
}

} // namespace
} // namespace rt
