#pragma once
// Every platform service on the desktop, owned together; the core gets platform().
#include "platform/Platform.h"
#include "ui/QtFileChooser.h"
#include "ui/QtPoster.h"
#include "ui/QtProfile.h"
#include "ui/QtProgress.h"
#include "ui/QtPrompt.h"
#include "ui/QtPump.h"
#include "ui/QtShell.h"
#include "ui/QtStatusLine.h"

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
