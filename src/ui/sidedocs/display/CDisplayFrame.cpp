/*
 * Makes display frames as report frames described by kDisplayFrameKind, which supplies the display
 * document, its view and its read and dump texts. Each frame is sized to its view's grid.
 * fitToGrid runs at construction and again each time the view reports it was rebuilt.
 */
#include "ui/sidedocs/display/CDisplayFrame.h"

#include <QLayout>
#include <QScreen>

#include "ui/sidedocs/display/CDisplayView.h"

namespace rt::ui {
namespace {

// Handed to the report frame as untitledCount and shared by every display frame.
int g_newDisplayNumber = 0;

const ReportFrameKind kDisplayFrameKind{
    .objectName = "CDisplayFrame",
    .untitled = "Display",
    .untitledCount = &g_newDisplayNumber,
    .fileFilter = CDisplayFrame::kFileFilter,
    .extension = CDisplayFrame::kExtension,
    .readText = "&Read Display from rackPilot.net",
    .dumpText = "&Dump Display to rackPilot.net",
    .hasOptions = false,
    .makeDocument = []() -> std::unique_ptr<CReport> { return std::make_unique<CDisplay>(); },
    .makeView = [](CReport& document, const Platform& platform) -> CReportView* {
        // The cast relies on makeDocument having made a CDisplay.
        return new CDisplayView(static_cast<CDisplay&>(document), platform);
    },
};

} // namespace

CDisplayFrame::CDisplayFrame(RigTenderApp& app, const Platform& platform, QWidget* parent)
    : CReportFrame(app, platform, kDisplayFrameKind, parent)
{
    // Without minimise or maximise hints, the title bar offers only the close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    connect(view(), &CReportView::rebuilt, this, [this] { fitToGrid(); });
    fitToGrid();
}

CDisplay& CDisplayFrame::display()
{
    return static_cast<CDisplay&>(document());
}

CDisplayView* CDisplayFrame::displayView() const
{
    return static_cast<CDisplayView*>(view());
}

CReportFrame* CDisplayFrame::makeSibling()
{
    return new CDisplayFrame(app(), platform());
}

void CDisplayFrame::fitToGrid()
{
    // A file may hold a grid larger than the screen: then the view scrolls.
    const int border = 2 * view()->frameWidth();
    // Each dimension is capped at the widget limit before the borders are added, then at three
    // quarters of the screen. On a 1920x1040 available area, a 2000x1500 grid becomes 1440x780 and
    // scrolls.
    QSize viewSize = view()->gridSize().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) + QSize(border, border);
    if (const QScreen* shown = screen())
        viewSize = viewSize.boundedTo(shown->availableSize() * 3 / 4);
    view()->setFixedSize(viewSize);
    // The old fixed size is lifted first so adjustSize can grow or shrink the frame to the new
    // view, which is then frozen at its hint.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(sizeHint());
}

} // namespace rt::ui
