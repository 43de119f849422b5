/*
 * Maps between a CReport and the Report Options dialog. fieldsOf fills the fields and finds which
 * size choice matches. chooseSize and sizeEditable drive the size controls, and apply writes the
 * fields back. Two fixed tables hold the size choices and the character sets' captions and editor
 * faces; each is indexed directly by the enum value or set number.
 */
#include "sidedocs/report/ReportOptions.h"

#include "sidedocs/report/CReport.h"

namespace rt::ReportOptions {

namespace {

struct SizeRow {
    ReportSize size;
    const char* text;
    int columns;
    int lines;
};

// Rows must follow the ReportSize values, since rowOf indexes by the enum; chooseSize never copies
// Custom's zero size.
constexpr SizeRow kSizes[] = {
    {ReportSize::Default, "Default (80 columns x ~60 lines per page)", 80, 60},
    {ReportSize::Wide, "Wide (132 columns x ~60 lines per page)", 132, 60},
    {ReportSize::Custom, "Custom:", 0, 0},
};

struct CharacterSetRow {
    const char* text;
    const char* face;
};

constexpr CharacterSetRow kCharacterSets[kCharacterSetCount] = {
    {"Default  (1252 - ISO Latin-1)", "KRV Bold"},
    {"Cyrillic (866 - Russian DOS)", "KRV 866 Bold (DOS Cyrillic)"},
    {"Cyrillic (1251 - Russian Windows)", "KRV 1251 Bold (Cyrillic)"},
    {"East European (1250)", "KRV 1250 Bold (Central Europe)"},
    {"Greek (1253)", "KRV 1253 Bold (Greek)"},
};

// Used only for set 0 while the view opens; see editorFace.
constexpr const char* kOpeningFace = "KRV Small";

const SizeRow& rowOf(ReportSize size)
{
    return kSizes[static_cast<int>(size)];
}

} // namespace

ReportOptionsFields fieldsOf(const CReport& report)
{
    ReportOptionsFields fields;
    fields.title = report.title;
    fields.columns = report.width;
    fields.lines = report.linesPerPage;
    fields.pages = report.pages;
    fields.characterSet = report.characterSet;
    fields.formFeed = report.endWithFormFeed != 0;
    // Starts as Custom and takes the row whose columns and lines both match: 132 by 60 gives Wide,
    // while 100 by 60 stays Custom.
    fields.size = ReportSize::Custom;
    for (const SizeRow& row : kSizes) {
        if (row.columns == report.width && row.lines == report.linesPerPage)
            fields.size = row.size;
    }
    return fields;
}

void chooseSize(ReportOptionsFields& fields, ReportSize size)
{
    fields.size = size;
    // Custom keeps whatever columns and lines the fields hold, so the user edits from the last
    // values.
    if (size == ReportSize::Custom)
        return;
    fields.columns = rowOf(size).columns;
    fields.lines = rowOf(size).lines;
}

bool sizeEditable(const ReportOptionsFields& fields)
{
    return fields.size == ReportSize::Custom;
}

bool apply(CReport& report, const ReportOptionsFields& fields)
{
    // Both sizes must be positive for either to be stored; otherwise the report keeps its width
    // and lines. Pages follow the same rule on their own.
    if (fields.columns > 0 && fields.lines > 0) {
        report.width = fields.columns;
        report.linesPerPage = fields.lines;
    }
    if (fields.pages > 0)
        report.pages = fields.pages;
    // The view is recomputed from the values just stored, after the size and pages and before the
    // other fields.
    report.recomputeView();
    report.title = fields.title.substr(0, CReport::kMaxTitle);
    report.endWithFormFeed = fields.formFeed ? 1 : 0;
    // Compared before storing, so the caller learns whether to change the view's font.
    const bool characterSetChanged = report.characterSet != fields.characterSet;
    report.characterSet = fields.characterSet;
    report.modified = true;
    return characterSetChanged;
}

const char* sizeText(ReportSize size)
{
    return rowOf(size).text;
}

const char* characterSetText(int characterSet)
{
    // An index out of range gives an empty caption.
    return characterSet >= 0 && characterSet < kCharacterSetCount ? kCharacterSets[characterSet].text : "";
}

const char* editorFace(int characterSet, bool whenViewOpens)
{
    // Set 0 uses kOpeningFace only while the view opens; an out-of-range set falls back to set 0's
    // face.
    if (characterSet == 0 && whenViewOpens)
        return kOpeningFace;
    return characterSet >= 0 && characterSet < kCharacterSetCount ? kCharacterSets[characterSet].face
                                                                    : kCharacterSets[0].face;
}

} // namespace rt::ReportOptions
