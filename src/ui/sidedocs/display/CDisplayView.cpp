/*
 * Draws the report editor's items as the controller's display shows them. For each display font
 * the constructor builds a font at screen size for measuring, a copy magnified
 * `DisplayGrid::kZoom` times for drawing, and the character cell of the measured font. An item's
 * rectangle comes from `DisplayGrid::itemRect`, using the item's own font cell and the scroll
 * offsets. Painting fills each item green or grey according to reverse video and writes its text
 * in the magnified font. The base hooks `makeFont` and `measureCell` ignore their arguments and
 * answer with font 0.
 */
#include "ui/sidedocs/display/CDisplayView.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include "sidedocs/display/CDisplay.h"
#include "sidedocs/display/DisplayGrid.h"
#include "ui/platform/QtText.h"
#include "ui/sidedocs/display/CDisplayItemDlg.h"
#include "ui/sidedocs/display/DisplayFaces.h"
#include "ui/sidedocs/report/CReportItemCtl.h"

namespace rt::ui {
namespace {

// The cell width is the advance of these five characters divided by five. For example, an advance
// of 40 px gives a width of 8.
constexpr char kMeasuredText[] = "0000y";
constexpr int kMeasuredLength = 5;
const QColor kFocusFrame(0x10, 0x30, 0xa0);

CellSize cellOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    // `std::max(1, …)` keeps both sides of the cell at least one pixel, even for a font that
    // measures zero.
    return CellSize{std::max(1, metrics.horizontalAdvance(QLatin1String(kMeasuredText)) / kMeasuredLength),
                    std::max(1, metrics.height())};
}

} // namespace

const QColor CDisplayView::kBackground(64, 192, 64);
const QColor CDisplayView::kInk(100, 100, 100);

CDisplayView::CDisplayView(CDisplay& display, const Platform& platform, QWidget* parent)
    : CReportView(display, platform, parent)
{
    setObjectName(QStringLiteral("CDisplayView"));
    // The vertical resolution is needed because font 1 is sized in points, and its pixel size
    // depends on the screen.
    const int dpiY = logicalDpiY();
    for (int font = 0; font < kDisplayFontCount; ++font) {
        m_measured[static_cast<std::size_t>(font)] = DisplayFaces::font(font, dpiY);
        m_drawn[static_cast<std::size_t>(font)] = DisplayFaces::font(font, dpiY, DisplayGrid::kZoom);
        // Cells come from the measured (unmagnified) font, because `controlRect` passes the zoom
        // to `itemRect` separately.
        m_fontCells[static_cast<std::size_t>(font)] = cellOf(m_measured[static_cast<std::size_t>(font)]);
    }
}

int CDisplayView::zoom() const
{
    return DisplayGrid::kZoom;
}

const QFont& CDisplayView::measuredFont(int font) const
{
    // Like `drawnFont` and `fontCell`, this passes the font number through `drawableFont` before
    // indexing the three-element array.
    return m_measured[static_cast<std::size_t>(drawableFont(font))];
}

const QFont& CDisplayView::drawnFont(int font) const
{
    return m_drawn[static_cast<std::size_t>(drawableFont(font))];
}

CellSize CDisplayView::fontCell(int font) const
{
    return m_fontCells[static_cast<std::size_t>(drawableFont(font))];
}

QColor CDisplayView::fillOf(const DisplayItem& item)
{
    // Reverse video swaps the pairs: grey fill with green text instead of green fill with grey
    // text.
    return item.reverseVideo() ? kInk : kBackground;
}

QColor CDisplayView::textOf(const DisplayItem& item)
{
    return item.reverseVideo() ? kBackground : kInk;
}

QFont CDisplayView::makeFont(int characterSet, bool opening) const
{
    // Every character set and both modes get font 0, so the base editor's grid is measured in the
    // display's default face.
    static_cast<void>(characterSet);
    static_cast<void>(opening);
    return measuredFont(0);
}

CellSize CDisplayView::measureCell(const QFontMetrics& metrics) const
{
    static_cast<void>(metrics);
    return fontCell(0);
}

GridRect CDisplayView::controlRect(const ReportItem& item) const
{
    const auto& shown = static_cast<const DisplayItem&>(item);
    // `itemRect` receives the base grid cell, the item font's cell, the zoom and both scroll
    // positions, and combines them into the control's rectangle.
    return DisplayGrid::itemRect(item, cell(), fontCell(shown.font), zoom(), horizontalScrollBar()->value(),
                                 verticalScrollBar()->value());
}

void CDisplayView::paintGrid(QPainter& painter, const QRect& area)
{
    // The grid area is only filled with the display green; no grid lines are drawn.
    painter.fillRect(area, kBackground);
}

void CDisplayView::paintItem(CReportItemCtl& control)
{
    const auto& item = static_cast<const DisplayItem&>(control.item());
    QPainter painter(&control);
    // Text antialiasing is off, so the magnified pixel glyphs keep hard edges.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QRect area = control.rect();
    painter.fillRect(area, fillOf(item));
    const QFont& font = drawnFont(item.font);
    painter.setFont(font);
    painter.setPen(textOf(item));
    // The baseline sits one margin plus the font ascent below the top. For example, a margin of 2
    // and an ascent of 14 put it at y = 16.
    const int baseline = DisplayGrid::kItemMargin + QFontMetrics(font).ascent();
    painter.drawText(QPoint(DisplayGrid::kItemMargin, baseline), toQt(item.text));
    if (control.hasFocus()) {
        painter.setPen(QPen(kFocusFrame, 1, Qt::DotLine));
        // Shrinking the rectangle by one pixel on the right and bottom keeps the one-pixel dotted
        // frame inside the control.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

bool CDisplayView::runItemDialog(ReportItem& item)
{
    auto& shown = static_cast<DisplayItem&>(item);
    // The dialog receives the magnified font 0 as its item font.
    CDisplayItemDlg dialog(report(), shown, platform().prompt, drawnFont(0), this);
    // True only when the user accepts the dialog.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace rt::ui
