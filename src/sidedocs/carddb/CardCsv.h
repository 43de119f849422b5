#pragma once
// A card database as a UTF-8 CSV table (RFC 4180, as spreadsheets write it),
// for exchange with badge systems: the columns id, pin, field1, field2, field3,
// or for HID cards extended, facility, card, pin, field1, field2, field3.
#include <string>
#include <vector>

namespace rt::carddb {

class CDatabase;

struct CardCsvImport {
    std::string error;                 // the whole table refused (header, open quote)
    std::vector<std::string> records;  // the rows that passed, as records
    std::vector<std::string> refusals; // "line N: message" of each row refused
};

class CardCsv {
public:
    static constexpr const char* kPlainHeader = "id,pin,field1,field2,field3";
    static constexpr const char* kHidHeader = "extended,facility,card,pin,field1,field2,field3";

    // The header row and one row per record, lines ended by CR LF, after the
    // UTF-8 byte order mark. With `hid` every ID must be nine HID digits;
    // false with `error` naming the first that is not.
    static bool exportText(const CDatabase& database, bool hid, std::string& csv, std::string& error);

    // Every row through the record dialog's checks (HID columns encoded as the
    // HID dialog does first); refused rows are reported with their line.
    static CardCsvImport importText(const std::string& csv);
};

} // namespace rt::carddb
