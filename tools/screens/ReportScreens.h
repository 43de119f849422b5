#pragma once
// Pictures of the report editor: a sample ticket on its character grid with an
// item focused, and its dialogs (item, data item picker, advanced options, report
// options, report type).
namespace rt {
struct Platform;
}

namespace rt::ui {
class RigTenderApp;
}

namespace rt::screens {

class ScreenRecorder;

void recordReportWindows(ScreenRecorder& recorder, ui::RigTenderApp& app, const Platform& platform);

} // namespace rt::screens
