#pragma once
// Pictures of the translation window: a Bulgarian (Cyrillic) translation in its
// list, "Edit Text" on one of its rows and "Translation Options".
namespace rt::ui {
class RigTenderApp;
} // namespace rt::ui

namespace rt::screens {

class ScreenRecorder;

void recordTranslationWindow(ScreenRecorder& recorder, ui::RigTenderApp& app);

} // namespace rt::screens
