#include "ui/sidedocs/display/CDisplayFrame.h"

#include <QLayout>

#include "ui/sidedocs/display/CDisplayView.h"

namespace rt::ui {
namespace {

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
        return new CDisplayView(static_cast<CDisplay&>(document), platform);
    },
};

} // namespace

CDisplayFrame::CDisplayFrame(RigTenderApp& app, const Platform& platform, QWidget* parent)
    : CReportFrame(app, platform, kDisplayFrameKind, parent)
{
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
    const int border = 2 * view()->frameWidth();
    view()->setFixedSize(view()->gridSize() + QSize(border, border));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(sizeHint());
}

} // namespace rt::ui
