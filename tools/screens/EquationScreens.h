#pragma once
// Pictures of the equation set window with a small set, and of its line dialog.
namespace rt::ui {
class RigTenderApp;
}

namespace rt::screens {

class ScreenRecorder;

void recordEquationWindows(ScreenRecorder& recorder, ui::RigTenderApp& app);

} // namespace rt::screens
