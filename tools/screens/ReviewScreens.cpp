/*
 * Changes a few codes in a configuration document, then saves the Compare window, with its
 * progress window caught half-way through, and the Configuration Check window. The codes are
 * changed first so that both windows have differences to show.
 */
#include "ReviewScreens.h"

#include <QTreeWidget>

#include "ScreenRecorder.h"
#include "config/CrigTenderDoc.h"
#include "ui/config/CCheckResultsWindow.h"
#include "ui/config/CCompareWindow.h"
#include "ui/config/CConfigFrame.h"

namespace rt::screens {
namespace {

// One code to set: its mnemonic, its code number and the value text to store.
struct Change {
    const char* mnemonic;
    int code;
    const char* value;
};

// Differences from the controller, one of them a change with a consequence
// (batches per transaction), and an address that no host port may have.
const Change kChanges[] = {
    {"SY", 502, "45.0"},
    {"SY", 141, "7"},
    {"SY", 701, "1"},
    {"SY", 721, "167772160"},
};

void change(CrigTenderDoc& document)
{
    for (const Change& c : kChanges) {
        // A code the document does not hold is skipped without notice.
        if (CodeEntry* entry = document.findEntry(c.mnemonic, c.code)) {
            document.StoreEntryText(*entry, c.value);
            // The entry is marked known along with its new text.
            entry->known = 1;
        }
    }
    // Flags the document as changed and updates its views after all the edits.
    document.SetModifiedFlag();
    document.UpdateAllViews();
}

} // namespace

void recordReviewWindows(ScreenRecorder& recorder, ui::CConfigFrame& frame)
{
    change(frame.document());
    ui::CCompareWindow* compare = nullptr;
    // compareWithController runs inside saveProgressMidway, which saves its progress window at
    // half-way and presses Close when it is done; compare stays null if no window is returned.
    recorder.saveProgressMidway(QStringLiteral("progress-compare"),
                                [&frame, &compare] { compare = frame.compareWithController(); });
    // An empty comparison is noted as a failure as well, because there would be no row to check.
    if (compare == nullptr || compare->table()->topLevelItemCount() == 0) {
        recorder.noteFailure(QStringLiteral("compare"));
    } else {
        // The first row is checked before the picture is taken, so the picture shows a checked
        // row.
        compare->table()->topLevelItem(0)->setCheckState(ui::CCompareWindow::FolderColumn, Qt::Checked);
        recorder.save(compare, QStringLiteral("compare"));
        compare->close();
    }
    ui::CCheckResultsWindow* check = frame.checkConfiguration();
    recorder.save(check, QStringLiteral("configuration-check"));
    check->close();
}

} // namespace rt::screens
