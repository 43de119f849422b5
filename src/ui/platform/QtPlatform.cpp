/*
 * Points the prompt, progress, file and status services at the frame that became active; a null
 * frame also clears the status bar, so status texts are dropped.
 */
#include "ui/platform/QtPlatform.h"

#include <QMainWindow>

namespace rt::ui {

void QtPlatform::setActiveFrame(QMainWindow* frame)
{
    prompt.setOwner(frame);
    progress.setOwner(frame);
    files.setOwner(frame);
    status.setStatusBar(frame != nullptr ? frame->statusBar() : nullptr);
}

} // namespace rt::ui
