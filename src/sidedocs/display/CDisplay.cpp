/*
 * Defines the display kind row (one target, its captions, its factory) and the display's
 * constructor and new-item factory. The constructor sets the 21 by 8 grid size before
 * `recomputeView`, so the view is computed from the display's own size.
 */
#include "sidedocs/display/CDisplay.h"

namespace rt {

namespace {

// With a single target, the shared transfer never asks the user to choose a file.
constexpr SideDocTarget kDisplayTargets[] = {
    {"display", "USERDISP.CFG", "CONFIG/USERDISP.CFG", ""},
};

std::unique_ptr<SideDocument> makeDisplay()
{
    return std::make_unique<CDisplay>();
}

const SideDocKind kDisplayKind{
    .name = "display",
    .extension = ".DPM",
    .fileWord = "display file",
    .targets = kDisplayTargets,
    .readCaption = "Reading Display...",
    .processingText = "Processing display ...",
    .openFailure = "Unable to open temporary database file",
    .readErrorCaption = "Error retrieving display",
    .sendCaption = "Downloading Display...",
    .sendText = "Processing...",
    .sendComplete = "Display transfer to rackPilot.net complete.",
    .sendErrorCaption = "Error sending display",
    .create = makeDisplay,
};

} // namespace

const SideDocKind& displayKind()
{
    return kDisplayKind;
}

CDisplay::CDisplay()
{
    width = kWidth;
    linesPerPage = kLines;
    recomputeView();
}

std::unique_ptr<ReportItem> CDisplay::makeItem() const
{
    auto item = std::make_unique<DisplayItem>();
    // New items are display items, so they carry font 0 and the normal attribute from their
    // defaults.
    item->text = "New Item";
    return item;
}

const SideDocKind& CDisplay::kind() const
{
    return kDisplayKind;
}

} // namespace rt
