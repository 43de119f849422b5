/*
 * Draws a report as a scrollable character grid and keeps one CReportItemCtl child per report
 * item, placed on the item's cells. Every edit runs a ReportEditing, ReportItemEdit or
 * ReportOptions call on the document and then changed(). That call recomputes scroll ranges,
 * brings the controls in line with the item list, repaints, moves focus to the touched item and
 * emits documentChanged and focusMoved. Clipboard and drag data carry both the encoded item in a
 * private format and its plain text. During a drag the item is taken out of the report and held in
 * m_dragged, and endDrag puts it back unless the drop used it up.
 */
#include "ui/sidedocs/report/CReportView.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportOptions.h"
#include "ui/platform/QtText.h"
#include "ui/sidedocs/display/DisplayFaces.h"
#include "ui/sidedocs/report/CReportItemCtl.h"
#include "ui/sidedocs/report/CReportItemDlg.h"
#include "ui/sidedocs/report/CReportOptionsDlg.h"

namespace rt::ui {
namespace {

constexpr char kPropertiesText[] = "&Properties...";
constexpr char kCutText[] = "Cu&t";
constexpr char kCopyText[] = "&Copy";
constexpr char kInsertHereText[] = "&Insert New Here...";
constexpr char kPasteHereText[] = "&Paste Here";

const QColor kPaper(0xff, 0xff, 0xff);
const QColor kOutside(0xd8, 0xd8, 0xd8);
const QColor kCellLine(0xe6, 0xe6, 0xee);
const QColor kPageLine(0x90, 0x90, 0xc0);
const QColor kItemFill(0xf4, 0xf1, 0xd0);
const QColor kItemText(0x10, 0x10, 0x10);
const QColor kFocusFrame(0x10, 0x30, 0xa0);

QString privateFormat()
{
    // The MIME type under which the encoded item travels on the clipboard and in drags.
    return QString::fromLatin1(ReportEditing::kClipboardFormat);
}

} // namespace

CReportView::CReportView(CReport& report, const Platform& platform, QWidget* parent)
    : QAbstractScrollArea(parent), m_report(report), m_platform(platform)
{
    setObjectName(QStringLiteral("CReportView"));
    setProperty("helpContext", kHelpContext);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setAutoFillBackground(false);
}

CReportView::~CReportView() = default;

QFont CReportView::makeFont(int characterSet, bool opening) const
{
    QFont font(QString::fromLatin1(ReportOptions::editorFace(characterSet, opening)));
    // The controller's faces may be missing: a fixed-pitch face keeps the grid honest.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Fitting comes after the fixed-pitch setup, so it works on the font the grid will actually be
    // measured with.
    DisplayFaces::fitToNativeSize(font);
    return font;
}

CellSize CReportView::measureCell(const QFontMetrics& metrics) const
{
    // A cell is one 'M' advance wide and one line high, each at least 1 pixel, so the divisions by
    // the cell size in paintGrid never divide by zero.
    return CellSize{std::max(1, metrics.horizontalAdvance(QLatin1Char('M'))), std::max(1, metrics.height())};
}

void CReportView::rebuild(bool opening)
{
    m_font = makeFont(m_report.characterSet, opening);
    m_cell = measureCell(QFontMetrics(m_font));
    // All controls go because font and cell size may have changed; changed() below makes them
    // again through syncControls.
    for (auto& [item, control] : m_controls)
        delete control;
    m_controls.clear();
    // The view extent is recomputed before changed() sets the scroll ranges from it; focus then
    // goes to the first item, or nowhere in an empty report.
    m_report.recomputeView();
    changed(m_report.items().empty() ? nullptr : m_report.items().front().get());
    emit rebuilt();
}

QSize CReportView::gridSize() const
{
    const GridRect area = ReportGrid::scrollArea(m_report, m_cell, zoom());
    return QSize(area.width, area.height);
}

bool CReportView::contains(const ReportItem* item) const
{
    // A linear search by pointer identity, so an item removed from the report is never found even
    // if its memory is still held elsewhere.
    for (const auto& owned : m_report.items())
        if (owned.get() == item)
            return true;
    return false;
}

CReportItemCtl* CReportView::makeControl(ReportItem& item)
{
    return new CReportItemCtl(*this, item, viewport());
}

void CReportView::syncControls()
{
    for (auto at = m_controls.begin(); at != m_controls.end();) {
        // The dragged item's control is spared while it is out of the report, because the running
        // QDrag has that control as its parent.
        if (!contains(at->first) && at->first != m_dragged.get()) {
            delete at->second;
            at = m_controls.erase(at);
        } else {
            ++at;
        }
    }
    for (const auto& owned : m_report.items()) {
        // operator[] adds an empty entry for an item seen for the first time, which is then filled
        // with a new control.
        CReportItemCtl*& control = m_controls[owned.get()];
        if (control == nullptr)
            control = makeControl(*owned);
        // Font and geometry are set on every control, not only new ones, since the cell size or
        // the scroll position may have changed.
        control->setFont(m_font);
        placeControl(*control);
        control->show();
        control->update();
    }
}

GridRect CReportView::controlRect(const ReportItem& item) const
{
    return ReportGrid::itemRect(item, m_cell, horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CReportView::placeControl(CReportItemCtl& control) const
{
    const GridRect rect = controlRect(control.item());
    control.setGeometry(rect.x, rect.y, rect.width, rect.height);
}

void CReportView::updateScrollBars()
{
    const QSize area = gridSize();
    const QSize visible = viewport()->size();
    // The range is the grid size minus the visible size, never below 0. Example: a grid 1200
    // pixels wide in an 800-pixel viewport scrolls 0..400 with a page step of 800.
    horizontalScrollBar()->setRange(0, std::max(0, area.width() - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    horizontalScrollBar()->setSingleStep(m_cell.width * zoom());
    verticalScrollBar()->setRange(0, std::max(0, area.height() - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
    verticalScrollBar()->setSingleStep(m_cell.height * zoom());
}

void CReportView::changed(ReportItem* focus)
{
    updateScrollBars();
    syncControls();
    viewport()->update();
    // No control is keyed by null, so a null focus skips both the scroll and the focus change.
    if (CReportItemCtl* control = controlOf(focus)) {
        showCell(GridCell{focus->line, focus->column});
        control->setFocus(Qt::OtherFocusReason);
    }
    emit documentChanged();
    emit focusMoved();
}

void CReportView::showCell(GridCell cell)
{
    const QPoint at = pointOf(cell);
    const QRect visible = viewport()->rect();
    const int width = m_cell.width * zoom();
    const int height = m_cell.height * zoom();
    if (!visible.contains(at) || !visible.contains(at + QPoint(width - 1, height - 1))) {
        horizontalScrollBar()->setValue(ReportGrid::pixels(std::int64_t{cell.column} * width));
        verticalScrollBar()->setValue(ReportGrid::pixels(std::int64_t{cell.line} * height));
    }
}

CReportItemCtl* CReportView::controlOf(const ReportItem* item) const
{
    const auto found = m_controls.find(item);
    return found == m_controls.end() ? nullptr : found->second;
}

ReportItem* CReportView::focusedItem() const
{
    auto* control = qobject_cast<CReportItemCtl*>(QApplication::focusWidget());
    // The focus widget counts only if it is this view's control for its item and that item is
    // still in the report; the control of an item being dragged, for instance, gives null.
    if (control == nullptr || controlOf(&control->item()) != control || !contains(&control->item()))
        return nullptr;
    return &control->item();
}

GridCell CReportView::cellAt(QPoint viewportPoint) const
{
    return ReportGrid::cellAt(viewportPoint.x(), viewportPoint.y(), horizontalScrollBar()->value(),
                              verticalScrollBar()->value(), m_cell, zoom());
}

GridCell CReportView::origin() const
{
    // The cell under the viewport's top-left corner, where a plain paste lands.
    return cellAt(QPoint(0, 0));
}

QPoint CReportView::pointOf(GridCell cell) const
{
    return QPoint(ReportGrid::pixels(std::int64_t{cell.column} * m_cell.width * zoom() - horizontalScrollBar()->value()),
                  ReportGrid::pixels(std::int64_t{cell.line} * m_cell.height * zoom() - verticalScrollBar()->value()));
}

void CReportView::insertNew(GridCell cell)
{
    // The new item joins the report and is shown and focused before its dialog opens. On cancel,
    // newItemCancelled decides whether it is taken out again (no focus afterwards) or kept.
    ReportItem& item = ReportEditing::insertNew(m_report, cell);
    changed(&item);
    if (runItemDialog(item)) {
        changed(&item);
        return;
    }
    if (ReportEditing::newItemCancelled(m_report, item))
        changed(nullptr);
    else
        changed(&item);
}

void CReportView::insertNewOnConfirm()
{
    // Here the item is made outside the report and joins it only on OK; on cancel the unique_ptr
    // discards it and the document is not marked as modified.
    std::unique_ptr<ReportItem> item = m_report.makeItem();
    if (!runItemDialog(*item))
        return;
    ReportItem& placed = m_report.insertItem(std::move(item));
    m_report.modified = true;
    changed(&placed);
}

bool CReportView::runItemDialog(ReportItem& item)
{
    CReportItemDlg dialog(m_report, item, m_platform.prompt, m_font, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CReportView::editItem(ReportItem& item)
{
    if (!runItemDialog(item))
        return false;
    changed(&item);
    return true;
}

void CReportView::editFocused()
{
    if (ReportItem* item = focusedItem())
        editItem(*item);
}

void CReportView::removeItem(ReportItem& item)
{
    // Removing is a change like Cut: the document has to be saved again.
    changed(ReportEditing::cut(m_report, item));
}

void CReportView::copyFocused()
{
    if (const ReportItem* item = focusedItem())
        QApplication::clipboard()->setMimeData(mimeOf(*item));
}

void CReportView::cutFocused()
{
    if (ReportItem* item = focusedItem()) {
        QApplication::clipboard()->setMimeData(mimeOf(*item));
        // The clipboard is filled before removal, because mimeOf reads the item that removeItem
        // takes out.
        removeItem(*item);
    }
}

void CReportView::paste()
{
    const PasteResult result =
        ReportEditing::pasteAtOrigin(m_report, origin(), contentOf(QApplication::clipboard()->mimeData()));
    // A refused plain paste is shown as a warning; pasteHere below shows no message and only
    // reacts when an item was made.
    if (!result.refusal.empty()) {
        m_platform.prompt.message(result.refusal, kMsgOk | kMsgIconWarning);
        return;
    }
    if (result.item != nullptr)
        changed(result.item);
}

void CReportView::pasteHere(GridCell cell)
{
    const PasteResult result =
        ReportEditing::pasteAt(m_report, cell, contentOf(QApplication::clipboard()->mimeData()));
    if (result.item != nullptr)
        changed(result.item);
}

bool CReportView::clipboardHasItem()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Plain text on its own also counts, so text copied elsewhere can be pasted as an item.
    return data != nullptr && (data->hasFormat(privateFormat()) || data->hasText());
}

void CReportView::showOptions()
{
    CReportOptionsDlg dialog(m_report, this);
    if (dialog.exec() == QDialog::Accepted)
        applyOptions(dialog.fields());
}

void CReportView::applyOptions(const ReportOptionsFields& fields)
{
    ReportItem* focus = focusedItem();
    // When apply returns true, the font and cell size are rebuilt and focus goes to the first
    // item; otherwise only the view extent is recomputed and focus stays on the item that had it.
    if (ReportOptions::apply(m_report, fields)) {
        rebuild(false);
        return;
    }
    m_report.recomputeView();
    changed(focus);
}

QMimeData* CReportView::mimeOf(const ReportItem& item)
{
    const std::vector<std::uint8_t> bytes = ReportEditing::encode(item);
    auto* data = new QMimeData;
    // The encoded item and its text go out together: the private format for report editors, the
    // text for anything else.
    data->setData(privateFormat(),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    data->setText(toQt(item.text));
    return data;
}

ClipboardContent CReportView::contentOf(const QMimeData* data)
{
    ClipboardContent content;
    if (data == nullptr)
        return content;
    if (data->hasFormat(privateFormat())) {
        const QByteArray raw = data->data(privateFormat());
        // Both parts are filled when present, and ReportEditing chooses between them.
        content.privateItem = std::vector<std::uint8_t>(raw.begin(), raw.end());
    }
    if (data->hasText())
        content.text = fromQt(data->text());
    return content;
}

bool CReportView::itemKey(ReportItem& item, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    static_cast<void>(text);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Enter opens the item's dialog, Alt+'.' removes the item and Alt+'-' inserts a new one after
    // confirmation. Any other key returns false so the control's base handling gets it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !alt) {
        editItem(item);
        return true;
    }
    if (alt && key == Qt::Key_Period) {
        removeItem(item);
        return true;
    }
    if (alt && key == Qt::Key_Minus) {
        insertNewOnConfirm();
        return true;
    }
    return false;
}

void CReportView::focusNextItem(const ReportItem& item)
{
    const auto& items = m_report.items();
    for (std::size_t at = 0; at < items.size(); ++at) {
        if (items[at].get() != &item)
            continue;
        // The index wraps around: with items A, B and C, Tab on C goes to A; with a single item
        // the focus stays on it. An item not in the report changes nothing.
        ReportItem& next = *items[(at + 1) % items.size()];
        showCell(GridCell{next.line, next.column});
        if (CReportItemCtl* control = controlOf(&next))
            control->setFocus(Qt::TabFocusReason);
        return;
    }
}

void CReportView::itemFocused(ReportItem& item)
{
    emit statusText(toQt(ReportGrid::statusText(GridCell{item.line, item.column})));
    emit focusMoved();
}

void CReportView::itemMenu(ReportItem& item)
{
    openItemMenu(item);
}

QMenu* CReportView::openItemMenu(ReportItem& item)
{
    CReportItemCtl* control = controlOf(&item);
    if (control == nullptr)
        return nullptr;
    control->setFocus(Qt::MouseFocusReason);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("itemMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each action checks the item again when it fires, since it may have left the report while the
    // menu was open.
    ReportItem* target = &item;
    connect(menu->addAction(QString::fromLatin1(kPropertiesText)), &QAction::triggered, this, [this, target] {
        if (contains(target))
            editItem(*target);
    });
    connect(menu->addAction(QString::fromLatin1(kCutText)), &QAction::triggered, this, [this, target] {
        if (contains(target)) {
            QApplication::clipboard()->setMimeData(mimeOf(*target));
            removeItem(*target);
        }
    });
    connect(menu->addAction(QString::fromLatin1(kCopyText)), &QAction::triggered, this, [this, target] {
        if (contains(target))
            QApplication::clipboard()->setMimeData(mimeOf(*target));
    });
    // The menu opens at the control's top-right corner and deletes itself on close.
    menu->popup(control->mapToGlobal(control->rect().topRight()));
    return menu;
}

QMenu* CReportView::openCellMenu(GridCell cell, QPoint globalAt)
{
    // A cell outside the report gives no menu, and null is returned to the caller.
    if (!ReportGrid::inside(m_report, cell))
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("cellMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(QString::fromLatin1(kInsertHereText)), &QAction::triggered, this,
            [this, cell] { insertNew(cell); });
    QAction* pasteHereAction = menu->addAction(QString::fromLatin1(kPasteHereText));
    pasteHereAction->setEnabled(clipboardHasItem());
    connect(pasteHereAction, &QAction::triggered, this, [this, cell] { pasteHere(cell); });
    menu->addSeparator();
    // A disabled last row that only names the cell.
    menu->addAction(toQt(ReportGrid::contextMenuLabel(cell)))->setEnabled(false);
    menu->popup(globalAt);
    return menu;
}

void CReportView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    openCellMenu(cellAt(event->pos()), event->globalPos());
}

void CReportView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::mousePressEvent(event);
}

void CReportView::startDrag(ReportItem& item, QPoint hotSpot)
{
    CReportItemCtl* control = controlOf(&item);
    // A set m_dragged means a drag is already running, so no second one starts.
    if (control == nullptr || m_dragged)
        return;
    auto* drag = new QDrag(control);
    drag->setPixmap(control->grab());
    drag->setHotSpot(hotSpot);
    drag->setMimeData(beginDrag(item));
    // exec blocks until the drop or cancel, with a move as the default action; endDrag then
    // handles whatever the drop left behind.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    endDrag();
}

QMimeData* CReportView::beginDrag(ReportItem& item)
{
    QMimeData* offered = mimeOf(item);
    // The item leaves the report for the drag so a drop can place it anew; its control is hidden,
    // not deleted (syncControls spares it).
    m_dragged = m_report.removeItem(&item);
    if (CReportItemCtl* control = controlOf(&item))
        control->hide();
    return offered;
}

void CReportView::endDrag()
{
    // Dropped nowhere, outside the grid or on another window: the item comes back.
    if (m_dragged) {
        ReportItem* back = m_dragged.get();
        // The item goes back unchanged at its old cell, and the view is refreshed with focus on
        // it.
        m_report.insertItem(std::move(m_dragged));
        changed(back);
    }
}

bool CReportView::acceptsDrag(QDropEvent* event)
{
    const GridCell cell = cellAt(event->position().toPoint());
    const QMimeData* data = event->mimeData();
    // The same test as clipboardHasItem: the private format or plain text.
    const bool offered = data != nullptr && (data->hasFormat(privateFormat()) || data->hasText());
    if (!offered || !ReportGrid::inside(m_report, cell)) {
        event->ignore();
        return false;
    }
    emit statusText(toQt(ReportGrid::statusText(cell)));
    // Ctrl turns the drop into a copy; otherwise it is a move.
    const bool copy = event->modifiers().testFlag(Qt::ControlModifier);
    event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    return true;
}

void CReportView::dragEnterEvent(QDragEnterEvent* event)
{
    acceptsDrag(event);
}

void CReportView::dragMoveEvent(QDragMoveEvent* event)
{
    acceptsDrag(event);
}

void CReportView::dropEvent(QDropEvent* event)
{
    if (!acceptsDrag(event))
        return;
    const GridCell cell = cellAt(event->position().toPoint());
    const bool copy = event->dropAction() == Qt::CopyAction;
    ReportItem* made = nullptr;
    // A drag from this view hands the held item to ReportEditing::drop; whatever drop leaves in
    // m_dragged is put back by endDrag. Data from anywhere else is pasted like the clipboard.
    if (m_dragged) {
        made = ReportEditing::drop(m_report, m_dragged, cell, copy);
    } else {
        const ClipboardContent content = contentOf(event->mimeData());
        made = ReportEditing::pasteAt(m_report, cell, content).item;
    }
    if (made != nullptr)
        changed(made);
}

void CReportView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    paintGrid(painter, event->rect());
}

void CReportView::paintGrid(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, kOutside);
    const GridRect grid = ReportGrid::scrollArea(m_report, m_cell);
    const int left = -horizontalScrollBar()->value();
    const int top = -verticalScrollBar()->value();
    const QRect paper(left, top, grid.width, grid.height);
    painter.fillRect(paper & area, kPaper);
    // Only the lines that cross the area: a grid read from a file may be very wide or long.
    const auto firstIn = [](int from, int origin, int step) { return std::max(0, (from - origin) / step); };
    const auto lastIn = [](int to, int origin, int step, int count) {
        return std::min(count, std::max(-1, (to - origin) / step + 1));
    };
    painter.setPen(kCellLine);
    const int lastColumn = lastIn(area.right(), left, m_cell.width, m_report.viewWidth());
    for (int column = firstIn(area.left(), left, m_cell.width); column <= lastColumn; ++column)
        painter.drawLine(left + column * m_cell.width, top, left + column * m_cell.width, top + grid.height);
    const int lastLine = lastIn(area.bottom(), top, m_cell.height, m_report.viewLines());
    for (int line = firstIn(area.top(), top, m_cell.height); line <= lastLine; ++line) {
        const bool pageEnd = m_report.linesPerPage > 0 && line % m_report.linesPerPage == 0;
        painter.setPen(pageEnd ? kPageLine : kCellLine);
        painter.drawLine(left, top + line * m_cell.height, left + grid.width, top + line * m_cell.height);
    }
}

void CReportView::paintItem(CReportItemCtl& control)
{
    QPainter painter(&control);
    const QRect area = control.rect();
    painter.fillRect(area, kItemFill);
    painter.setFont(m_font);
    painter.setPen(kItemText);
    // The text is inset by one pixel, kept to a single line and vertically centred.
    painter.drawText(area.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     toQt(control.item().text));
    // A focused item gets a dotted frame just inside its edge.
    if (control.hasFocus()) {
        painter.setPen(QPen(kFocusFrame, 1, Qt::DotLine));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void CReportView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes the scroll ranges and page steps.
    updateScrollBars();
}

void CReportView::scrollContentsBy(int dx, int dy)
{
    static_cast<void>(dx);
    static_cast<void>(dy);
    // Controls are viewport children placed from the scroll bar values, so every scroll places
    // each of them again; dx and dy are not needed.
    for (auto& [item, control] : m_controls)
        placeControl(*control);
    viewport()->update();
}

} // namespace rt::ui
