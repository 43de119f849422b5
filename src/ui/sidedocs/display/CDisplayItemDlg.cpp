/*
 * Adds a display font list and a "Display in Reverse Video" check box to the report item dialog.
 * The constructor fills both from the item and appends them as rows to the base dialog's form, and
 * the `applyOwnFields` override writes them back into the item.
 */
#include "ui/sidedocs/display/CDisplayItemDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "sidedocs/display/DisplayItem.h"

namespace rt::ui {

CDisplayItemDlg::CDisplayItemDlg(CReport& display, DisplayItem& item, Prompt& prompt, const QFont& itemFont,
                                 QWidget* parent)
    : CReportItemDlg(display, item, prompt, itemFont, parent)
{
    setObjectName(QStringLiteral("CDisplayItemDlg"));
    setWindowTitle(QString::fromLatin1(kCaption));
    m_font = new QComboBox(this);
    m_font->setObjectName(QStringLiteral("font"));
    // Rows are added in font order 0, 1, 2, so a row's index equals its display font number, and
    // `applyOwnFields` stores the index directly.
    for (int font = 0; font < kDisplayFontCount; ++font)
        m_font->addItem(QString::fromLatin1(displayFontText(font)));
    // The item's font goes through `drawableFont` before it selects a row, the same mapping the
    // view uses before indexing its font arrays.
    m_font->setCurrentIndex(drawableFont(item.font));
    m_reverse = new QCheckBox(QStringLiteral("Display in Reverse Video"), this);
    m_reverse->setObjectName(QStringLiteral("reverseVideo"));
    m_reverse->setChecked(item.reverseVideo());
    form()->addRow(QStringLiteral("Font:"), m_font);
    form()->addRow(QString(), m_reverse);
}

void CDisplayItemDlg::applyOwnFields(ReportItem& item)
{
    // The cast is unchecked, so the item passed back must be the `DisplayItem` the dialog was
    // built on.
    auto& shown = static_cast<DisplayItem&>(item);
    shown.font = m_font->currentIndex();
    // The check box state is not stored as a flag. It is turned into an attribute value by
    // `DisplayItem::attributeFor`.
    shown.attribute = DisplayItem::attributeFor(m_reverse->isChecked());
}

} // namespace rt::ui
