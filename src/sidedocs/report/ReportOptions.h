#pragma once
// "Report Options": the dialog's fields as it opens, the size choices and what OK
// stores; the editor fonts of the character sets.
#include <string>

namespace rt {

class CReport;

enum class ReportSize { Default = 0, Wide = 1, Custom = 2 };

struct ReportOptionsFields {
    std::string title;
    ReportSize size = ReportSize::Default;
    int columns = 80;
    int lines = 60;
    int pages = 1;
    int characterSet = 0;
    bool formFeed = true;
};

namespace ReportOptions {

constexpr int kCharacterSetCount = 5;

ReportOptionsFields fieldsOf(const CReport& report);
// Default and Wide fill in their columns and lines; Custom leaves them to the user.
void chooseSize(ReportOptionsFields& fields, ReportSize size);
// Whether the columns and lines fields can be edited.
bool sizeEditable(const ReportOptionsFields& fields);
// OK: stores the fields by the dialog's rules; whether the character set changed (the
// view then changes its font). The report is modified.
bool apply(CReport& report, const ReportOptionsFields& fields);

// "Default (80 columns x ~60 lines per page)" and the others.
const char* sizeText(ReportSize size);
// "Default  (1252 - ISO Latin-1)" and the others; empty beyond the list.
const char* characterSetText(int characterSet);
// The editor font's face; set 0 has one face when the view opens, another once changed.
const char* editorFace(int characterSet, bool whenViewOpens);

} // namespace ReportOptions
} // namespace rt
