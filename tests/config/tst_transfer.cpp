// Reading and dumping program codes against the real controller simulator,
// asserting the commands that reach it and what the user is told.
#include <gtest/gtest.h>

#include <chrono>

#include "catalog/Folders.h"
#include "config/CodeTransfer.h"
#include "config/ConfigListing.h"
#include "config/TransferPreconditions.h"
#include "tst_transfer_bench.h"
#include "util/Format.h"

namespace rt {
namespace {

using test::BenchLink;
using test::countOf;
using test::countStarting;
using test::TransferBench;

// The 18 codes of the four configuration folders, read in this order when folder 0 is selected.
const std::vector<int> kConfigurationCodes
    = {101, 102, 103, 104, 201, 202, 203, 301, 302, 303, 304, 305, 306, 401, 402, 411, 412, 413};
// One recipe's 10 codes, the same in every recipe folder.
const std::vector<int> kRecipeCodes = {1, 2, 11, 12, 13, 14, 15, 16, 17, 18};
// The two commands each transfer sends first, before any code is read.
const std::vector<std::string> kFirstContact = {"PV SY 111", "GP"};

// Builds the expected wire for reading the given codes: one "PV" per code, each followed by an
// "XV" when levels are wanted. "%.3d" pads with zeros to three digits, so code 2 in recipe 3 gives
// "PV 03 002".
std::vector<std::string> readCommands(const std::string& mnemonic, const std::vector<int>& codes, bool levels)
{
    std::vector<std::string> commands;
    for (int code : codes) {
        commands.push_back(format("PV %s %.3d", mnemonic.c_str(), code));
        if (levels)
            commands.push_back(format("XV %s %.3d", mnemonic.c_str(), code));
    }
    return commands;
}

// a is taken by value, so the caller's vector is left alone and the joined copy is returned.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sums the known flags of all entries, which tests compare with the number of codes a transfer
// reached.
int knownCount(const CrigTenderDoc& document)
{
    int count = 0;
    for (const CodeEntry& entry : document.entries())
        count += entry.known;
    return count;
}

// A finished transfer creates exactly one progress window with the given caption. The window first
// shows the given text and last "Transfer Complete!", and it is left open in its closing state
// instead of being closed.
void expectCompleted(const TransferBench& bench, const std::string& caption, const std::string& text)
{
    const auto& progress = bench.fake.progress;
    ASSERT_EQ(progress.createdCaptions.size(), 1u);
    EXPECT_EQ(progress.createdCaptions[0], caption);
    ASSERT_GE(progress.texts.size(), 2u);
    EXPECT_EQ(progress.texts.front(), text);
    EXPECT_EQ(progress.texts.back(), "Transfer Complete!");
    EXPECT_TRUE(progress.closeStateShown);
    EXPECT_EQ(progress.closeCount, 0);
}

TEST(Transfer, ReadingFolderZeroReadsTheFourConfigurationFolders)
{
    // The simulator starts with CF 103's value and level both set to 3.
    TransferBench bench({}, "value CF 103 3\nlevel CF 103 3\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    int refreshes = 0;
    // Counts observer calls, so the test can see that the document announced its change at least
    // once.
    bench.document->addObserver([&] { ++refreshes; });
    bench.document->setSelectedFolder(0);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);

    EXPECT_EQ(bench.wire(), concat(kFirstContact, readCommands("CF", kConfigurationCodes, true)));
    // The progress range has one step per code read, 18 here, and it ends full.
    EXPECT_EQ(bench.fake.progress.model.high(), 18);
    EXPECT_EQ(bench.fake.progress.model.position(), 18);
    expectCompleted(bench, "Reading rackPilot.net...", "Reading data to bench.ml");
    EXPECT_EQ(knownCount(*bench.document), 18);
    const CodeEntry* units = bench.document->findEntry("CF", 103);
    EXPECT_EQ(bench.document->EntryDisplayText(*units), "3 GSV");
    EXPECT_EQ(bench.document->SecurityLevel(*units), 3);
    // CF 101 was not set in the simulator, so its level comes back as 1.
    EXPECT_EQ(bench.document->SecurityLevel(*bench.document->findEntry("CF", 101)), 1);
    EXPECT_TRUE(bench.document->IsModified());
    EXPECT_GE(refreshes, 1);
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
    // Any wait begun during the read has been undone by its end.
    EXPECT_EQ(bench.fake.prompt.waitDepth, 0);
}

TEST(Transfer, ReadingFolderThirteenReadsAllRecipesWithLevelsForTheFirstTwo)
{
    TransferBench bench({}, "value 03 002 GASOLINE\nvalue 12 011 12.5\nlevel 01 011 3\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    bench.document->setSelectedFolder(13);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);

    std::vector<std::string> expected = kFirstContact;
    // Recipes 1 and 2 are read with levels; recipes 3 to 12 are read without.
    for (int recipe = 1; recipe <= 12; ++recipe)
        expected = concat(expected, readCommands(format("%.2d", recipe), kRecipeCodes, recipe <= 2));
    EXPECT_EQ(bench.wire(), expected);
    // 12 recipes of 10 codes give 120 steps and 120 known entries.
    EXPECT_EQ(bench.fake.progress.model.high(), 120);
    EXPECT_EQ(knownCount(*bench.document), 120);
    EXPECT_EQ(bench.document->EntryValueText(*bench.document->findEntry("03", 2)), "GASOLINE ");
    // 12.5 is shown in its type's fixed width as "0012.500".
    EXPECT_EQ(bench.document->EntryValueText(*bench.document->findEntry("12", 11)), "0012.500");
    // One level per code, shared by every recipe; recipe 2's "XV" answered the default 1 last.
    EXPECT_EQ(bench.document->SecurityLevel(*bench.document->findEntry("12", 11)), 1);
}

TEST(Transfer, ReadingAPlainFolderReadsItsCodesOnly)
{
    TransferBench bench({}, "value SY 502 123.4\nlevel SY 502 2\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    bench.document->setSelectedFolder(9);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);

    // Folder 9's 18 codes, all under the SY mnemonic.
    const std::vector<int> pressure
        = {501, 502, 503, 504, 505, 511, 512, 513, 514, 515, 516, 521, 522, 523, 524, 525, 526, 527};
    EXPECT_EQ(bench.wire(), concat(kFirstContact, readCommands("SY", pressure, true)));
    const CodeEntry* maintenance = bench.document->findEntry("SY", 502);
    EXPECT_EQ(bench.document->EntryValueText(*maintenance), "0123.4");
    EXPECT_EQ(bench.document->SecurityLevel(*maintenance), 2);
    EXPECT_EQ(knownCount(*bench.document), 18);
}

TEST(Transfer, ReadAllVisitsEveryEntryQuickly)
{
    TransferBench bench({}, "value SY 101 01/02/25\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    const auto begin = std::chrono::steady_clock::now();

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::All), TransferOutcome::Completed);

    const auto seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LT(seconds, 20.0) << "reading every code must not wait for time-outs";
    const auto wire = bench.wire();
    // One "PV" per entry, plus the first contact's "PV SY 111".
    EXPECT_EQ(countStarting(wire, "PV "), bench.document->entryCount() + 1);
    // Recipes 3 onward send no "XV"; recipe 2 sends one per code, 10 in all.
    EXPECT_EQ(countStarting(wire, "XV 03 "), 0);
    EXPECT_EQ(countStarting(wire, "XV 02 "), 10);
    EXPECT_EQ(countOf(wire, "XV SY 164"), 0) << "164 has no level of its own";
    EXPECT_EQ(countOf(wire, "PV SY 101"), 1) << "a read-only code is read like any other";
    EXPECT_EQ(knownCount(*bench.document), bench.document->entryCount());
    EXPECT_EQ(bench.fake.progress.model.high(), bench.document->entryCount());
    // The date text is padded with spaces to 15 characters.
    EXPECT_EQ(bench.document->EntryValueText(*bench.document->findEntry("SY", 101)), "01/02/25       ");
}

TEST(Transfer, DumpOfANewDocumentSendsOnlyTheConnectionCheckAndLeavesProgramMode)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();

    EXPECT_EQ(bench.document->DumpCodes(TransferScope::All), TransferOutcome::Completed);

    // After the first contact, a dump with nothing known sends no code, only a second "PV SY 111"
    // followed by the closing "PC SY 111 0" and "LO".
    EXPECT_EQ(bench.wire(), (std::vector<std::string>{"PV SY 111", "GP", "PV SY 111", "PC SY 111 0", "LO"}));
    expectCompleted(bench, "Writing to rackPilot.net...", "Writing data from bench.ml");
    // A finished dump clears the modified flag.
    EXPECT_FALSE(bench.document->IsModified());
}

TEST(Transfer, DumpSendsKnownValuesAndLevelsOfTheFirstTwoRecipesOnly)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    CrigTenderDoc& doc = *bench.document;
    const struct {
        const char* mnemonic;
        int code;
        const char* value;
        int level;
    } edits[] = {{"SY", 502, "77.5", 2}, {"01", 11, "5.25", 3}, {"02", 2, "DIESEL", 0}, {"03", 2, "KEROSENE", 0},
                 {"CF", 103, "4", 0}};
    // Each edit stores a value, sets a level and marks the entry known, since a dump sends known
    // entries only.
    for (const auto& edit : edits) {
        CodeEntry* entry = doc.findEntry(edit.mnemonic, edit.code);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(doc.StoreEntryText(*entry, edit.value));
        doc.SetSecurityLevel(*entry, edit.level);
        entry->known = 1;
    }
    // Folder 13 is selected, yet TransferScope::All still covers every entry.
    doc.setSelectedFolder(13);

    EXPECT_EQ(doc.DumpCodes(TransferScope::All), TransferOutcome::Completed);

    // Recipe 3 shares the level of recipe 1's code 011 but is never sent one.
    const auto wire = bench.wire();
    EXPECT_EQ(countOf(wire, "PC SY 502 0077.5"), 1);
    EXPECT_EQ(countOf(wire, "XC SY 502 2"), 1);
    // Values go out in their type's fixed width: "77.5" as "0077.5" and "5.25" as "0005.250".
    EXPECT_EQ(countOf(wire, "PC 01 011 0005.250"), 1);
    EXPECT_EQ(countOf(wire, "XC 01 011 3"), 1);
    // Texts are padded with spaces to their width, so "DIESEL" goes out as "DIESEL   ".
    EXPECT_EQ(countOf(wire, "PC 02 002 DIESEL   "), 1);
    EXPECT_EQ(countOf(wire, "PC 03 002 KEROSENE "), 1);
    EXPECT_EQ(countOf(wire, "PC CF 103 4"), 1);
    EXPECT_EQ(countStarting(wire, "XC 03 "), 0);
    // The five edited values, plus the closing "PC SY 111 0".
    EXPECT_EQ(countStarting(wire, "PC "), 5 + 1) << "unknown entries are skipped";
    ASSERT_GE(wire.size(), 3u);
    // The dump ends with the same three commands as a dump of a new document.
    EXPECT_EQ(std::vector<std::string>(wire.end() - 3, wire.end()),
              (std::vector<std::string>{"PV SY 111", "PC SY 111 0", "LO"}));
    // The simulator's own state shows what it stored.
    const auto state = bench.stateLines();
    EXPECT_EQ(countOf(state, "value 03 002 KEROSENE "), 1);
    EXPECT_EQ(countOf(state, "level SY 502 2"), 1);
    // The progress range covers every entry, whether sent or skipped.
    EXPECT_EQ(bench.fake.progress.model.high(), doc.entryCount());
}

// SY 814's descriptor names an exponent form; its value travels and is listed in
// the fixed form of its type, with every digit the float holds.
TEST(Transfer, Sy814IsReadListedAndSentInTheFixedForm)
{
    TransferBench bench({}, "value SY 814 1234567.891\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    CrigTenderDoc& doc = *bench.document;
    CodeEntry* entry = doc.findEntry("SY", 814);
    ASSERT_NE(entry, nullptr);
    doc.setSelectedFolder(entry->shownFolder());
    ASSERT_EQ(doc.ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);
    // 1234567.891 has no exact float; the nearest float is 1234567.875, and it is shown with six
    // decimals.
    EXPECT_EQ(doc.EntryDisplayText(*entry), "1234567.875000");

    // The listing line puts the code's name in a 40-character column and its value in a
    // 32-character column, each padded or cut to fit.
    EXPECT_EQ(ConfigListing(doc, ListingOptions{}).CodeLine(*entry),
              format("%-40.40s %-32.32s", "814 Inject to Totals Convert", "1234567.875000"));

    // Stored as "2500", the value goes out as "02500.000000".
    ASSERT_TRUE(doc.StoreEntryText(*entry, "2500"));
    EXPECT_EQ(doc.DumpCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);
    EXPECT_EQ(countOf(bench.wire(), "PC SY 814 02500.000000"), 1);
    EXPECT_EQ(countOf(bench.stateLines(), "value SY 814 02500.000000"), 1);
}

TEST(Transfer, ARejectedReadLeavesTheCodeKnownWithAnEmptyValue)
{
    // The simulator rejects reads of SY 112 with the given number.
    TransferBench bench({"--reject-code", "SY:112=14"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    CrigTenderDoc& doc = *bench.document;
    CodeEntry* descriptor = doc.findEntry("SY", 112);
    // "GPM" is stored first, so the blank value after the read shows that the rejected read
    // overwrote it.
    ASSERT_TRUE(doc.StoreEntryText(*descriptor, "GPM"));
    doc.setSelectedFolder(5);

    EXPECT_EQ(doc.ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);

    ASSERT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{"Unable to read 112 Flow Rate Descriptor"});
    EXPECT_EQ(descriptor->known, 1);
    // The code's three-character width, filled with spaces.
    EXPECT_EQ(doc.EntryValueText(*descriptor), "   ");
    EXPECT_EQ(countOf(bench.wire(), "XV SY 112"), 1) << "the level is still asked for";
}

TEST(Transfer, NoAnswerToTheConnectionCheckTransfersNothing)
{
    // The simulator rejects the connection check itself, so nothing else is sent.
    TransferBench bench({"--reject", "PV SY 111=5"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    bench.document->setSelectedFolder(1);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), TransferOutcome::NotResponding);

    EXPECT_EQ(bench.fake.prompt.texts(), std::vector<std::string>{"rackPilot.net not responding"});
    EXPECT_EQ(bench.wire(), std::vector<std::string>{"PV SY 111"});
    // The transfer closes the progress window once.
    EXPECT_EQ(bench.fake.progress.closeCount, 1);
    EXPECT_EQ(knownCount(*bench.document), 0);
}

// The controller answers the check, its revision, CF 101 and its level, then
// nothing more: CF 102 times out.
struct DroppedCase {
    const char* name;
    // Prompt answers, used in order, one for each time-out shown.
    std::vector<Answer> answers;
    TransferOutcome outcome;
    // How many times "PV CF 102" reaches the wire: once, plus once for each Retry.
    long pv102Sent;
    // How many of CF 101 to 104 are known when the read ends.
    int known;
};

class DroppedController : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(DroppedController, AbortRetryIgnore)
{
    const DroppedCase& c = GetParam();
    // The simulator stops answering after four answers.
    TransferBench bench({"--drop-after", "4"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    // A short time-out keeps each wait brief.
    bench.useShortTimeout();
    bench.fake.prompt.answers.assign(c.answers.begin(), c.answers.end());
    bench.document->setSelectedFolder(1);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), c.outcome);

    const auto& shown = bench.fake.prompt.shown;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].text, "Timeout waiting for response");
    EXPECT_EQ(shown[0].style & kMsgButtonsMask, kMsgAbortRetryIgnore);
    EXPECT_EQ(countOf(bench.wire(), "PV CF 102"), c.pv102Sent);
    int known = 0;
    for (int code : {101, 102, 103, 104})
        known += bench.document->findEntry("CF", code)->known;
    EXPECT_EQ(known, c.known);
    // CF 101 was read before the drop, so the document is modified whatever the outcome.
    EXPECT_TRUE(bench.document->IsModified());
    // The closing state is shown only for a completed read, which none of these cases reaches.
    EXPECT_EQ(bench.fake.progress.closeStateShown, c.outcome == TransferOutcome::Completed);
}

// Eight Ignore answers, queued for tests whose prompts keep asking.
const std::vector<Answer> kIgnoreAll(8, Answer::Ignore);

INSTANTIATE_TEST_SUITE_P(Transfer, DroppedController,
                         ::testing::Values(DroppedCase{"Abort", {Answer::Abort}, TransferOutcome::Stopped, 1, 1},
                                           DroppedCase{"RetryThenAbort", {Answer::Retry, Answer::Abort},
                                                       TransferOutcome::Stopped, 2, 1},
                                           // The third time-out in a row counts the link as lost.
                                           DroppedCase{"Ignore", kIgnoreAll, TransferOutcome::LinkLost, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Transfer, IgnoringATimedOutLevelAsksThroughTheLinksReport)
{
    // Five answers: the check, its revision, CF 101, its level and CF 102's value. CF 102's level
    // is the first command left unanswered.
    TransferBench bench({"--drop-after", "5"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    bench.useShortTimeout();
    bench.fake.prompt.answers.assign(kIgnoreAll.begin(), kIgnoreAll.end());
    bench.document->setSelectedFolder(1);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), TransferOutcome::LinkLost);

    // PV CF 102 was answered; its XV was not, nor anything after it.
    EXPECT_EQ(bench.fake.prompt.texts(),
              (std::vector<std::string>{
                  format("Error on serial device at port %d: - Timeout waiting for response", bench.sim.tcpPort()),
                  "Timeout waiting for response", "rackPilot.net not responding"}));
    // The first prompt offers Abort, Retry and Ignore; the last, which says the controller is not
    // responding, offers only OK.
    EXPECT_EQ(bench.fake.prompt.shown[0].style & kMsgButtonsMask, kMsgAbortRetryIgnore);
    EXPECT_EQ(bench.fake.prompt.shown[2].style & kMsgButtonsMask, kMsgOk);
    // PV CF 101, 102 and 103 are sent, and CF 104 is never asked for.
    EXPECT_EQ(countStarting(bench.wire(), "PV CF 10"), 3) << "no code after the lost link was asked for";
}

// Answers that do not echo the question are not values: with Ignore the code
// stays unknown, and the read ends with the count instead of "Transfer Complete!".
struct WrongAnswerCase {
    const char* name;
    // Simulator options that give one command a wrong answer.
    std::vector<std::string> options;
    bool levelAnswer;  // a level's failure is told through the link's own report
    // Whether CF 102 ends known: only in the level case, whose value answer was right.
    int known;
};

class WrongAnswer : public ::testing::TestWithParam<WrongAnswerCase> {};

TEST_P(WrongAnswer, IsAProtocolErrorCountedAtTheEnd)
{
    const WrongAnswerCase& c = GetParam();
    // CF 102 and CF 103 have values in the simulator, so CF 102's wrong answer stands in place of
    // a real value.
    TransferBench bench(c.options, "value CF 102 7\nvalue CF 103 5\n");
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    bench.fake.prompt.answers.assign(kIgnoreAll.begin(), kIgnoreAll.end());
    CrigTenderDoc& doc = *bench.document;
    doc.setSelectedFolder(1);

    // A read with a code that failed ends Incomplete rather than Completed.
    EXPECT_EQ(doc.ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Incomplete);

    EXPECT_EQ(bench.fake.prompt.texts(),
              (std::vector<std::string>{
                  c.levelAnswer ? format("Error on serial device at port %d: - Protocol error in response",
                                         bench.sim.tcpPort())
                                : std::string("Protocol error in response"),
                  "1 of 4 program codes could not be read"}));
    EXPECT_EQ(bench.fake.prompt.shown[0].style & kMsgButtonsMask, kMsgAbortRetryIgnore);
    // The count is shown with an OK button and a warning icon.
    EXPECT_EQ(bench.fake.prompt.shown[1].style, kMsgOk | kMsgIconWarning);
    EXPECT_EQ(doc.findEntry("CF", 102)->known, c.known);
    // CF 103 is still read after CF 102 fails.
    EXPECT_EQ(doc.EntryValueText(*doc.findEntry("CF", 103)), "5");
    // The progress window ends on the count instead of "Transfer Complete!", yet still shows its
    // closing state.
    EXPECT_EQ(bench.fake.progress.texts.back(), "1 of 4 program codes could not be read");
    EXPECT_TRUE(bench.fake.progress.closeStateShown);
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, WrongAnswer,
    ::testing::Values(
        WrongAnswerCase{"AnotherCodesValue", {"--answer", "PV CF 102=PV CF 103 5"}, false, 0},
        WrongAnswerCase{"NoEchoAtAll", {"--answer", "PV CF 102=GP DB104AE8"}, false, 0},
        WrongAnswerCase{"AnotherCodesLevel", {"--answer", "XV CF 102=XV CF 103 2"}, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transfer, CancellingMidwayKeepsWhatWasRead)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    // The fake progress window reports a cancel at its second check, by which point CF 101 and CF
    // 102 have been read.
    bench.fake.progress.cancelAtCheck = 2;
    bench.document->setSelectedFolder(1);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Cancelled);

    EXPECT_EQ(bench.wire(), concat(kFirstContact, readCommands("CF", {101, 102}, true)));
    // The two codes read before the cancel stay known.
    EXPECT_EQ(knownCount(*bench.document), 2);
    EXPECT_TRUE(bench.document->IsModified());
    EXPECT_EQ(bench.fake.progress.closeCount, 1);
    // A cancelled read closes the window instead of showing its closing state.
    EXPECT_FALSE(bench.fake.progress.closeStateShown);
}

TEST(Transfer, DumpReportsRejectedValuesAndLevelsAndGoesOn)
{
    // The simulator rejects writes of SY 101 and every level write.
    TransferBench bench({"--reject-code", "SY:101=14", "--reject", "XC=3"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    CrigTenderDoc& doc = *bench.document;
    // Two entries become known with level 2, with no value stored for either.
    for (const auto& [mnemonic, code] : {std::pair{"SY", 101}, std::pair{"02", 11}}) {
        CodeEntry* entry = doc.findEntry(mnemonic, code);
        entry->known = 1;
        doc.SetSecurityLevel(*entry, 2);
    }

    EXPECT_EQ(doc.DumpCodes(TransferScope::All), TransferOutcome::Completed);

    // One message for the rejected value, then one for each rejected level, in entry order.
    EXPECT_EQ(bench.fake.prompt.texts(),
              (std::vector<std::string>{"Unable to write 101 Date{O} - Program Code Not Used",
                                        "Unable to set security level 2 for General Purpose 101 Date{O}\n",
                                        "Unable to set security level 2 for Recipe 2 011 Add Inj 1 Amount/Cycle\n"}));
    // The value's rejection offers OK and Cancel, and the dump goes on past all three messages.
    EXPECT_EQ(bench.fake.prompt.shown[0].style & kMsgButtonsMask, kMsgOkCancel);
    EXPECT_EQ(bench.wire().back(), "LO");
}

TEST(Transfer, SavingWithProgramModeAccessLeavesProgramMode)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    // This check sends the first contact followed by "PC SY 111 0".
    ASSERT_EQ(bench.document->connection().CheckConnection(false), kStateOnline);
    const std::string path = test::tempPath("online.ml");

    ASSERT_TRUE(bench.document->SaveFile(path));

    // Saving while online adds a closing sequence that ends with "LO".
    EXPECT_EQ(bench.wire(), (std::vector<std::string>{"PV SY 111", "GP", "PC SY 111 0", "PV SY 111", "PC SY 111 0",
                                                      "LO"}));
    ::unlink(path.c_str());
}

TEST(Transfer, OpeningAFileChecksTheConnectionItNames)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    const std::string path = test::tempPath("open.ml");
    // The bench document has made no contact yet, so saving sends nothing.
    ASSERT_TRUE(bench.document->SaveFile(path));
    ASSERT_TRUE(bench.wire().empty()) << "saving offline contacts nothing";

    // A second document on the same fake platform opens the file, with its TCP port set so that it
    // reaches the simulator.
    CrigTenderDoc opened(bench.fake.platform());
    opened.connection().setTcpPort(bench.sim.tcpPort());
    ASSERT_TRUE(opened.OnOpenDocument(path));

    EXPECT_EQ(opened.onlineState(), kStateOnline);
    // Comm port 0 and the loopback address are the link words the saved file carried.
    EXPECT_EQ(opened.connection().commPort(), 0);
    EXPECT_EQ(opened.connection().ipAddress(), test::kLoopback);
    EXPECT_EQ(bench.wire(), (std::vector<std::string>{"PV SY 111", "GP", "PC SY 111 0"}));
    ::unlink(path.c_str());
}

TEST(Transfer, ReadAndDumpOverAPseudoTerminal)
{
    // The same kind of read and dump, with the simulator reached through a pseudo-terminal.
    TransferBench bench({}, "value CF 201 5\n", BenchLink::PtyMinicomputer);
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    bench.document->setSelectedFolder(2);

    EXPECT_EQ(bench.document->ReadCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);
    EXPECT_EQ(bench.document->EntryDisplayText(*bench.document->findEntry("CF", 201)), "5 Remote Start");
    CodeEntry* input3 = bench.document->findEntry("CF", 203);
    // CF 203 is changed to 7 after the read. The dump sends all three codes, since the read made
    // each of them known.
    ASSERT_TRUE(bench.document->StoreEntryText(*input3, "7"));
    EXPECT_EQ(bench.document->DumpCodes(TransferScope::SelectedFolder), TransferOutcome::Completed);

    // Option values go out as two digits, "05" and "07", and each code's level of 1 read back is
    // sent with "XC".
    EXPECT_EQ(bench.wire(),
              concat(concat(kFirstContact, readCommands("CF", {201, 202, 203}, true)),
                     {"PV SY 111", "PC CF 201 05", "XC CF 201 1", "PC CF 202 00", "XC CF 202 1", "PC CF 203 07",
                      "XC CF 203 1", "PV SY 111", "PC SY 111 0", "LO"}));
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

TEST(Transfer, ScopesOfEveryFolder)
{
    test::FakePlatform fake;
    CrigTenderDoc doc(fake.platform());
    // Folder 14, the first recipe folder, holds 10 codes.
    const int recipeCount = doc.folderCount(14);
    ASSERT_EQ(recipeCount, 10);
    for (int folder = 0; folder < catalog::kFolderCount; ++folder) {
        doc.setSelectedFolder(folder);
        const auto range = CodeTransfer::rangeOf(doc, TransferScope::SelectedFolder);
        ASSERT_TRUE(range) << folder;
        int expected = doc.folderCount(folder);
        // Folder 0's range spans folders 1 to 4.
        if (folder == 0)
            expected = doc.folderCount(1) + doc.folderCount(2) + doc.folderCount(3) + doc.folderCount(4);
        // Folder 13's range spans all 12 recipe folders.
        if (folder == 13)
            expected = 12 * recipeCount;
        EXPECT_EQ(range->count(), expected) << folder;
        const CodeEntry& first = doc.entries()[static_cast<std::size_t>(range->begin)];
        // The range starts at the first code of its first folder: folder 1 for 0, folder 14 for
        // 13, and otherwise the folder itself.
        EXPECT_EQ(first.shownFolder(), folder == 0 ? 1 : folder == 13 ? 14 : folder) << folder;
        EXPECT_EQ(first.position, 0);
    }
    doc.setSelectedFolder(25);
    // Folder 25's range ends with the last entry.
    EXPECT_EQ(CodeTransfer::rangeOf(doc, TransferScope::SelectedFolder)->end, doc.entryCount());
    doc.setSelectedFolder(-1);
    // A selection of -1 has no range, and a read of it ends with NoScope.
    EXPECT_FALSE(CodeTransfer::rangeOf(doc, TransferScope::SelectedFolder));
    EXPECT_EQ(doc.ReadCodes(TransferScope::SelectedFolder), TransferOutcome::NoScope);
    const auto all = CodeTransfer::rangeOf(doc, TransferScope::All);
    EXPECT_EQ(all->begin, 0);
    EXPECT_EQ(all->count(), doc.entryCount());
}

// What the controller grants decides which transfers may run, in the window's
// menus and in a script alike.
TEST(Transfer, PreconditionsFollowTheControllersAccess)
{
    const struct {
        const char* name;
        std::vector<std::string> options;
        bool goOffline;
        int state;
        // The refusal expected after the check, or null when the transfer may run.
        const char* readRefusal;
        const char* dumpRefusal;
    } cases[] = {
        {"program mode", {}, false, kStateOnline, nullptr, nullptr},
        {"read only", {"--read-only"}, false, kStateReadOnly, nullptr, TransferPreconditions::kNoProgramMode},
        {"silent", {"--reject", "PV SY 111=5"}, false, kStateOffline, TransferPreconditions::kNotResponding,
         TransferPreconditions::kNotResponding},
        {"gone offline", {}, true, kStateOffline, TransferPreconditions::kNotResponding,
         TransferPreconditions::kNotResponding},
    };
    for (const auto& c : cases) {
        TransferBench bench(c.options);
        ASSERT_TRUE(bench.started()) << bench.sim.error();
        CrigTenderDoc& doc = *bench.document;
        // Before any contact, Refusal reports kNotResponding whatever the controller grants, and
        // shows no prompt.
        EXPECT_EQ(TransferPreconditions::Refusal(doc, TransferKind::Read).value_or(""),
                  TransferPreconditions::kNotResponding)
            << c.name << ": nothing is offered before the first contact";

        // Going offline comes after a check that passed.
        EXPECT_EQ(TransferPreconditions::CheckNow(doc, TransferKind::Dump), c.goOffline || c.dumpRefusal == nullptr)
            << c.name;
        if (c.goOffline)
            doc.connection().GoOffline();
        EXPECT_EQ(doc.onlineState(), c.state) << c.name;
        EXPECT_EQ(TransferPreconditions::Refusal(doc, TransferKind::Read).value_or(""),
                  c.readRefusal ? c.readRefusal : "")
            << c.name;
        EXPECT_EQ(TransferPreconditions::Refusal(doc, TransferKind::Dump).value_or(""),
                  c.dumpRefusal ? c.dumpRefusal : "")
            << c.name;
        // Only a failed CheckNow shows a prompt, since Refusal never does; the gone-offline case,
        // whose check passed, shows nothing.
        const std::vector<std::string> told = c.dumpRefusal && !c.goOffline
            ? std::vector<std::string>{c.dumpRefusal} : std::vector<std::string>{};
        EXPECT_EQ(bench.fake.prompt.texts(), told) << c.name;
    }
}

TEST(Transfer, ReadCheckSkipsTheProgramModeTest)
{
    TransferBench bench({"--read-only"});
    ASSERT_TRUE(bench.started()) << bench.sim.error();

    // A read is allowed on a read-only controller.
    EXPECT_TRUE(TransferPreconditions::CheckNow(*bench.document, TransferKind::Read));

    // The check stops after the first contact, with no third command.
    EXPECT_EQ(bench.wire(), kFirstContact);
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

} // namespace
} // namespace rt
