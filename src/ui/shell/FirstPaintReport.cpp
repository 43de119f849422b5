#include "ui/shell/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace rt::ui {

void FirstPaintReport::installIfAsked()
{
    if (qEnvironmentVariableIsEmpty(kVariable))
        return;
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintReport);
}

bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
    if (m_seen || widget == nullptr || qobject_cast<QMainWindow*>(widget->window()) == nullptr)
        return false;
    m_seen = true;
    // Once this round of painting has reached the screen; no shutdown is timed.
    QTimer::singleShot(0, [] {
        std::printf("%s\n", kLine);
        std::fflush(stdout);
        std::_Exit(0);
    });
    return false;
}

} // namespace rt::ui
