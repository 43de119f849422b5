#pragma once
// Pictures of the display editor: a loading screen in the three display faces, with
// normal and reverse-video items side by side, and "Edit Display Item".
namespace rt {
struct Platform;
}

namespace rt::ui {
class RigTenderApp;
}

namespace rt::screens {

class ScreenRecorder;

void recordDisplayWindows(ScreenRecorder& recorder, ui::RigTenderApp& app, const Platform& platform);

} // namespace rt::screens
