/*
 * Filters events for the whole application: while it exists, user input aimed at a widget outside
 * the given window is swallowed by returning true, and every other event passes. QPointer turns
 * into null when the window is destroyed, and the filter then lets everything through.
 */
#include "ui/platform/ModalInputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace rt::ui {
namespace {

const QEvent::Type kInputEvents[] = {
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
    QEvent::KeyPress,         QEvent::KeyRelease,         QEvent::ShortcutOverride,
    QEvent::Shortcut,         QEvent::Wheel,              QEvent::ContextMenu,
    QEvent::TouchBegin,       QEvent::TouchUpdate,        QEvent::TouchEnd,
    QEvent::TabletPress,      QEvent::TabletRelease,      QEvent::Drop,
};

} // namespace

ModalInputGate::ModalInputGate(QWidget* window) : m_window(window)
{
    // With a null window no filter is installed at all.
    if (m_window)
        QCoreApplication::instance()->installEventFilter(this);
}

ModalInputGate::~ModalInputGate()
{
    // The application may already be gone when the gate is destroyed, so it is checked first.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ModalInputGate::isUserInput(const QEvent* event)
{
    for (QEvent::Type type : kInputEvents) {
        if (event->type() == type)
            return true;
    }
    // The user closing another window is input too.
    return event->type() == QEvent::Close && event->spontaneous();
}

bool ModalInputGate::eventFilter(QObject* watched, QEvent* event)
{
    // Events for non-widget objects always pass.
    if (!m_window || !isUserInput(event) || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // window() gives the top-level widget, so input to the gated window and its children passes.
    return widget->window() != m_window.data();
}

} // namespace rt::ui
