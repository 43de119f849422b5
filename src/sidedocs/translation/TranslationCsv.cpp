/*
 * Exports a translation as a CSV table and imports one back. Export writes the byte order mark,
 * the header row and then one row per slot, with the original and the translation converted from
 * the translation's character set to UTF-8. Import parses the whole text and checks the header. It
 * then checks every row and converts it into a list of changes before applying any, so a single
 * bad row leaves the translation untouched. Slots with no row keep their text.
 */
#include "sidedocs/translation/TranslationCsv.h"

#include <charconv>
#include <optional>
#include <vector>

#include "catalog/DisplayLiterals.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "util/Csv.h"
#include "util/Format.h"

namespace rt {
namespace {

constexpr const char* kBadHeader = "Row 1: the first row must be the header slot,original,translation.";
constexpr const char* kOpenQuote = "Row %1: a quoted field is not closed.";
constexpr const char* kTooFewFields = "Row %1: a row needs the three fields slot, original and translation.";
constexpr const char* kBadSlot = "Row %1: slot \"%2\" is not a number from 0 to 1622.";
constexpr const char* kCannotHold = "Row %1: code page %2 cannot hold the character \"%3\".";

// The whole field must be digits: "12a", " 5" and "+5" are refused, and "-1" fails the range check
// of 0 to kTextCount-1.
std::optional<int> slotOf(const std::string& field)
{
    int slot = -1;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), slot);
    if (error != std::errc() || end != field.data() + field.size() || slot < 0 || slot >= CTranslation::kTextCount)
        return std::nullopt;
    return slot;
}

} // namespace

std::string TranslationCsv::exportText(const CTranslation& translation)
{
    std::string csv(Csv::kByteOrderMark);
    csv += kHeader;
    csv += "\r\n";
    for (int slot = 0; slot < CTranslation::kTextCount; ++slot) {
        const int set = translation.charSet();
        csv += Csv::row({std::to_string(slot), CodePage::toUtf8(catalog::defaultLiteral(slot), set),
                         CodePage::toUtf8(translation.text(slot), set)});
    }
    return csv;
}

bool TranslationCsv::importText(const std::string& csv, CTranslation& translation, std::string& error, int* rowsSet)
{
    int badLine = 0;
    const std::optional<std::vector<Csv::Record>> records = Csv::parse(csv, badLine);
    if (!records) {
        error = formatMessage(kOpenQuote, {std::to_string(badLine)});
        return false;
    }
    // The header must be exactly these three fields, so an extra header column is refused too.
    if (records->empty() || (*records)[0].fields != std::vector<std::string>{"slot", "original", "translation"}) {
        error = kBadHeader;
        return false;
    }
    std::vector<std::pair<int, std::string>> changes;
    for (std::size_t index = 1; index < records->size(); ++index) {
        const std::vector<std::string>& record = (*records)[index].fields;
        // Records count from 0 and the header is row 1, so the record at index 1 is reported as
        // "Row 2".
        const std::string row = std::to_string(index + 1);
        // Fields past the third are ignored, and the original column is never read.
        if (record.size() < 3) {
            error = formatMessage(kTooFewFields, {row});
            return false;
        }
        const std::optional<int> slot = slotOf(record[0]);
        if (!slot) {
            error = formatMessage(kBadSlot, {row, record[0]});
            return false;
        }
        std::string refused;
        // On failure, `refused` receives the character the code page could not hold, and it goes
        // into the message.
        std::optional<std::string> bytes = CodePage::fromUtf8(record[2], translation.charSet(), &refused);
        if (!bytes) {
            error = formatMessage(kCannotHold, {row, CodePage::info(translation.charSet())->number, refused});
            return false;
        }
        // A slot named twice is set twice in row order, so the later row wins.
        changes.emplace_back(*slot, std::move(*bytes));
    }
    for (auto& [slot, bytes] : changes)
        translation.setText(slot, std::move(bytes));
    // The count is of rows, so a duplicated slot counts once per row.
    if (rowsSet != nullptr)
        *rowsSet = static_cast<int>(changes.size());
    return true;
}

} // namespace rt
