#pragma once
// "Edit Display Item": the report item dialog with the item's display font and
// "Display in Reverse Video".
#include "ui/sidedocs/report/CReportItemDlg.h"

class QCheckBox;

namespace rt {
class DisplayItem;
}

namespace rt::ui {

class CDisplayItemDlg : public CReportItemDlg {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Edit Display Item";

    CDisplayItemDlg(CReport& display, DisplayItem& item, Prompt& prompt, const QFont& itemFont,
                    QWidget* parent = nullptr);

    QComboBox* fontList() const { return m_font; }
    QCheckBox* reverseVideoCheck() const { return m_reverse; }

protected:
    void applyOwnFields(ReportItem& item) override;

private:
    QComboBox* m_font;
    QCheckBox* m_reverse;
};

} // namespace rt::ui
