/*
 * Watches the application's event stream for the first paint of a chosen window, or of any main
 * window. It then posts the queued work to run from the event loop. Each watch fires at most once
 * and then removes and deletes itself.
 */
#include "ui/shell/FirstPaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace rt::ui {

void FirstPaintWatch::then(QObject* context, std::function<void()> work, const QWidget* window)
{
    // The filter is installed on the application, so it sees every event of every object. The
    // watch is parented to the context and goes when the context is destroyed.
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(context, std::move(work), window));
}

FirstPaintWatch::FirstPaintWatch(QObject* context, std::function<void()> work, const QWidget* window)
    : QObject(context), m_context(context), m_window(window), m_work(std::move(work))
{
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Only paint events of widgets count. Once the work has been handed off, m_work is empty and
    // every later event passes through untouched.
    const auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
    if (!m_work || widget == nullptr)
        return false;
    // With a window named, only that window's top-level paint counts. Otherwise the painted
    // widget's top-level window must be a QMainWindow, so a paint in a dialog does not count.
    if (m_window ? widget->window() != m_window : qobject_cast<QMainWindow*>(widget->window()) == nullptr)
        return false;
    // When the context is gone by now, the work is dropped, but the watch still unhooks itself.
    QCoreApplication::instance()->removeEventFilter(this);
    // Once this round of painting has reached the screen.
    if (m_context)
        QTimer::singleShot(0, m_context, std::exchange(m_work, {}));
    deleteLater();
    // The paint event is never consumed, so the window still draws itself.
    return false;
}

} // namespace rt::ui
