/*
 * Lists the given lines in a single-selection list with a fixed-pitch font and reports the
 * selected row's index. choose converts the std::string lines, runs the dialog modally and returns
 * chosen() only when the dialog is accepted. A double-click accepts with the clicked line
 * selected. Lines are added in order, so a row number is the line's position in the input vector.
 */
#include "ui/config/CSelectEntryDlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/platform/QtText.h"
#include "ui/platform/FixedPitchFont.h"

namespace rt::ui {
namespace {

// The lines pad their titles with blanks, so they line up only in a fixed font.
constexpr int kMinimumLines = 6;
constexpr int kMinimumColumns = 40;

} // namespace

CSelectEntryDlg::CSelectEntryDlg(const QStringList& lines, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(QString::fromLatin1(kCaption));
    m_list->setObjectName(QStringLiteral("entries"));
    m_list->setFont(FixedPitchFont::font());
    m_list->addItems(lines);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line shows whole, tabs and all, without scrolling sideways.
    const QFontMetrics metrics(m_list->font());
    const int linesWidth = m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth()
                           + m_list->verticalScrollBar()->sizeHint().width();
    // The width is the larger of 40 widths of 'M' and the widest line plus frame and scroll bar.
    // With an 8-pixel 'M' that is at least 320 pixels. The height is 6 line spacings.
    m_list->setMinimumSize(std::max(metrics.horizontalAdvance(QLatin1Char('M')) * kMinimumColumns, linesWidth),
                           metrics.lineSpacing() * kMinimumLines);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

std::optional<std::size_t> CSelectEntryDlg::chosen() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // OK pressed with no line selected still gives no value.
    if (selected.isEmpty())
        return std::nullopt;
    // A row found for a selected item is never negative, so the cast keeps its value.
    return static_cast<std::size_t>(m_list->row(selected.front()));
}

std::optional<std::size_t> CSelectEntryDlg::choose(const std::vector<std::string>& lines, QWidget* parent)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << toQt(line);
    CSelectEntryDlg dialog(texts, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace rt::ui
