#pragma once
// Pictures of the review windows: the Compare window after the document was
// compared with its controller (two codes changed in the document, one row
// checked) and the Configuration Check window with an error and a warning.
namespace rt::ui {
class CConfigFrame;
} // namespace rt::ui

namespace rt::screens {

class ScreenRecorder;

// The frame's document holds what was read from the controller; it is changed
// (and left changed) to give the windows something to show.
void recordReviewWindows(ScreenRecorder& recorder, ui::CConfigFrame& frame);

} // namespace rt::screens
