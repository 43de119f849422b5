/*
 * Builds each document kind in memory at a requested number of records and wraps it as a
 * LargeDocument whose load, save and encode calls go straight to that document's own file
 * routines. Each maker fills its document with made-up content, and documentKinds pairs the makers
 * with their largest sizes. The lambdas capture a raw pointer, so they stay valid only while the
 * LargeDocument's contents pointer, or a copy of it, keeps the document alive.
 */
#include "LargeDocuments.h"

#include <algorithm>

#include "config/CrigTenderDoc.h"
#include "config/MlFile.h"
#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/carddb/CardRecord.h"
#include "sidedocs/carddb/DdmFile.h"
#include "sidedocs/carddb/HidCode.h"
#include "sidedocs/display/CDisplay.h"
#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/equations/EqmFile.h"
#include "sidedocs/equations/EquationParser.h"
#include "sidedocs/equations/EquationTables.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportFile.h"
#include "sidedocs/translation/LgmFile.h"
#include "sidedocs/translation/TranslationDocument.h"
#include "util/Format.h"

namespace rt::bench {
namespace {

constexpr int kReportColumns = 4;
constexpr int kReportColumnWidth = 20;
constexpr int kEquationRegisters = 8;
constexpr int kCommentEvery = 5;
constexpr std::uint32_t kFacilities = 256;
constexpr int kCarriers = 40;
constexpr int kProductSets = 7;
constexpr int kPins = 10000;

template <typename Document>
LargeDocument sideDocument(std::shared_ptr<Document> document, int records,
                           std::function<std::size_t(const Document&)> encode)
{
    // The shared_ptr stored in contents owns the document; the captured raw pointer relies on it.
    // Load and save discard the error text in why and pass on only the result.
    Document* raw = document.get();
    return {document, records, [raw](const std::string& path) {
                std::string why;
                return raw->load(path, why);
            },
            [raw](const std::string& path) {
                std::string why;
                return raw->save(path, why);
            },
            [raw, encode] { return encode(*raw); }};
}

// Every program code known with a value, or `records` of them spread evenly
// over the folders (their records are not all alike).
LargeDocument configuration(const Platform& platform, int records)
{
    auto document = std::make_shared<CrigTenderDoc>(platform);
    const std::span<CodeEntry> entries = document->entries();
    const long long total = static_cast<long long>(entries.size());
    // timeFiles asks for INT_MAX when a kind's largest is 0, so the request is clamped to the
    // catalogue's size. The arithmetic is in long long so that (i + 1) * wanted cannot overflow.
    const long long wanted = std::min<long long>(records, total);
    int known = 0;
    for (long long i = 0; i < total; ++i) {
        // Entry i is kept only where the floor of i * wanted / total steps up, which keeps exactly
        // wanted entries spread evenly. For total 10 and wanted 4, the kept entries are i = 2, 4,
        // 7 and 9.
        if ((i + 1) * wanted / total == i * wanted / total)
            continue;
        document->StoreEntryText(entries[static_cast<std::size_t>(i)], "1");
        entries[static_cast<std::size_t>(i)].known = 1;
        ++known;
    }
    CrigTenderDoc* raw = document.get();
    // The reported record count is known, the number of entries actually given a value.
    return {document, known, [raw](const std::string& path) { return raw->LoadFile(path); },
            [raw](const std::string& path) { return raw->SaveFile(path); },
            [raw] { return MlFile::store(*raw).size(); }};
}

LargeDocument report(const Platform&, int records)
{
    auto document = std::make_shared<CReport>();
    document->title = "Loading Ticket";
    for (int i = 0; i < records; ++i) {
        std::unique_ptr<ReportItem> item = document->makeItem();
        item->line = i / kReportColumns;
        item->column = (i % kReportColumns) * kReportColumnWidth;
        item->text = format("Item %d", i + 1);
        document->insertItem(std::move(item));
    }
    return sideDocument<CReport>(document, records, [](const CReport& r) { return ReportFile::write(r).size(); });
}

LargeDocument translation(const Platform&, int records)
{
    auto document = std::make_shared<TranslationDocument>();
    CTranslation& texts = document->translation();
    texts.setName("Benchmark");
    texts.fillWithCapitalOriginals();
    // Every text is filled first and then the slots from records onward are blanked, so records
    // texts are left, or all of them when records reaches kTextCount.
    for (int slot = records; slot < CTranslation::kTextCount; ++slot)
        texts.setText(slot, "");
    return sideDocument<TranslationDocument>(document, records, [](const TranslationDocument& t) {
        return LgmFile::store(t.translation()).size();
    });
}

LargeDocument equations(const Platform&, int records)
{
    using namespace rt::equations;
    auto document = std::make_shared<CEquationDoc>();
    document->setName("Benchmark set");
    for (int i = 0; i < records; ++i) {
        CEquation line;
        const bool comment = i % kCommentEvery == 0;
        line.lineType = comment ? kComment : kTempFloat;
        line.registerNumber = static_cast<std::uint16_t>(i % kEquationRegisters + 1);
        const std::string expression = comment ? format("Section %d of the bay interlocks", i / kCommentEvery + 1)
                                               : "USERFLOAT1 * 0.25 + 12.5 IF USERBOOL1";
        // The parser's checked line is pasted, not the local line.
        document->paste(std::nullopt, EquationParser::check(line, expression, document->lines()).line);
    }
    return sideDocument<CEquationDoc>(document, records, [](const CEquationDoc& e) { return EqmFile::store(e).size(); });
}

// A display with an item in every cell, the fonts and reverse video taken in turn.
LargeDocument display(const Platform&, int records)
{
    auto document = std::make_shared<CDisplay>();
    const int cells = CDisplay::kWidth * CDisplay::kLines;
    // The record count is capped at one item per cell, and the capped count is what gets reported.
    const int items = std::min(records, cells);
    for (int i = 0; i < items; ++i) {
        std::unique_ptr<ReportItem> item = document->makeItem();
        auto& shown = static_cast<DisplayItem&>(*item);
        shown.line = i / CDisplay::kWidth;
        shown.column = i % CDisplay::kWidth;
        shown.text = std::string(1, static_cast<char>('A' + i % 26));
        shown.font = i % kDisplayFontCount;
        shown.attribute = DisplayItem::attributeFor(i % 2 == 1);
        document->insertItem(std::move(item));
    }
    // The display goes through its CReport base, so the report file writer measures its encoding.
    return sideDocument<CReport>(document, items, [](const CReport& r) { return ReportFile::write(r).size(); });
}

// Drivers of many carriers, each card its own number, in no particular order.
LargeDocument cardDatabase(const Platform&, int records)
{
    using namespace rt::carddb;
    auto document = std::make_shared<CDatabase>();
    std::vector<std::string> cards;
    for (int i = 0; i < records; ++i) {
        // 7919 is odd and therefore invertible modulo 65536, so the card numbers are distinct and
        // scattered for up to 65536 records. For example, i = 9 gives 5735.
        const auto number = static_cast<std::uint32_t>((i * 7919) % 65536);
        const std::string id = HidCode::encode({0, static_cast<std::uint32_t>(i) % kFacilities, number});
        cards.push_back(CardRecord::check({id, std::to_string((i * 37) % kPins), format("Driver %d", i + 1),
                                           format("Carrier %d", i % kCarriers + 1),
                                           format("Products %d", i % kProductSets + 1)})
                            .record);
    }
    // All the card records are handed over at once, after every one has been checked.
    document->assign(std::move(cards));
    return sideDocument<CDatabase>(document, records,
                                   [](const CDatabase& d) { return DdmFile::store(d.records()).size(); });
}

} // namespace

const std::vector<DocumentKind>& documentKinds()
{
    // The configuration's 0 means every code of the catalogue. The display's limit is its cell
    // count and the translation's is its text count.
    static const std::vector<DocumentKind> kinds = {
        {"configuration", ".ml", 0, configuration, true},
        {"card database", ".DDM", 5000, cardDatabase},
        {"display definition", ".DPM", CDisplay::kWidth * CDisplay::kLines, display},
        {"translation", ".LGM", CTranslation::kTextCount, translation},
        {"report", ".RPM", 500, report},
        {"equation set", ".EQM", 50, equations},
    };
    return kinds;
}

} // namespace rt::bench
