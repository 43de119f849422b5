#pragma once
// The display editor: the report editor on the controller's display grid, drawn
// twice the size, green like the display, each item in its own display font and in
// normal or reverse video. Editing, clipboard, drag and drop, keys and menus are the
// report editor's.
#include <QColor>
#include <QFont>
#include <array>

#include "sidedocs/report/ReportGrid.h"
#include "ui/sidedocs/report/CReportView.h"

namespace rt {
class CDisplay;
class DisplayItem;
} // namespace rt

namespace rt::ui {

class CDisplayView : public CReportView {
    Q_OBJECT
public:
    static const QColor kBackground;
    static const QColor kInk;

    CDisplayView(CDisplay& display, const Platform& platform, QWidget* parent = nullptr);

    int zoom() const override;
    // Display font 0..2 as measured (grid pixels) and as drawn (magnified).
    const QFont& measuredFont(int font) const;
    const QFont& drawnFont(int font) const;
    // The character width ("0000y" ÷ 5) and text height of a display font.
    CellSize fontCell(int font) const;
    // An item's colours: ink on the display's green, exchanged in reverse video.
    static QColor fillOf(const DisplayItem& item);
    static QColor textOf(const DisplayItem& item);

protected:
    QFont makeFont(int characterSet, bool opening) const override;
    CellSize measureCell(const QFontMetrics& metrics) const override;
    GridRect controlRect(const ReportItem& item) const override;
    void paintGrid(QPainter& painter, const QRect& area) override;
    void paintItem(CReportItemCtl& control) override;
    bool runItemDialog(ReportItem& item) override;

private:
    std::array<QFont, 3> m_measured;
    std::array<QFont, 3> m_drawn;
    std::array<CellSize, 3> m_fontCells;
};

} // namespace rt::ui
