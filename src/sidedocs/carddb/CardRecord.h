#pragma once
// One driver card record: "ID,Field 1,Field 2,Field 3,PIN" in one line. Fields
// are found by counting commas; the record dialog's checks decide what may
// become a record.
#include <string>
#include <string_view>

namespace rt::carddb {

// The five fields as the record dialog holds them.
struct CardFields {
    std::string id;
    std::string pin;
    std::string field1;
    std::string field2;
    std::string field3;

    bool operator==(const CardFields&) const = default;
};

// The record made of checked fields, or the message that refuses them.
struct RecordCheck {
    std::string record;  // empty when refused
    std::string message; // empty when accepted
    bool accepted() const { return message.empty(); }
};

class CardRecord {
public:
    static constexpr int kIdField = 0;
    static constexpr int kPinField = 4;
    static constexpr int kMaxPin = 9999;
    // The typed fields together must stay below this many characters.
    static constexpr std::size_t kTooLong = 75;

    static constexpr const char* kEmptyKey = "Key field cannot be empty";
    static constexpr const char* kNotHex = "Must be a valid hexadecimal string (characters 0-9, a-f only)";
    static constexpr const char* kTooLongText =
        "Record Too Long - Total length (ID + PIN + FIELDS 1 - 3) must be < 75 characters";
    static constexpr const char* kCommaInField =
        "Field %1 cannot contain a comma: commas separate the fields of a card record";
    static constexpr const char* kBreakInField = "Field %1 cannot contain a line break or a zero character";

    // Field n: after the n-th comma up to the next comma or the end, leading
    // white space removed (field 0 is what precedes the first comma).
    static std::string field(std::string_view record, int n);
    static CardFields fieldsOf(std::string_view record);

    // The record dialog's OK, in its order: the card ID (leading white space
    // removed, not empty, hexadecimal), the PIN (0..9999), no comma or line break
    // in fields 1 to 3, the total length; then the record with the ID in
    // capitals and the PIN as four digits.
    static RecordCheck check(const CardFields& typed);
};

} // namespace rt::carddb
