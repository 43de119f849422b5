#pragma once
// Pictures of the driver card database window with a few hundred cards, and of
// its record and HID dialogs.
namespace rt::ui {
class RigTenderApp;
}

namespace rt::screens {

class ScreenRecorder;

void recordDatabaseWindows(ScreenRecorder& recorder, ui::RigTenderApp& app);

} // namespace rt::screens
