#pragma once
// One report item on the editor's grid: a borderless, focusable control that shows
// the item's text in the editor font, a focus rectangle when it has the focus. Keys
// and mouse gestures go to the view, which owns the editing.
#include <QAbstractButton>
#include <QPoint>

namespace rt {
class ReportItem;
}

namespace rt::ui {

class CReportView;

class CReportItemCtl : public QAbstractButton {
    Q_OBJECT
public:
    CReportItemCtl(CReportView& view, rt::ReportItem& item, QWidget* parent);

    rt::ReportItem& item() const { return m_item; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CReportView& m_view;
    rt::ReportItem& m_item;
    QPoint m_pressAt;
    bool m_pressed = false;
};

} // namespace rt::ui
