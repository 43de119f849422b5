/*
 * Stores a help topic number as a dynamic property on a widget, finds the nearest one up the
 * parent chain, and carries help requests as a custom event type.
 */
#include "ui/shell/HelpContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace rt::ui {
namespace {

// The dynamic property that holds a widget's topic number.
constexpr char kProperty[] = "rtHelpContext";

} // namespace

void HelpContext::set(QWidget* widget, int context)
{
    widget->setProperty(kProperty, context);
}

int HelpContext::of(const QWidget* widget)
{
    // The walk goes through parentWidget, so a dialog without its own topic shows the topic of its
    // parent window.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant context = w->property(kProperty);
        if (context.isValid())
            return context.toInt();
    }
    return kContents;
}

int HelpContext::requestEventType()
{
    // The type is registered once, on the first call. Every later call returns the same number, so
    // the sender and HelpDesk's filter agree on it.
    static const int type = QEvent::registerEventType();
    return type;
}

void HelpContext::request(QWidget* widget)
{
    QEvent event(static_cast<QEvent::Type>(requestEventType()));
    // sendEvent delivers the event at once. Application-wide event filters see it before the
    // widget does.
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace rt::ui
