// Card records: their order in the database, the record dialog's checks and
// messages, the fields read back by counting commas, and HID card numbers.
#include <gtest/gtest.h>

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardRecord.h"
#include "sidedocs/carddb/HidCode.h"

namespace rt::carddb {
namespace {

using Strings = std::vector<std::string>;

// The database keeps records sorted by comparing bytes as unsigned values, so 0xC4 sorts after
// every ASCII byte, and insert returns the index where the record landed. A record equal to one
// already there goes after it. "1,A,,,0000" lands at 3, after both "1,,,,0000", because ',' (0x2C)
// is below 'A' (0x41).
TEST(CardDatabaseOrder, RecordsStandInUnsignedByteOrderAndEqualOnesInArrivalOrder)
{
    CDatabase database;
    // A new database is not modified; the inserts below set the flag.
    EXPECT_FALSE(database.isModified());
    EXPECT_EQ(database.insert("1,,,,0000"), 0u);
    EXPECT_EQ(database.insert("0A1,,,,0000"), 0u); // "0" sorts before "1"
    EXPECT_EQ(database.insert("\xC4" "1,,,,0001"), 2u); // a byte above 127 sorts last
    EXPECT_EQ(database.insert("1,,,,0000"), 2u);        // after its equal
    EXPECT_EQ(database.insert("1,A,,,0000"), 3u);
    EXPECT_EQ(database.records(), (Strings{"0A1,,,,0000", "1,,,,0000", "1,,,,0000", "1,A,,,0000", "\xC4" "1,,,,0001"}));
    EXPECT_TRUE(database.isModified());

    // An edited record leaves its place and takes its sorted one.
    EXPECT_EQ(database.replace(0, "FF,,,,0000"), 3u);
    // After replace, "FF,,,,0000" sits at index 3, between "1,A,,,0000" and the 0xC4 record,
    // because 'F' is below 0xC4. The duplicate "1,,,,0000" records move up to the front.
    EXPECT_EQ(database.records().front(), "1,,,,0000");
    // remove takes one record away, so the size drops from 5 to 4; an index past the end changes
    // nothing.
    database.remove(0);
    database.remove(99); // nothing there
    EXPECT_EQ(database.size(), 4u);

    CDatabase assigned;
    // assign sorts what it is given and keeps duplicates, so both "B,second" records stay.
    assigned.assign({"B,second", "A", "B,first", "B,second"});
    EXPECT_EQ(assigned.records(), (Strings{"A", "B,first", "B,second", "B,second"}));
    // In order already (as a saved file is), and out of order by a byte above 127.
    assigned.assign({"A", "AB", "B", "\xC4"});
    // Input that is already in order comes back unchanged, with the 0xC4 record last.
    EXPECT_EQ(assigned.records(), (Strings{"A", "AB", "B", "\xC4"}));
    assigned.assign({"\xC4", "AB", "A"});
    EXPECT_EQ(assigned.records(), (Strings{"A", "AB", "\xC4"}));
    // sendRefusal is empty while records exist. An empty database gives the refusal text instead.
    EXPECT_EQ(assigned.sendRefusal(), "");
    EXPECT_EQ(CDatabase().sendRefusal(), "No entries defined... nothing to download");
}

// The record keeps the PIN as its fifth comma-separated value, but CardFields holds the PIN
// second, right after the ID. Blanks are dropped only at the start of a field: "  Jones" becomes
// "Jones", while "Bay 3 " keeps its trailing blank.
TEST(CardRecordFields, FieldsAreFoundByCountingCommasWithoutLeadingBlanks)
{
    const std::string record = "0A1F,  Jones, Bay 3 ,,0042";
    EXPECT_EQ(CardRecord::fieldsOf(record), (CardFields{"0A1F", "0042", "Jones", "Bay 3 ", ""}));
    // field(record, 4) is the value after the fourth comma. "12,a" has only one comma and gives an
    // empty result, and any values after the fifth are ignored.
    EXPECT_EQ(CardRecord::field("12,a", 4), "");
    EXPECT_EQ(CardRecord::field("12,a,b,c,7,extra", 4), "7");
    EXPECT_EQ(CardRecord::field("", 0), "");
}

// Every case fills exactly one of record and message; the other is expected to be empty.
struct CheckCase {
    CardFields typed;
    std::string record;  // what OK makes, when accepted
    std::string message; // the message, when refused
};

TEST(CardRecordCheck, TheDialogsChecksInTheirOrder)
{
    // 66 characters of field plus 4 of ID and 4 of PIN is the largest total allowed. Adding "y"
    // makes 75 and is refused, and so is 65 + 2 split across fields 2 and 3, because the limit
    // adds fields 1 to 3 together.
    const std::string longField(74 - 4 - 4, 'x'); // ID "ABCD" and PIN "1234" make 74
    // An accepted ID loses its leading blanks and is upper-cased; "42" is padded to the four-digit
    // PIN "0042". The record is written as ID, field 1, field 2, field 3, PIN. A blank-only ID
    // counts as empty. Blanks and commas in the ID fail the hexadecimal check.
    const CheckCase cases[] = {
        {{"  0a1f", "42", "Jones", "Bay 3", ""}, "0A1F,Jones,Bay 3,,0042", ""},
        {{"abcdef", "0", "", "", ""}, "ABCDEF,,,,0000", ""},
        {{"ABCD", "1234", longField, "", ""}, "ABCD," + longField + ",,,1234", ""},
        {{"ABCD", "1234", longField + "y", "", ""}, "",
         "Record Too Long - Total length (ID + PIN + FIELDS 1 - 3) must be < 75 characters"},
        {{"ABCD", "1234", "", longField.substr(1), "yy"}, "",
         "Record Too Long - Total length (ID + PIN + FIELDS 1 - 3) must be < 75 characters"},
        {{"   ", "1", "", "", ""}, "", "Key field cannot be empty"},
        {{"", "", "", "", ""}, "", "Key field cannot be empty"},
        {{"12G4", "1", "", "", ""}, "", "Must be a valid hexadecimal string (characters 0-9, a-f only)"},
        {{"12 4", "1", "", "", ""}, "", "Must be a valid hexadecimal string (characters 0-9, a-f only)"},
        {{"12,4", "1", "", "", ""}, "", "Must be a valid hexadecimal string (characters 0-9, a-f only)"},
        {{"12", "10000", "", "", ""}, "", "Please enter an integer between 0 and 9999."},
        {{"12", "-1", "", "", ""}, "", "Please enter an integer between 0 and 9999."},
        {{"12", "", "", "", ""}, "", "Please enter an integer between 0 and 9999."},
        {{"12", "9999", "", "", ""}, "12,,,,9999", ""},
        {{"12", "1", "a,b", "", ""}, "", "Field 1 cannot contain a comma: commas separate the fields of a card record"},
        {{"12", "1", "", "", "c,"}, "", "Field 3 cannot contain a comma: commas separate the fields of a card record"},
        {{"12", "1", "", "two\r\nlines", ""}, "", "Field 2 cannot contain a line break or a zero character"},
        {{"12", "1", std::string("a\0b", 3), "", ""}, "", "Field 1 cannot contain a line break or a zero character"},
        // The ID is checked before the PIN, the PIN before the fields, the fields before the length.
        {{"", "x", "a,b", "", ""}, "", "Key field cannot be empty"},
        {{"1", "x", "a,b", "", ""}, "", "Please enter an integer between 0 and 9999."},
        {{"1", "1", "a," + longField + longField, "", ""}, "",
         "Field 1 cannot contain a comma: commas separate the fields of a card record"},
    };
    // accepted() must agree with the message being empty, so a refused check carries no record.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.typed.id + "|" + c.typed.pin + "|" + c.typed.field1);
        const RecordCheck checked = CardRecord::check(c.typed);
        EXPECT_EQ(checked.record, c.record);
        EXPECT_EQ(checked.message, c.message);
        EXPECT_EQ(checked.accepted(), c.message.empty());
    }
}

// A checked record read back with fieldsOf gives the dialog its normalized fields. The ID keeps
// its leading zeros but is upper-cased, and the PIN comes back padded, "7" to "0007".
TEST(CardRecordCheck, ARecordReadBackGivesTheDialogItsFieldsAgain)
{
    const RecordCheck checked = CardRecord::check({"00a12", "7", "Smith", "Tanker 12", "Hazmat"});
    ASSERT_TRUE(checked.accepted());
    EXPECT_EQ(CardRecord::fieldsOf(checked.record), (CardFields{"00A12", "0007", "Smith", "Tanker 12", "Hazmat"}));
}

// encode writes nine hex digits: three for the first part, two for the facility and four for the
// card, so {2, 7, 0} gives "002" "07" "0000". decode reads the same widths, and all remaining hex
// digits go to the card. For "0010A1F40" that is 0x001, 0x0A and 0x1F40. "ABCDEF123456" gives a
// seven-digit card, 0xF123456.
TEST(HidCodeTest, EncodingAndDecoding)
{
    EXPECT_EQ(HidCode::encode({2, 7, 0}), "002070000");
    EXPECT_EQ(HidCode::encode({4095, 255, 65535}), "FFFFFFFFF");
    EXPECT_EQ(HidCode::decode("0010A1F40"), (HidParts{1, 10, 0x1F40}));
    EXPECT_EQ(HidCode::decode("1234"), (HidParts{0, 0, 0}));      // four characters or fewer
    // Five characters fill the first two parts and leave no digits for the card, which stays 0.
    EXPECT_EQ(HidCode::decode("12345"), (HidParts{0x123, 0x45, 0}));
    EXPECT_EQ(HidCode::decode("ABCDEF123456"), (HidParts{0xABC, 0xDE, 0xF123456}));
    // Reading stops at the first non-hex character, so "ZZ" leaves the card at 0.
    EXPECT_EQ(HidCode::decode("0010AZZ"), (HidParts{1, 10, 0})); // up to the first other character
    EXPECT_EQ(HidCode::decode("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF").card, 0xFFFFFFFFu); // held at the largest
    // The dialog on an empty card ID: extended code 2, facility 7, card 0.
    EXPECT_EQ(HidCode::forDialog(""), (HidParts{2, 7, 0}));
    // forDialog skips leading blanks before decoding. When nothing is left, it gives the dialog's
    // starting parts instead of zeros.
    EXPECT_EQ(HidCode::forDialog("   "), (HidParts{2, 7, 0}));
    EXPECT_EQ(HidCode::forDialog(" 0010A1F40"), (HidParts{1, 10, 0x1F40}));
}

// encodeTyped checks the three typed parts in order and returns the message for the first one out
// of range. In that case it leaves id untouched. On success it returns an empty message and writes
// the nine-digit id.
TEST(HidCodeTest, TypedPartsAreCheckedInTheDialogsOrder)
{
    struct Case {
        HidTyped typed;
        std::string id;
        std::string message;
    };
    const Case cases[] = {
        {{"2", "7", "0"}, "002070000", ""},
        {{"4095", "255", "65535"}, "FFFFFFFFF", ""},
        {{"4096", "256", "65536"}, "", "Please enter an integer between 0 and 4095."},
        {{"1", "256", "65536"}, "", "Please enter an integer between 0 and 255."},
        {{"1", "2", "65536"}, "", "Please enter an integer between 0 and 65535."},
        {{"1", "2", "x"}, "", "Please enter an integer between 0 and 65535."},
    };
    for (const Case& c : cases) {
        std::string id;
        // id starts empty on each pass, so a refused case must leave it empty.
        EXPECT_EQ(HidCode::encodeTyped(c.typed, id), c.message);
        EXPECT_EQ(id, c.id);
    }
}

} // namespace
} // namespace rt::carddb
