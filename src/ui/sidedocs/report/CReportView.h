#pragma once
// The report editor: a scrolling grid of character cells in the editor font of the
// report's character set, each item a focusable control at its cell. It carries the
// editing (new, edit, remove, clipboard, drag and drop, context menus) and tells the
// frame when the document changed. The display editor derives from it: the font, the
// cell, the look of the grid and of an item, and the item dialog are virtual.
#include <QAbstractScrollArea>
#include <QFont>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>

#include "platform/Platform.h"
#include "sidedocs/report/ReportEditing.h"
#include "sidedocs/report/ReportGrid.h"
#include "sidedocs/report/ReportOptions.h"

class QMenu;
class QMimeData;

namespace rt {
class CReport;
class ReportItem;
} // namespace rt

namespace rt::ui {

class CReportItemCtl;

class CReportView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 300;

    CReportView(CReport& report, const Platform& platform, QWidget* parent = nullptr);
    ~CReportView() override;

    CReport& report() const { return m_report; }
    CellSize cell() const { return m_cell; }
    const QFont& editorFont() const { return m_font; }
    // Makes the font and the controls again (after a load, a read or new options).
    void rebuild(bool opening = false);
    // Every grid pixel is drawn this many screen pixels wide and high.
    virtual int zoom() const { return 1; }
    // The whole grid on the screen.
    QSize gridSize() const;

    CReportItemCtl* controlOf(const ReportItem* item) const;
    ReportItem* focusedItem() const;
    // The cell of a point of the viewport, and the cell at the visible top-left.
    GridCell cellAt(QPoint viewportPoint) const;
    GridCell origin() const;
    // Where a cell's top-left corner is in the viewport now.
    QPoint pointOf(GridCell cell) const;

    // The editing commands.
    void insertNew(GridCell cell);
    // Alt with "-": the new item joins the document only when the dialog is confirmed.
    void insertNewOnConfirm();
    bool editItem(ReportItem& item);
    void editFocused();
    void removeItem(ReportItem& item);
    void cutFocused();
    void copyFocused();
    void paste();
    void pasteHere(GridCell cell);
    static bool clipboardHasItem();
    // "Report Options"; a new character set changes the editor font.
    void showOptions();
    void applyOptions(const ReportOptionsFields& fields);

    // What the item controls ask of the view.
    virtual void paintItem(CReportItemCtl& control);
    bool itemKey(ReportItem& item, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void focusNextItem(const ReportItem& item);
    void itemFocused(ReportItem& item);
    void itemMenu(ReportItem& item);
    void startDrag(ReportItem& item, QPoint hotSpot);
    // The two ends of a drag: the item leaves the document (what it offers is
    // returned), and comes back at its old place unless a drop on the grid took it.
    QMimeData* beginDrag(ReportItem& item);
    void endDrag();

    // The menus a right-click opens (shown at once, gone when closed).
    QMenu* openItemMenu(ReportItem& item);
    QMenu* openCellMenu(GridCell cell, QPoint globalAt);

    // The data the clipboard and a drag carry for an item.
    static QMimeData* mimeOf(const ReportItem& item);
    static ClipboardContent contentOf(const QMimeData* data);

signals:
    // The document changed (title mark, commands).
    void documentChanged();
    // The font, the cell and every control were made again.
    void rebuilt();
    void focusMoved();
    void statusText(const QString& text);

protected:
    // The variant points of the display editor.
    virtual QFont makeFont(int characterSet, bool opening) const;
    virtual CellSize measureCell(const QFontMetrics& metrics) const;
    virtual void paintGrid(QPainter& painter, const QRect& area);
    virtual CReportItemCtl* makeControl(ReportItem& item);
    // Where an item's control goes in the viewport now.
    virtual GridRect controlRect(const ReportItem& item) const;
    // The item dialog on `item` (in the document or not yet); whether it was confirmed.
    virtual bool runItemDialog(ReportItem& item);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    const Platform& platform() const { return m_platform; }

private:
    void updateScrollBars();
    void placeControl(CReportItemCtl& control) const;
    // After a change: controls for every item, the changed one focused.
    void changed(ReportItem* focus);
    void syncControls();
    bool contains(const ReportItem* item) const;
    bool acceptsDrag(QDropEvent* event);
    void showCell(GridCell cell);

    CReport& m_report;
    Platform m_platform;
    QFont m_font;
    CellSize m_cell;
    std::map<const ReportItem*, CReportItemCtl*> m_controls;
    // The item being dragged is out of the document for the drag's time.
    std::unique_ptr<ReportItem> m_dragged;
};

} // namespace rt::ui
