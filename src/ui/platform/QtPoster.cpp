/*
 * Queues calls onto the thread that created the poster by invoking them on a private QObject over
 * a queued connection; an empty function is dropped without being queued.
 */
#include "ui/platform/QtPoster.h"

#include <QMetaObject>

namespace rt::ui {

QtPoster::QtPoster() : m_context(std::make_unique<QObject>()) {}

QtPoster::~QtPoster() = default;

void QtPoster::post(std::function<void()> call)
{
    if (!call)
        return;
    QMetaObject::invokeMethod(m_context.get(), [call = std::move(call)] { call(); }, Qt::QueuedConnection);
}

} // namespace rt::ui
