/*
 * Ends the program with one line on standard output at the first paint of a main window, but only
 * when the environment variable is set.
 */
#include "ui/shell/FirstPaintReport.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/shell/FirstPaintWatch.h"

namespace rt::ui {

void FirstPaintReport::installIfAsked()
{
    if (qEnvironmentVariableIsEmpty(kVariable))
        return;
    // No shutdown is timed.
    FirstPaintWatch::then(QCoreApplication::instance(), [] {
        std::printf("%s\n", kLine);
        // std::_Exit does not flush the stdio buffers, so the line is flushed here first.
        std::fflush(stdout);
        std::_Exit(0);
    });
}

} // namespace rt::ui
