#pragma once
// The frame of one display definition: the report frame made of a display, shown
// in a CDisplayView, with the display's commands (no options). It is as large as
// the display grid and the user cannot resize, minimise or maximise it.
#include "sidedocs/display/CDisplay.h"
#include "ui/sidedocs/report/CReportFrame.h"

namespace rt::ui {

class CDisplayView;

class CDisplayFrame : public CReportFrame {
    Q_OBJECT
public:
    static constexpr char kFileFilter[] =
        "rackPilot.net Display Definition File (*.DPM)|*.DPM|All Files (*.*)|*.*||";
    static constexpr char kExtension[] = ".DPM";

    CDisplayFrame(RigTenderApp& app, const Platform& platform, QWidget* parent = nullptr);

    CDisplay& display();
    CDisplayView* displayView() const;

protected:
    CReportFrame* makeSibling() override;

private:
    // The frame around the grid and its borders, fixed.
    void fitToGrid();
};

} // namespace rt::ui
