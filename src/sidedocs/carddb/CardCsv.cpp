/*
 * Converts between a card database and CSV text. exportText writes the header and one row per
 * record, splitting each ID into HID extended, facility and card numbers when asked. importText
 * parses the whole table and chooses the column layout from its first row. It passes every later
 * row through rowFields and CardRecord::check, collecting passed records and per-row refusals
 * rather than stopping at the first bad row.
 */
#include "sidedocs/carddb/CardCsv.h"

#include <span>

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardRecord.h"
#include "sidedocs/carddb/CardText.h"
#include "sidedocs/carddb/HidCode.h"
#include "util/Csv.h"
#include "util/Format.h"

namespace rt::carddb {
namespace {

constexpr const char* kBadHeader = "line 1: the first row must be the header %1 or %2.";
constexpr const char* kOpenQuote = "line %1: a quoted field is not closed.";
constexpr const char* kFieldCount = "a row needs the %1 fields %2.";
constexpr const char* kNotHid = "card %1 is not a nine-digit HID card number; export it without --hid.";
constexpr const char* kRefusedRow = "line %1: %2";

using Fields = std::vector<std::string>;

// The header constant goes through the same parser, so comparing it with the table's first row
// sees identical field splitting.
Fields splitHeader(const char* header)
{
    int unused = 0;
    return Csv::parse(header, unused)->front().fields;
}

// The row's cells as record fields: the card ID first, then the PIN and fields
// 1 to 3; the message when the row cannot give them.
std::string rowFields(const Fields& cells, bool hid, CardFields& fields)
{
    // A HID row has three ID columns plus the PIN and three fields, 7 in all; a plain row has 5.
    const std::size_t wanted = hid ? 7 : 5;
    if (cells.size() != wanted)
        return formatMessage(kFieldCount, {std::to_string(wanted), hid ? CardCsv::kHidHeader : CardCsv::kPlainHeader});
    std::span<const std::string> rest(cells);
    if (hid) {
        // On success encodeTyped writes the combined ID into fields.id; a non-empty message
        // refuses the row.
        if (std::string message = HidCode::encodeTyped({cells[0], cells[1], cells[2]}, fields.id); !message.empty())
            return message;
        rest = rest.subspan(3);
    } else {
        fields.id = rest[0];
        rest = rest.subspan(1);
    }
    std::string* targets[] = {&fields.pin, &fields.field1, &fields.field2, &fields.field3};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string refusal;
        // Each text cell is turned into its stored bytes; the first refusal ends the row with that
        // message.
        std::optional<std::string> bytes = CardText::stored(rest[i], refusal);
        if (!bytes)
            return refusal;
        *targets[i] = std::move(*bytes);
    }
    return {};
}

} // namespace

bool CardCsv::exportText(const CDatabase& database, bool hid, std::string& csv, std::string& error)
{
    // The byte order mark comes first, ahead of the header row.
    std::string text(Csv::kByteOrderMark);
    text += std::string(hid ? kHidHeader : kPlainHeader) + "\r\n";
    for (const std::string& record : database.records()) {
        const CardFields fields = CardRecord::fieldsOf(record);
        Fields cells;
        if (hid) {
            const HidParts parts = HidCode::decode(fields.id);
            // An ID that does not come back unchanged after decoding and re-encoding is not a HID
            // number. The whole export then fails and leaves `csv` untouched.
            if (HidCode::encode(parts) != fields.id) {
                error = formatMessage(kNotHid, {CardText::shown(fields.id)});
                return false;
            }
            cells = {std::to_string(parts.extended), std::to_string(parts.facility), std::to_string(parts.card)};
        } else {
            cells = {CardText::shown(fields.id)};
        }
        for (const std::string* field : {&fields.pin, &fields.field1, &fields.field2, &fields.field3})
            cells.push_back(CardText::shown(*field));
        text += Csv::row(cells);
    }
    csv = std::move(text);
    return true;
}

CardCsvImport CardCsv::importText(const std::string& csv)
{
    CardCsvImport result;
    int badLine = 0;
    const std::optional<std::vector<Csv::Record>> rows = Csv::parse(csv, badLine);
    if (!rows) {
        // An unclosed quote refuses the whole table, naming the line the parser reported.
        result.error = formatMessage(kOpenQuote, {std::to_string(badLine)});
        return result;
    }
    // The HID header is tested first. An empty table, or a first row matching neither header, is
    // refused as a whole.
    const bool hid = !rows->empty() && rows->front().fields == splitHeader(kHidHeader);
    if (rows->empty() || (!hid && rows->front().fields != splitHeader(kPlainHeader))) {
        result.error = formatMessage(kBadHeader, {kPlainHeader, kHidHeader});
        return result;
    }
    for (std::size_t i = 1; i < rows->size(); ++i) {
        const Csv::Record& row = (*rows)[i];
        CardFields fields;
        std::string message = rowFields(row.fields, hid, fields);
        // CardRecord::check runs only when rowFields gave no message, so each row gets exactly one
        // refusal message.
        RecordCheck checked;
        if (message.empty()) {
            checked = CardRecord::check(fields);
            message = checked.message;
        }
        if (message.empty())
            result.records.push_back(std::move(checked.record));
        else
            result.refusals.push_back(formatMessage(kRefusedRow, {std::to_string(row.line), message}));
    }
    return result;
}

} // namespace rt::carddb
