/*
 * Builds a display editor window that holds a sample bay loading screen, and saves a picture of it
 * with the F2 STOP soft key focused. It then opens the item dialog on the reverse-video LOADING
 * item and saves that too. The frame is constructed directly and handed to the app, not made
 * through a document type.
 */
#include "DisplayScreens.h"

#include <string>
#include <vector>

#include "ScreenRecorder.h"
#include "sidedocs/display/CDisplay.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/display/CDisplayFrame.h"
#include "ui/sidedocs/display/CDisplayView.h"
#include "ui/sidedocs/display/DisplayFaces.h"
#include "ui/sidedocs/report/CReportItemCtl.h"

namespace rt::screens {
namespace {

// One text item of the sample screen: its grid line and column, its face index, and whether it is
// shown in reverse video.
struct ScreenText {
    int line;
    int column;
    const char* text;
    int font;
    bool reverse;
};

// A bay's loading screen: the big preset in the large face, the product in the bold
// face, the soft keys in reverse video.
const ScreenText kLoadingScreen[] = {
    {0, 0, "BAY 2  ARM 1", 0, false}, {0, 14, "LOADING", 0, true},
    {4, 0, "1250.0", 1, false},       {4, 17, "GAL", 0, false},
    {6, 0, "DIESEL", 2, false},       {6, 13, "#2 ULSD", 0, true},
    {7, 0, "F1 START", 0, true},      {7, 12, "F2 STOP", 0, false},
};

void fillScreen(CDisplay& display)
{
    for (const ScreenText& row : kLoadingScreen) {
        std::unique_ptr<ReportItem> item = display.makeItem();
        // The cast relies on a display's makeItem producing a DisplayItem.
        auto& shown = static_cast<DisplayItem&>(*item);
        shown.line = row.line;
        shown.column = row.column;
        shown.text = row.text;
        shown.font = row.font;
        shown.attribute = DisplayItem::attributeFor(row.reverse);
        display.insertItem(std::move(item));
    }
}

} // namespace

void recordDisplayWindows(ScreenRecorder& recorder, ui::RigTenderApp& app, const Platform& platform)
{
    // The faces are installed before the frame exists, so they are in place when its view is
    // built.
    ui::DisplayFaces::install();
    auto* frame = new ui::CDisplayFrame(app, platform);
    fillScreen(frame->display());
    // Filling the screen counts as a change; clearing the flag keeps the picture from showing a
    // modified document.
    frame->document().modified = false;
    frame->view()->rebuild(true);
    app.addFrame(frame);
    frame->activateWindow();
    // (7, 12) is the F2 STOP item; if no control is found for it, the picture is taken without a
    // focused item.
    ReportItem* focused = frame->document().findItemAt(7, 12);
    if (ui::CReportItemCtl* control = frame->view()->controlOf(focused))
        control->setFocus();
    // The condition never holds, so this simply runs the event loop for 300 ms to let focus and
    // drawing settle.
    waitUntil([] { return false; }, 300);
    recorder.save(frame, QStringLiteral("display-window"));
    // (0, 14) is the reverse-video LOADING item; its dialog is skipped if the item is not found.
    ReportItem* reverse = frame->document().findItemAt(0, 14);
    if (reverse != nullptr)
        recorder.saveModal(QStringLiteral("display-item"), [&] { frame->view()->editItem(*reverse); });
    // Cleared again so the window closes as an unchanged document.
    frame->document().modified = false;
    frame->close();
}

} // namespace rt::screens
