/*
 * Turns the input events of one item control into calls on the owning CReportView, which does the
 * painting, editing, dragging, menus and Tab order. The control itself only remembers where a
 * left-button press happened and whether that press may still become a drag. A press records the
 * point. A move past the platform's drag distance hands the item and that point to the view once.
 * A double click drops the pending drag and opens the item's dialog instead.
 */
#include "ui/sidedocs/report/CReportItemCtl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "sidedocs/report/ReportItem.h"
#include "ui/sidedocs/report/CReportView.h"

namespace rt::ui {

CReportItemCtl::CReportItemCtl(CReportView& view, ReportItem& item, QWidget* parent)
    : QAbstractButton(parent), m_view(view), m_item(item)
{
    setObjectName(QStringLiteral("CReportItemCtl"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

QSize CReportItemCtl::sizeHint() const
{
    // The view sets each control's geometry from the grid, so the hint is just the current size
    // and a layout never resizes the control.
    return size();
}

void CReportItemCtl::paintEvent(QPaintEvent* event)
{
    static_cast<void>(event);
    m_view.paintItem(*this);
}

bool CReportItemCtl::event(QEvent* event)
{
    // Tab walks the items in the document's order, the last one back to the first,
    // instead of leaving the grid.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain Tab is taken here, before the button's own focus chain sees it; Shift+Tab
        // and Tab with other modifiers fall through to the base handling.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            m_view.focusNextItem(m_item);
            return true;
        }
    }
    return QAbstractButton::event(event);
}

void CReportItemCtl::keyPressEvent(QKeyEvent* event)
{
    // Keys the view does not claim (it returns false) get the button's default handling.
    if (!m_view.itemKey(m_item, event->key(), event->modifiers(), event->text()))
        QAbstractButton::keyPressEvent(event);
}

void CReportItemCtl::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // A press with any other button clears the flag, so only a left-button press can start a drag.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position().toPoint();
}

void CReportItemCtl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    // Example: with a start distance of 10, a move of 4 right and 5 down (length 9) does nothing
    // yet, and one of 6 and 5 (length 11) starts the drag.
    if ((event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // The flag is cleared first, so further moves during the same press cannot start a second
    // drag.
    m_pressed = false;
    m_view.startDrag(m_item, m_pressAt);
}

void CReportItemCtl::mouseDoubleClickEvent(QMouseEvent* event)
{
    static_cast<void>(event);
    m_pressed = false;
    m_view.editItem(m_item);
}

void CReportItemCtl::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    m_view.itemMenu(m_item);
}

void CReportItemCtl::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    m_view.itemFocused(m_item);
}

} // namespace rt::ui
