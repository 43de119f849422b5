/*
 * Splits card records into fields and builds records from the record dialog's typed fields. field
 * counts commas, fieldsOf takes the five fields by position, and check validates the typed fields
 * in a fixed order, returning the assembled record or the first refusal message.
 */
#include "sidedocs/carddb/CardRecord.h"

#include <algorithm>
#include <cctype>

#include "util/Format.h"
#include "util/IntegerText.h"

namespace rt::carddb {
namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view withoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// Why a free field cannot go into a record, empty when it can.
std::string freeFieldRefusal(const std::string& text, int number)
{
    if (text.find(',') != std::string::npos)
        return formatMessage(CardRecord::kCommaInField, {std::to_string(number)});
    // The explicit length 3 keeps the zero character in the set; a plain literal would end at it.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        return formatMessage(CardRecord::kBreakInField, {std::to_string(number)});
    return {};
}

RecordCheck refused(std::string message) { return RecordCheck{{}, std::move(message)}; }

} // namespace

std::string CardRecord::field(std::string_view record, int n)
{
    std::size_t start = 0;
    for (int comma = 0; comma < n; ++comma) {
        const std::size_t found = record.find(',', start);
        // With fewer than n commas the field does not exist and comes back empty.
        if (found == std::string_view::npos)
            return {};
        start = found + 1;
    }
    const std::size_t end = record.find(',', start);
    // With no further comma the field runs to the record's end, as the PIN in field 4 does: in
    // "AB12, x,y,z,0042" field 1 is "x" and field 4 is "0042".
    return std::string(withoutLeadingBlanks(record.substr(start, end == std::string_view::npos ? end : end - start)));
}

CardFields CardRecord::fieldsOf(std::string_view record)
{
    return CardFields{field(record, kIdField), field(record, kPinField), field(record, 1), field(record, 2),
                      field(record, 3)};
}

RecordCheck CardRecord::check(const CardFields& typed)
{
    const std::string_view id = withoutLeadingBlanks(typed.id);
    if (id.empty())
        return refused(kEmptyKey);
    // Only leading blanks were removed, so a trailing space in the ID fails this check.
    if (!std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return refused(kNotHex);
    const std::optional<int> pin = integerFromText(typed.pin, 0, kMaxPin);
    if (!pin)
        return refused(integerRangeMessage(0, kMaxPin));
    const std::string* freeFields[] = {&typed.field1, &typed.field2, &typed.field3};
    for (int i = 0; i < 3; ++i) {
        if (std::string refusal = freeFieldRefusal(*freeFields[i], i + 1); !refusal.empty())
            return refused(std::move(refusal));
    }
    // The ID is counted without its leading blanks but the PIN as typed: an ID of 10 characters, a
    // PIN of 4 and fields of 20, 20 and 21 make 75 and are refused.
    const std::size_t total =
        id.size() + typed.pin.size() + typed.field1.size() + typed.field2.size() + typed.field3.size();
    if (total >= kTooLong)
        return refused(kTooLongText);
    // The PIN goes last, where kPinField looks for it, as four digits: 7 becomes "0007".
    return RecordCheck{upper(id) + ',' + typed.field1 + ',' + typed.field2 + ',' + typed.field3 + ',' +
                           format("%04d", *pin),
                       {}};
}

} // namespace rt::carddb
