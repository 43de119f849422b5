/*
 * Turns every help request in the program into a page in one shared help browser. F1 key presses
 * and HelpContext request events are caught by a filter on the application. The topic comes from
 * HelpContext, and the browser is re-parented to whatever modal dialog is open so that it still
 * takes input.
 */
#include "ui/shell/HelpDesk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/shell/HelpBrowser.h"
#include "ui/shell/HelpContext.h"
#include "ui/shell/HelpTopics.h"

namespace rt::ui {
namespace {

bool isHelpKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only a bare F1 counts. Shift+F1 or Ctrl+F1 passes through to the widget.
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

} // namespace

HelpDesk::HelpDesk(QObject* parent) : QObject(parent)
{
    // The filter sees events for every object in the application, so no window needs to know about
    // HelpDesk.
    qApp->installEventFilter(this);
}

HelpDesk::~HelpDesk()
{
    qApp->removeEventFilter(this);
    // The browser may belong to no parent, so it is deleted here. If a dialog that owned it
    // already destroyed it, the QPointer is null and nothing is deleted.
    delete m_browser.data();
}

void HelpDesk::showHelpFor(const QWidget* widget)
{
    const int topic = HelpContext::of(widget);
    // A topic without a page, such as a window's number with no written entry, falls back to the
    // contents.
    showTopic(HelpTopics::exists(topic) ? topic : HelpContext::kContents);
}

void HelpDesk::showTopic(int topic)
{
    // Over a modal dialog only the dialog's own windows take input, so the
    // browser joins it for as long as it is open.
    QWidget* owner = QApplication::activeModalWidget();
    // The browser itself is never made its own parent.
    if (owner == m_browser.data())
        owner = nullptr;
    if (!m_browser)
        m_browser = new HelpBrowser(owner);
    else if (m_browser->parentWidget() != owner)
        m_browser->setParent(owner, Qt::Window);
    // When a modal dialog that parented the browser is destroyed, the browser goes with it, and
    // the next request builds a new one here. QWidget::setParent hides the widget, so show always
    // follows.
    m_browser->showTopic(topic);
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event)
{
    const bool asked = event->type() == HelpContext::requestEventType() || isHelpKey(event);
    // The request is consumed so that the focused widget does not also handle the F1 key.
    if (asked && watched->isWidgetType()) {
        showHelpFor(static_cast<QWidget*>(watched));
        return true;
    }
    // Every other event goes on unchanged.
    return QObject::eventFilter(watched, event);
}

} // namespace rt::ui
