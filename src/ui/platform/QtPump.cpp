#include "ui/platform/QtPump.h"

#include <QCoreApplication>
#include <QTimer>

namespace rt::ui {

void QtPump::pumpEvents(int maxWaitMs)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (maxWaitMs <= 0)
        return;
    // Sleep until something arrives, but never longer than asked: the timer is
    // such an arrival.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxWaitMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace rt::ui
