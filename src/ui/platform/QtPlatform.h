#pragma once
// Every platform service on the desktop, owned together; the core gets platform().
#include "platform/Platform.h"
#include "ui/platform/QtFileChooser.h"
#include "ui/platform/QtPoster.h"
#include "ui/platform/QtProfile.h"
#include "ui/platform/QtProgress.h"
#include "ui/platform/QtPrompt.h"
#include "ui/platform/QtPump.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/QtStatusLine.h"

class QMainWindow;

namespace rt::ui {

class QtPlatform {
public:
    QtPlatform() = default;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform platform() { return Platform{prompt, progress, files, profile, shell, status, clock, pump, poster}; }

    // The frame that became active owns the next dialogs and gets the status texts.
    void setActiveFrame(QMainWindow* frame);

    QtPrompt prompt;
    QtProgress progress;
    QtFileChooser files;
    QtProfile profile;
    QtShell shell;
    QtStatusLine status;
    SystemClock clock;
    QtPump pump;
    QtPoster poster;
};

} // namespace rt::ui
