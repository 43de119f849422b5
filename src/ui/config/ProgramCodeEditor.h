#pragma once
// Edits one program code of a document through a dialog: picks the dialog the
// code's kind asks for, fills it from the document, runs it, and hands the
// accepted value to the document's edit workflow (CodeEdit).
#include <memory>

#include "platform/Platform.h"

class QWidget;

namespace rt {
class CrigTenderDoc;
struct CodeEntry;
} // namespace rt

namespace rt::ui {

class CGenParamEdit;

class ProgramCodeEditor {
public:
    ProgramCodeEditor(CrigTenderDoc& document, const Platform& platform, QWidget* owner);

    // True when a new value was stored; the entry is then known and the
    // document modified. Read-only codes and Cancel change nothing.
    bool edit(CodeEntry& entry);

    // The dialog of the entry's kind, filled from the document.
    std::unique_ptr<CGenParamEdit> makeDialog(const CodeEntry& entry) const;

private:
    CrigTenderDoc& m_document;
    Platform m_platform;
    QWidget* m_owner;
};

} // namespace rt::ui
