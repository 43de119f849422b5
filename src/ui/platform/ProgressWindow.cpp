/*
 * Builds a fixed-size progress dialog by hand: a plain-text label of kTextLines lines on top, and
 * below it a bar beside a right-aligned Cancel button. The constructor sets up the widgets, places
 * them with layOut and then centres the window with centreOnOwner; after that, setText, setRange
 * and setPosition only update the widgets. The button, Esc when allowed and the title bar's close
 * button all emit cancelRequested instead of closing the dialog. showCloseState turns the button
 * into a default Close button for the final wait.
 */
#include "ui/platform/ProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace rt::ui {
namespace {

constexpr int kWidth = 390;
constexpr int kMargin = 10;
constexpr char kCancelText[] = "Cancel";
constexpr char kCloseText[] = "&Close";
// A segmented bar: the chunks of a plain bar drawn with gaps between them.
constexpr char kSegmentedStyle[] = "QProgressBar::chunk { width: 8px; margin: 1px; }";

} // namespace

// The title, customize and close-button hints together leave only a title and a close button, with
// no minimise or maximise buttons.
ProgressWindow::ProgressWindow(QWidget* owner, const QString& caption, bool smooth)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_text(new QLabel(this)), m_bar(new QProgressBar(this)), m_cancel(new QPushButton(this)), m_smooth(smooth)
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(caption);
    setCursor(Qt::BusyCursor);
    // Takes the font Qt uses for message boxes, and layOut measures with this font.
    setFont(QApplication::font("QMessageBox"));

    m_text->setObjectName(QStringLiteral("progressText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(false);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    // The bar starts at 0..100 and hidden; only setRange with visible true shows it.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    if (!smooth)
        m_bar->setStyleSheet(QString::fromLatin1(kSegmentedStyle));
    m_bar->hide();

    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setText(QString::fromLatin1(kCancelText));
    // Not auto-default, so Enter does not press Cancel while work runs; showCloseState turns this
    // back on.
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &ProgressWindow::cancelRequested);

    // Layout must come before centring, because centring uses the size that layOut fixes.
    layOut();
    centreOnOwner();
}

void ProgressWindow::layOut()
{
    const QFontMetrics metrics(font());
    // The frame width, at least 1 pixel, pads the button and insets the bar.
    const int edge = std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const int textWidth = kWidth - 2 * kMargin;
    // With a 16-pixel line, textHeight is 64 and the label is 370 wide; buttonTop is then 10 + 64
    // + 10 = 84.
    const int textHeight = kTextLines * metrics.height();
    m_text->setGeometry(kMargin, kMargin, textWidth, textHeight);

    const QSize hint = m_cancel->sizeHint();
    const int buttonWidth = std::max(metrics.horizontalAdvance(QStringLiteral(" Cancel ")) + 4 * edge, hint.width());
    const int buttonHeight = std::max(metrics.height() + 3 * edge, hint.height());
    const int buttonTop = kMargin + textHeight + kMargin;
    // The button ends flush with the label's right edge, so an 80-pixel button starts at 10 + 370
    // - 80 = 300.
    const int buttonLeft = kMargin + textWidth - buttonWidth;
    m_cancel->setGeometry(buttonLeft, buttonTop, buttonWidth, buttonHeight);

    // The bar runs from the left margin to one margin before the button (300 - 20 = 280 wide in
    // that example), inset by edge at top and bottom within the button's height.
    m_bar->setGeometry(kMargin, buttonTop + edge, buttonLeft - kMargin - kMargin, buttonHeight - 2 * edge);
    // Width is always 390 and height ends two margins below the button; the fixed size stops the
    // user resizing it.
    setFixedSize(textWidth + 2 * kMargin, buttonTop + buttonHeight + 2 * kMargin);
}

void ProgressWindow::centreOnOwner()
{
    QRect area;
    // The area is the owner's top-level window, frame included; without an owner it is the primary
    // screen's available area.
    if (parentWidget() != nullptr)
        area = parentWidget()->window()->frameGeometry();
    else if (const QScreen* screen = QApplication::primaryScreen())
        area = screen->availableGeometry();
    // With neither area, the window stays where Qt placed it.
    if (area.isValid())
        move(area.center() - rect().center());
}

void ProgressWindow::setText(const QString& text)
{
    m_text->setText(text);
}

void ProgressWindow::setRange(int low, int high, bool visible)
{
    // Reversed bounds are swapped, so setRange(100, 0) gives 0..100.
    m_bar->setRange(std::min(low, high), std::max(low, high));
    m_bar->setVisible(visible);
}

void ProgressWindow::setPosition(int position)
{
    // A position past either end still shows as a full or empty bar.
    m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum()));
}

void ProgressWindow::focusCancel()
{
    if (!m_cancel->hasFocus())
        m_cancel->setFocus(Qt::OtherFocusReason);
}

void ProgressWindow::showCloseState()
{
    // From here on Esc also emits cancelRequested, whatever setEscCancels said.
    m_closeState = true;
    m_cancel->setText(QString::fromLatin1(kCloseText));
    m_cancel->setAutoDefault(true);
    // As the default button it answers Enter.
    m_cancel->setDefault(true);
    m_cancel->setFocus(Qt::OtherFocusReason);
    QApplication::beep();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Esc never closes the window by itself; it asks for a cancel only when allowed.
        if (m_escCancels || m_closeState)
            emit cancelRequested();
        event->accept();
        return;
    }
    // Esc is kept from QDialog, which would reject and hide the window; every other key keeps
    // QDialog's handling.
    QDialog::keyPressEvent(event);
}

// The title bar's close button arrives here.
void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // The operation closes the window when it has seen the cancel.
    event->ignore();
    emit cancelRequested();
}

} // namespace rt::ui
