#pragma once
// Pictures of the windows beyond the configuration side: the terminal emulator
// after a few real exchanges with the controller and its busy window during a
// macro's DELAY, the FTP transfer dialog half-way through a receive, the
// firmware wizard on its warning page (never run) and a message box.
namespace rt {
class Profile;
} // namespace rt

namespace rt::ui {
class CConfigFrame;
class RigTenderApp;
} // namespace rt::ui

namespace rt::screens {

class ScreenRecorder;

// Points every address of the update check and the firmware wizard at a port on
// loopback that nobody listens on; done before the program starts its probe.
void pointUpdatesAtLoopback(Profile& profile);

void recordSystemWindows(ScreenRecorder& recorder, ui::RigTenderApp& app, ui::CConfigFrame& frame);

} // namespace rt::screens
