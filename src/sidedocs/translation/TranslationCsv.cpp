#include "sidedocs/translation/TranslationCsv.h"

#include <charconv>
#include <optional>
#include <vector>

#include "catalog/DisplayLiterals.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "util/Format.h"

namespace rt {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kBadHeader = "Row 1: the first row must be the header slot,original,translation.";
constexpr const char* kOpenQuote = "Row %1: a quoted field is not closed.";
constexpr const char* kTooFewFields = "Row %1: a row needs the three fields slot, original and translation.";
constexpr const char* kBadSlot = "Row %1: slot \"%2\" is not a number from 0 to 1622.";
constexpr const char* kCannotHold = "Row %1: code page %2 cannot hold the character \"%3\".";

using Record = std::vector<std::string>;

std::string quoted(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string result = "\"";
    for (const char c : field) {
        if (c == '"')
            result += '"';
        result += c;
    }
    return result + '"';
}

// Splits RFC 4180 text into records; nothing when a quoted field never closes,
// with `badRecord` the 1-based record where it opened.
std::optional<std::vector<Record>> parseRecords(std::string_view text, int& badRecord)
{
    std::vector<Record> records;
    Record record;
    std::string field;
    bool inQuotes = false;
    bool fieldStarted = false;
    auto endRecord = [&] {
        if (fieldStarted || !record.empty()) {
            record.push_back(std::move(field));
            records.push_back(std::move(record));
        }
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            fieldStarted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRecord();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (inQuotes) {
        badRecord = static_cast<int>(records.size()) + 1;
        return std::nullopt;
    }
    endRecord();
    return records;
}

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
    std::string csv(kByteOrderMark);
    csv += kHeader;
    csv += "\r\n";
    for (int slot = 0; slot < CTranslation::kTextCount; ++slot) {
        const int set = translation.charSet();
        csv += std::to_string(slot) + ',' + quoted(CodePage::toUtf8(catalog::defaultLiteral(slot), set)) + ','
             + quoted(CodePage::toUtf8(translation.text(slot), set)) + "\r\n";
    }
    return csv;
}

bool TranslationCsv::importText(const std::string& csv, CTranslation& translation, std::string& error, int* rowsSet)
{
    std::string_view text(csv);
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    int badRecord = 0;
    const std::optional<std::vector<Record>> records = parseRecords(text, badRecord);
    if (!records) {
        error = formatMessage(kOpenQuote, {std::to_string(badRecord)});
        return false;
    }
    if (records->empty() || (*records)[0] != Record{"slot", "original", "translation"}) {
        error = kBadHeader;
        return false;
    }
    std::vector<std::pair<int, std::string>> changes;
    for (std::size_t index = 1; index < records->size(); ++index) {
        const Record& record = (*records)[index];
        const std::string row = std::to_string(index + 1);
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
        std::optional<std::string> bytes = CodePage::fromUtf8(record[2], translation.charSet(), &refused);
        if (!bytes) {
            error = formatMessage(kCannotHold, {row, CodePage::info(translation.charSet())->number, refused});
            return false;
        }
        changes.emplace_back(*slot, std::move(*bytes));
    }
    for (auto& [slot, bytes] : changes)
        translation.setText(slot, std::move(bytes));
    if (rowsSet != nullptr)
        *rowsSet = static_cast<int>(changes.size());
    return true;
}

} // namespace rt
