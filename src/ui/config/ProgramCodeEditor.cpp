/*
 * makeDialog chooses the dialog subclass from EditCheck::KindOf and seeds it with the entry's
 * current value text, any state its kind needs, the security level and the help texts. edit first
 * asks CodeEdit whether the entry may be edited, then runs the dialog modally, turns the chosen
 * level index back into a 1-based level and hands both to CodeEdit::Apply. The unique_ptr destroys
 * the dialog when edit returns.
 */
#include "ui/config/ProgramCodeEditor.h"

#include <cstdlib>

#include "catalog/Catalogue.h"
#include "config/CodeEdit.h"
#include "config/CrigTenderDoc.h"
#include "config/EditCheck.h"
#include "ui/config/CAlarmParamEdit.h"
#include "ui/config/CIPParamEdit.h"
#include "ui/config/CListParamEdit.h"

namespace rt::ui {

ProgramCodeEditor::ProgramCodeEditor(CrigTenderDoc& document, const Platform& platform, QWidget* owner)
    : m_document(document), m_platform(platform), m_owner(owner)
{
}

std::unique_ptr<CGenParamEdit> ProgramCodeEditor::makeDialog(const CodeEntry& entry) const
{
    const catalog::CodeDescriptor& descriptor = *entry.descriptor;
    const std::string current = m_document.EntryValueText(entry);
    std::unique_ptr<CGenParamEdit> dialog;
    switch (EditCheck::KindOf(descriptor)) {
    case EditKind::Alarm: {
        auto alarm = std::make_unique<CAlarmParamEdit>(entry, m_platform.prompt, m_owner);
        // Alarm flags are decoded from the current value text before the text itself is set below.
        alarm->setFlags(EditCheck::AlarmFlagsOfValue(current));
        dialog = std::move(alarm);
        break;
    }
    case EditKind::List: {
        auto list = std::make_unique<CListParamEdit>(entry, m_platform.prompt, m_owner);
        // A list code's value text is its option index in decimal, so "3" selects index 3; text
        // without leading digits gives 0.
        list->setOptionIndex(static_cast<int>(std::strtol(current.c_str(), nullptr, 10)));
        dialog = std::move(list);
        break;
    }
    case EditKind::IpAddress:
        dialog = std::make_unique<CIPParamEdit>(entry, m_platform.prompt, m_owner);
        break;
    case EditKind::General:
        dialog = std::make_unique<CGenParamEdit>(entry, m_platform.prompt, m_owner);
        break;
    }
    dialog->setCurrentValue(current);
    if (entry.hasSecurityLevel())
        dialog->setLevelIndex(m_document.SecurityLevel(entry) - 1);
    dialog->setNote(catalog::helpText(descriptor));
    dialog->setRangeHint(EditCheck::RangeHint(descriptor));
    dialog->setHelpContext(EditCheck::HelpContext(entry));
    return dialog;
}

bool ProgramCodeEditor::edit(CodeEntry& entry)
{
    CodeEdit edit(m_document, entry);
    if (!edit.Editable())
        return false;
    const std::unique_ptr<CGenParamEdit> dialog = makeDialog(entry);
    // Any result but Accepted counts as Cancel, and nothing is stored.
    if (dialog->exec() != QDialog::Accepted)
        return false;
    std::optional<int> level;
    // A negative index means no level was chosen, so level stays empty; index 2 gives level 3.
    if (entry.hasSecurityLevel() && dialog->levelIndex() >= 0)
        level = dialog->levelIndex() + 1;
    // Only the Stored outcome counts as success.
    return edit.Apply(dialog->resultText(), level) == EditOutcome::Stored;
}

} // namespace rt::ui
