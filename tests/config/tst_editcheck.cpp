// The checks and texts of the program-code edit dialogs, on the catalogue's
// own codes.
#include <gtest/gtest.h>

#include "catalog/Catalogue.h"
#include "catalog/TextSlots.h"
#include "config/CrigTenderDoc.h"
#include "config/EditCheck.h"
#include "support/FakePlatform.h"

namespace rt {
namespace {

// Fixture holding one document on a fake platform. The checks below run against that document's
// catalogue entries.
class EditCheckTest : public ::testing::Test {
protected:
    void SetUp() override { catalog::prepareTextSlots(); }

    // Finds a code by mnemonic and number. A missing code fails the test with both named.
    const CodeEntry& code(const char* mnemonic, int number)
    {
        const CodeEntry* entry = doc.findEntry(mnemonic, number);
        EXPECT_NE(entry, nullptr) << mnemonic << " " << number;
        return *entry;
    }

    test::FakePlatform fake;
    CrigTenderDoc doc{fake.platform()};
};

// Alarm codes, list codes and the two IP-address codes get their own dialog kinds. All other
// codes, including those under numeric mnemonics such as 07, get the general dialog.
TEST_F(EditCheckTest, DialogKinds)
{
    const struct {
        const char* mnemonic;
        int code;
        EditKind kind;
    } cases[] = {
        {"SY", 611, EditKind::Alarm},     {"SY", 685, EditKind::Alarm},   {"CF", 103, EditKind::List},
        {"SY", 412, EditKind::List},      {"SY", 721, EditKind::IpAddress}, {"SY", 723, EditKind::IpAddress},
        {"SY", 141, EditKind::General},   {"SY", 691, EditKind::General}, {"SY", 362, EditKind::General},
        {"07", 2, EditKind::General},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditCheck::KindOf(*code(c.mnemonic, c.code).descriptor), c.kind) << c.mnemonic << " " << c.code;
}

// Text codes give their length limit, list codes a fixed prompt, and numbers their limits with the
// code's own decimal places. Very large limits print in short form, such as 1e+10.
TEST_F(EditCheckTest, RangeHints)
{
    const struct {
        const char* mnemonic;
        int code;
        const char* hint;
    } cases[] = {
        {"SY", 733, "Enter up to 20 characters of text"},
        {"01", 2, "Enter up to 9 characters of text"},
        {"CF", 103, "Select desired option from list"},
        {"SY", 141, "(1 - 50)"},
        {"SY", 131, "(0 - 99)"},
        {"SY", 212, "(0.0 - 99.9)"},
        {"SY", 341, "(0.00000 - 9.99999)"},
        {"SY", 364, "(-31.9999 - 31.9999)"},
        {"SY", 722, "(0 - 4294967296)"},
        {"SY", 814, "(0 - 1e+10)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditCheck::RangeHint(*code(c.mnemonic, c.code).descriptor), c.hint) << c.mnemonic << " " << c.code;
}

// Surrounding spaces and a plus sign are accepted, but inner spaces are not. Refusals print the
// limits with six significant digits, so SY 722's upper limit reads 4.29497e+09 here while its
// hint reads 4294967296.
TEST_F(EditCheckTest, NumbersMustLieWithinTheLimits)
{
    const struct {
        const char* mnemonic;
        int code;
        const char* text;
        const char* refusal; // nullptr: accepted
    } cases[] = {
        {"SY", 142, "1", nullptr},
        {"SY", 145, "2", "Please enter a number between 0 and 1."},
        {"SY", 131, "99", nullptr},
        {"SY", 131, "100", "Please enter a number between 0 and 99."},
        {"SY", 131, "-1", "Please enter a number between 0 and 99."},
        // Only a whole number is one: "abc" would be stored as 0, "12abc" as 12.
        {"SY", 131, "abc", "Please enter a number between 0 and 99."},
        {"SY", 131, "12abc", "Please enter a number between 0 and 99."},
        {"SY", 131, "", "Please enter a number between 0 and 99."},
        {"SY", 131, "1 2", "Please enter a number between 0 and 99."},
        {"SY", 131, " +7", nullptr},
        {"SY", 131, "7 ", nullptr},
        {"SY", 141, "0", "Please enter a number between 1 and 50."},
        {"SY", 141, "x", "Please enter a number between 1 and 50."},
        {"SY", 364, "-31.9999", nullptr},
        {"SY", 364, "32", "Please enter a number between -31.9999 and 31.9999."},
        {"SY", 722, "4294967295", nullptr},
        {"SY", 722, "5000000000", "Please enter a number between 0 and 4.29497e+09."},
        {"SY", 814, "1e11", "Please enter a number between 0 and 1e+10."},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        // CheckGeneral takes the text by non-const reference. The next check requires that the
        // text is left as entered.
        const auto refusal = EditCheck::CheckGeneral(code(c.mnemonic, c.code), text);
        EXPECT_EQ(refusal.value_or("accepted"), c.refusal != nullptr ? c.refusal : "accepted")
            << c.mnemonic << " " << c.code << " " << c.text;
        EXPECT_EQ(text, c.text) << "the value is the text as entered";
    }
}

// Twenty characters pass for SY 733 and twenty-one are refused. Code 11 002 allows nine.
TEST_F(EditCheckTest, TextsMayNotBeLongerThanTheLimit)
{
    std::string twenty(20, 'A');
    EXPECT_FALSE(EditCheck::CheckGeneral(code("SY", 733), twenty));
    std::string longer(21, 'A');
    EXPECT_EQ(EditCheck::CheckGeneral(code("SY", 733), longer).value_or(""),
              "Please enter no more than 20 characters.");
    std::string recipe = "0123456789";
    EXPECT_EQ(EditCheck::CheckGeneral(code("11", 2), recipe).value_or(""), "Please enter no more than 9 characters.");
}

// A time string needs a two-digit hour, a colon, two-digit minutes and a suffix of A, P or M, with
// or without a space before it. A and P allow hours up to 12 and M up to 23, and a valid suffix is
// stored in capitals.
TEST_F(EditCheckTest, TimeStrings)
{
    const struct {
        const char* text;
        bool valid;
        const char* stored;
    } cases[] = {
        {"10:30 p", true, "10:30 P"}, {"13:15 A", false, nullptr},  {"13:15 M", true, "13:15 M"},
        {"7:30 A", false, nullptr},   {"07:30A", true, "07:30A"},   {"12:60 P", false, nullptr},
        {"00:00 M", true, "00:00 M"}, {"12:59 a", true, "12:59 A"}, {"24:00 M", false, nullptr},
        {"10:30", false, nullptr},    {"10:30 X", false, nullptr},  {"-1:30 M", false, nullptr},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(EditCheck::CheckTimeString(text), c.valid) << c.text;
        if (c.stored != nullptr) {
            EXPECT_EQ(text, c.stored);
        }
    }
    // No code of this catalogue asks for the time form.
    for (const CodeEntry& entry : doc.entries())
        EXPECT_FALSE(EditCheck::WantsTimeString(entry)) << entry.descriptor->description;
}

// CF 201 offers 17 options numbered from 00 in two digits, CF 103 offers five numbered in one
// digit, and a plain number code offers none. CheckOption accepts only 0 to 16 for CF 201.
TEST_F(EditCheckTest, OptionListsAndTheirChecks)
{
    const auto& inputs = *code("CF", 201).descriptor;
    const auto lines = EditCheck::OptionLines(inputs);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines.front(), "00 NA");
    EXPECT_EQ(lines[5], "05 Remote Start");
    EXPECT_EQ(lines.back().substr(0, 3), "16 ");
    const auto units = EditCheck::OptionLines(*code("CF", 103).descriptor);
    EXPECT_EQ(units, (std::vector<std::string>{"0 IV", "1 GV", "2 GST", "3 GSV", "4 MASS"}));
    EXPECT_TRUE(EditCheck::OptionLines(*code("SY", 131).descriptor).empty());

    EXPECT_FALSE(EditCheck::CheckOption(inputs, 16));
    EXPECT_FALSE(EditCheck::CheckOption(inputs, 0));
    EXPECT_EQ(EditCheck::CheckOption(inputs, 17).value_or(""), "Please enter a number between 0 and 16.");
    EXPECT_EQ(EditCheck::CheckOption(inputs, -1).value_or(""), "Please enter a number between 0 and 16.");
}

TEST_F(EditCheckTest, LevelsHelpContextsAndValueForms)
{
    EXPECT_EQ(EditCheck::LevelChoices(), (std::vector<std::string>{"Level 1", "Level 2", "Level 3"}));
    // Help contexts add the code number to a base for each mnemonic: 10000 for CF, 11000 for SY
    // and 15000 for the numeric mnemonics, so 01 018 gives 15018.
    EXPECT_EQ(EditCheck::HelpContext(code("CF", 201)), 10201);
    EXPECT_EQ(EditCheck::HelpContext(code("SY", 611)), 11611);
    EXPECT_EQ(EditCheck::HelpContext(code("12", 2)), 15002);
    EXPECT_EQ(EditCheck::HelpContext(code("01", 18)), 15018);

    // IP values are the 32-bit address written as a decimal string; 0xC0A80001 is 3232235521.
    EXPECT_EQ(EditCheck::AddressOfValue("3232235521"), 0xC0A80001u);
    EXPECT_EQ(EditCheck::ValueOfAddress(0xC0A80001u), "3232235521");
    EXPECT_EQ(EditCheck::ValueOfAddress(0xFFFFFFFFu), "4294967295");
    // Alarm values form a three-bit number: bit 0 clears without a passcode, bit 1 energizes relay
    // 1, and bit 2 energizes relay 2. Each of 0 to 7 must round-trip.
    for (int value = 0; value < 8; ++value) {
        const AlarmFlags flags = EditCheck::AlarmFlagsOfValue(std::to_string(value));
        EXPECT_EQ(flags.clearWithoutPasscode, (value & 1) != 0);
        EXPECT_EQ(flags.energizeRelay1, (value & 2) != 0);
        EXPECT_EQ(flags.energizeRelay2, (value & 4) != 0);
        EXPECT_EQ(EditCheck::ValueOfAlarmFlags(flags), std::to_string(value));
    }
}

TEST_F(EditCheckTest, ReadOnlyCodesGetTheReadOnlyMessage)
{
    // SY 101 and 102 are read-only and SY 111 is not. The message for read-only codes points to
    // the SD command in Terminal Emulator.
    EXPECT_TRUE(catalog::IsReadOnly(*code("SY", 101).descriptor));
    EXPECT_TRUE(catalog::IsReadOnly(*code("SY", 102).descriptor));
    EXPECT_FALSE(catalog::IsReadOnly(*code("SY", 111).descriptor));
    EXPECT_STREQ(EditCheck::kReadOnlyMessage,
                 "You can only read this program code.\nUse the SD command in Terminal Emulator to set time/date.");
}

TEST_F(EditCheckTest, CodesWithoutALevelPlace)
{
    // SY 164 and 165 have no level place, so setting level 3 on SY 164 has no effect and it reads
    // back as 0.
    EXPECT_FALSE(code("SY", 164).hasSecurityLevel());
    EXPECT_FALSE(code("SY", 165).hasSecurityLevel());
    EXPECT_TRUE(code("CF", 101).hasSecurityLevel());
    doc.SetSecurityLevel(code("SY", 164), 3);
    EXPECT_EQ(doc.SecurityLevel(code("SY", 164)), 0);
}

} // namespace
} // namespace rt
