// Editing one program code, as the edit dialogs and `rigtender-cli set` both do
// it: offline into the document only, online onto the real simulator first.
#include <gtest/gtest.h>

#include "config/CodeEdit.h"
#include "config/EditCheck.h"
#include "tst_transfer_bench.h"

namespace rt {
namespace {

using test::TransferBench;

// What reached the simulator after the first `from` lines.
std::vector<std::string> wireSince(const TransferBench& bench, std::size_t from)
{
    const auto wire = bench.wire();
    return from < wire.size() ? std::vector<std::string>(wire.begin() + static_cast<long>(from), wire.end())
                              : std::vector<std::string>{};
}

// A bench whose document has passed the connection check with program-mode access.
struct OnlineBench {
    // The options go straight to the simulator. `started` is true only if the simulator came up
    // and the connection check reports kStateOnline. `contact` then marks the end of the check's
    // own traffic, so `sent()` shows only what the edits under test put on the wire.
    explicit OnlineBench(std::vector<std::string> options = {}) : bench(std::move(options))
    {
        started = bench.started() && bench.document->connection().CheckConnection(false) == kStateOnline;
        contact = bench.wire().size();
    }
    CrigTenderDoc& doc() { return *bench.document; }
    // This dereferences the lookup with no null check, so callers must name a code that exists in
    // the catalog.
    CodeEntry& entry(const char* mnemonic, int code) { return *doc().findEntry(mnemonic, code); }
    std::vector<std::string> sent() const { return wireSince(bench, contact); }

    TransferBench bench;
    bool started = false;
    // This is an index into the wire log, not a count of edits. Tests move it forward to measure
    // one batch of edits at a time.
    std::size_t contact = 0;
};

TEST(CodeEdit, OfflineEditStoresValueAndLevelAndContactsNothing)
{
    TransferBench bench;
    ASSERT_TRUE(bench.started()) << bench.sim.error();
    CrigTenderDoc& doc = *bench.document;
    CodeEntry& timeout = *doc.findEntry("SY", 131);

    // With no connection check, Apply works offline. It stores both the value and the level and
    // still reports Stored.
    EXPECT_EQ(CodeEdit(doc, timeout).Apply("17", 2), EditOutcome::Stored);

    EXPECT_EQ(doc.EntryValueText(timeout), "17");
    EXPECT_EQ(doc.SecurityLevel(timeout), 2);
    // Setting `known` to 1 is what marks the value as really set rather than an empty default.
    EXPECT_EQ(timeout.known, 1);
    EXPECT_TRUE(doc.IsModified());
    // Offline means nothing at all reaches the simulator and no prompt is shown.
    EXPECT_TRUE(bench.wire().empty());
    EXPECT_TRUE(bench.fake.prompt.shown.empty());
}

TEST(CodeEdit, OnlineEditWritesTheValueThenAChangedLevel)
{
    OnlineBench online;
    ASSERT_TRUE(online.started) << online.bench.sim.error();
    CodeEntry& timeout = online.entry("SY", 131);

    EXPECT_EQ(CodeEdit(online.doc(), timeout).Apply("42", 2), EditOutcome::Stored);
    // The value goes first as PC and the level follows as XC. XC is sent here because level 2
    // differs from the stored level 0.
    EXPECT_EQ(online.sent(), (std::vector<std::string>{"PC SY 131 42", "XC SY 131 2"}));
    EXPECT_EQ(online.doc().SecurityLevel(timeout), 2);
    EXPECT_EQ(timeout.known, 1);
    EXPECT_TRUE(online.doc().IsModified());
    // The simulator's own state records the new level exactly once, so the XC really took effect
    // there.
    EXPECT_EQ(test::countOf(online.bench.stateLines(), "level SY 131 2"), 1);

    // The same level again sends no XC; recipe and alarm codes go to their own directories.
    online.contact = online.bench.wire().size();
    // Because `contact` was just moved, this covers only the three edits below. Level 2 matches
    // what is stored now, so only the PC is sent.
    EXPECT_EQ(CodeEdit(online.doc(), timeout).Apply("43", 2), EditOutcome::Stored);
    // The recipe mnemonic replaces SY, and the code number is zero-padded to three digits: 11 goes
    // out as 011. With a nullopt level no XC follows.
    EXPECT_EQ(CodeEdit(online.doc(), online.entry("12", 11)).Apply("12.5", std::nullopt), EditOutcome::Stored);
    EXPECT_EQ(CodeEdit(online.doc(), online.entry("SY", 611)).Apply("5", std::nullopt), EditOutcome::Stored);
    EXPECT_EQ(online.sent(), (std::vector<std::string>{"PC SY 131 43", "PC 12 011 12.5", "PC SY 611 5"}));
    EXPECT_TRUE(online.bench.fake.prompt.shown.empty());
}

TEST(CodeEdit, ValueTheControllerRefusesIsNotStored)
{
    // This option makes the simulator refuse the PC write for SY 131.
    OnlineBench online({"--reject-code", "SY:131=3"});
    ASSERT_TRUE(online.started) << online.bench.sim.error();
    CodeEntry& timeout = online.entry("SY", 131);
    const std::string before = online.doc().EntryValueText(timeout);

    EXPECT_EQ(CodeEdit(online.doc(), timeout).Apply("42", 3), EditOutcome::Rejected);

    // After the value is refused the level is never tried, so the XC is missing from the wire.
    EXPECT_EQ(online.sent(), std::vector<std::string>{"PC SY 131 42"});
    // The controller's refusal reaches the user as a warning prompt with only an OK button.
    EXPECT_EQ(online.bench.fake.prompt.texts(), std::vector<std::string>{"Command Rejected -  - Value out of Range"});
    EXPECT_EQ(online.bench.fake.prompt.shown.front().style, unsigned{kMsgOk | kMsgIconWarning});
    // A refused value leaves everything as it was: the value text, level 0, the unknown mark and
    // the unmodified document.
    EXPECT_EQ(online.doc().EntryValueText(timeout), before);
    EXPECT_EQ(online.doc().SecurityLevel(timeout), 0);
    EXPECT_EQ(timeout.known, 0);
    EXPECT_FALSE(online.doc().IsModified());
}

TEST(CodeEdit, RefusedLevelKeepsTheNewValueAndTheOldLevel)
{
    // This option makes the simulator refuse XC commands, while PC still succeeds.
    OnlineBench online({"--reject", "XC=24"});
    ASSERT_TRUE(online.started) << online.bench.sim.error();
    CodeEntry& timeout = online.entry("SY", 131);

    // The outcome is still Stored, because the value was accepted and only the level failed.
    EXPECT_EQ(CodeEdit(online.doc(), timeout).Apply("42", 3), EditOutcome::Stored);

    EXPECT_EQ(online.sent(), (std::vector<std::string>{"PC SY 131 42", "XC SY 131 3"}));
    EXPECT_EQ(online.bench.fake.prompt.texts(),
              std::vector<std::string>{"Unable to set security level 3 for General Purpose 131\n"});
    EXPECT_EQ(online.doc().EntryValueText(timeout), "42");
    // The level stays at 0 while the new value is kept and marked known, so the document counts as
    // modified.
    EXPECT_EQ(online.doc().SecurityLevel(timeout), 0);
    EXPECT_EQ(timeout.known, 1);
    EXPECT_TRUE(online.doc().IsModified());
}

TEST(CodeEdit, ReadOnlyCodeIsRefusedBeforeAnythingIsSent)
{
    OnlineBench online;
    ASSERT_TRUE(online.started) << online.bench.sim.error();
    CodeEntry& date = online.entry("SY", 101);
    CodeEdit edit(online.doc(), date);

    // SY 101 cannot be edited, so Apply stops before any PC is built.
    EXPECT_FALSE(edit.Editable());
    EXPECT_EQ(edit.Apply("01/01/25", std::nullopt), EditOutcome::ReadOnly);

    EXPECT_TRUE(online.sent().empty());
    const std::string text
        = "You can only read this program code.\nUse the SD command in Terminal Emulator to set time/date.";
    // The same information text appears twice, once after each of the two calls above.
    EXPECT_EQ(online.bench.fake.prompt.texts(), (std::vector<std::string>{text, text}));
    EXPECT_EQ(online.bench.fake.prompt.shown.front().style, unsigned{kMsgOk | kMsgIconInformation});
    EXPECT_EQ(date.known, 0);
    EXPECT_FALSE(online.doc().IsModified());
}

TEST(CodeEdit, TypedValuesAreCheckedAndTurnedIntoWhatTheCodeStores)
{
    // No bench is built here, because checking and converting a typed value needs no connection.
    test::FakePlatform fake;
    CrigTenderDoc doc(fake.platform());
    const struct {
        const char* mnemonic;
        int code;
        const char* typed;
        const char* stored;  // nullptr when refused
        const char* refusal; // nullptr when accepted
    } cases[] = {
        {"CF", 201, "5", "5", nullptr},
        {"CF", 201, "17", nullptr, "Please enter a number between 0 and 16."},
        {"CF", 201, "5x", nullptr, "Please enter a number between 0 and 16."},
        {"CF", 201, "", nullptr, "Please enter a number between 0 and 16."},
        {"SY", 611, "6", "6", nullptr},
        {"SY", 611, "256", nullptr, "Please enter a number between 0 and 255."},
        {"SY", 611, "-1", nullptr, "Please enter a number between 0 and 255."},
        {"SY", 721, "127.0.0.1", "2130706433", nullptr},
        {"SY", 721, "2130706433", "2130706433", nullptr},
        {"SY", 131, "42", "42", nullptr},
        {"SY", 131, "150", nullptr, "Please enter a number between 0 and 99."},
        {"SY", 733, "ABCDEFGHIJKLMNOPQRSTU", nullptr, "Please enter no more than 20 characters."},
    };
    for (const auto& c : cases) {
        std::string value = c.typed;
        const auto refusal = CodeEdit::CheckValue(*doc.findEntry(c.mnemonic, c.code), value);
        // `value_or("")` lets accepted and refused cases share one comparison, with an empty
        // string meaning no refusal.
        EXPECT_EQ(refusal.value_or(""), c.refusal ? c.refusal : "") << c.mnemonic << " " << c.code << " " << c.typed;
        // The rewritten value is checked only for accepted cases, because a refused value's text
        // is not specified.
        if (c.stored != nullptr) {
            EXPECT_EQ(value, c.stored) << c.mnemonic << " " << c.code << " " << c.typed;
        }
    }

    // Applying a refused value tells the user and changes nothing.
    CodeEntry& input = *doc.findEntry("CF", 201);
    // The same range check runs inside Apply. It returns Refused, shows a warning and changes
    // neither the entry nor the modified flag.
    EXPECT_EQ(CodeEdit(doc, input).Apply("17", std::nullopt), EditOutcome::Refused);
    EXPECT_EQ(fake.prompt.texts(), std::vector<std::string>{"Please enter a number between 0 and 16."});
    EXPECT_EQ(fake.prompt.shown.front().style, unsigned{kMsgOk | kMsgIconWarning});
    EXPECT_EQ(input.known, 0);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
} // namespace rt
