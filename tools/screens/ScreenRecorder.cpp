/*
 * Takes PNG pictures of live Qt widgets, including dialogs that run their own modal event loop.
 * For modal dialogs and progress windows, a 10 ms timer is armed before the blocking call. Its
 * poll runs inside the nested event loop, grabs the widget and then cancels it or presses Close,
 * so the blocking call can return. The recorder owns at most one timer: watch() replaces it, and
 * stopWatching() deletes it once the call returns. Saved paths with their titles, and the names of
 * failed pictures, are collected for the caller.
 */
#include "ScreenRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "ui/platform/ProgressWindow.h"

namespace rt::screens {
namespace {

constexpr int kPollMs = 10;
constexpr int kSettleRounds = 5;

// Lets a freshly shown window lay itself out before it is drawn.
void settle()
{
    for (int i = 0; i < kSettleRounds; ++i)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ui::ProgressWindow* visibleProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ui::ProgressWindow*>(widget);
        if (window != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}

// The title as the title bar shows it: the "[*]" mark of a changed document
// becomes "*" or goes.
QString shownTitle(const QWidget& widget)
{
    QString title = widget.windowTitle();
    return title.replace(QStringLiteral("[*]"), widget.isWindowModified() ? QStringLiteral("*") : QString());
}

bool pastHalfway(const QProgressBar& bar)
{
    // Counts from half the range on: for a range of 0..200 at value 100, 2*100 >= 200 holds. An
    // empty or inverted range never counts, nor does a hidden bar.
    return bar.isVisible() && bar.maximum() > bar.minimum()
           && 2 * (bar.value() - bar.minimum()) >= bar.maximum() - bar.minimum();
}

} // namespace

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        // Sleeps between looks instead of spinning: the machine may be shared.
        QEventLoop loop;
        // The single-shot timer quits the local loop after kPollMs, so events keep running while
        // waiting.
        QTimer::singleShot(kPollMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

ScreenRecorder::ScreenRecorder(const QDir& outDir) : m_outDir(outDir) {}

ScreenRecorder::~ScreenRecorder()
{
    stopWatching();
}

bool ScreenRecorder::save(QWidget* widget, const QString& name)
{
    settle();
    const QString path = m_outDir.filePath(name + QStringLiteral(".png"));
    // A null widget counts as a failure too.
    if (widget == nullptr || !widget->grab().save(path, "PNG")) {
        noteFailure(name);
        return false;
    }
    m_written << path + QLatin1Char('\t') + shownTitle(*widget);
    return true;
}

bool ScreenRecorder::saveModal(const QString& name, const std::function<void()>& run)
{
    bool saved = false;
    bool seen = false;
    watch([&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return false;
        // seen separates a dialog that never appeared from one that appeared but could not be
        // saved.
        seen = true;
        saved = save(modal, name);
        // reject cancels a dialog, which ends its exec inside run; other modal widgets are closed
        // instead.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // Returning true stops the timer, so later modals opened by run are left alone.
        return true;
    });
    // run blocks in the dialog's event loop, and the timer fires there.
    run();
    stopWatching();
    if (!seen)
        noteFailure(name);
    return saved;
}

bool ScreenRecorder::saveProgressMidway(const QString& name, const std::function<void()>& run)
{
    bool saved = false;
    watch([&] {
        // Message boxes are answered on every poll, even while no progress window is visible.
        answerMessageBox();
        ui::ProgressWindow* window = visibleProgressWindow();
        if (window == nullptr)
            return false;
        // The window is saved at most once, on the first poll at or past half-way.
        if (!saved && pastHalfway(*window->bar()))
            saved = save(window, name);
        if (window->inCloseState())
            window->cancelButton()->click();
        // Never reports done: polling goes on until run returns, so later message boxes and the
        // Close press are still handled.
        return false;
    });
    run();
    stopWatching();
    if (!saved)
        noteFailure(name);
    return saved;
}

bool ScreenRecorder::answerMessageBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return false;
    std::fprintf(stderr, "rigtender-screens: answered \"%s\": %s\n", qPrintable(box->windowTitle()),
                 qPrintable(box->text()));
    // The default button is preferred; a box without one is accepted directly.
    if (QAbstractButton* button = box->defaultButton())
        button->click();
    else
        box->accept();
    return true;
}

void ScreenRecorder::watch(const std::function<bool()>& poll)
{
    // Any earlier watch is dropped first, so only one poll runs at a time.
    stopWatching();
    m_timer = new QTimer;
    // The flag is shared with the handler. If a poll spins a nested event loop, the timer can fire
    // again inside it; the flag makes that inner tick return at once.
    auto busy = std::make_shared<bool>(false);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this, poll, busy] {
        if (*busy)
            return;
        *busy = true;
        const bool finished = poll();
        *busy = false;
        // The timer is only stopped here; it is deleted by stopWatching.
        if (finished && m_timer != nullptr)
            m_timer->stop();
    });
    m_timer->start(kPollMs);
}

void ScreenRecorder::stopWatching()
{
    // Deleting a null pointer does nothing, so this may run again, for example from the destructor
    // after saveModal.
    delete m_timer;
    m_timer = nullptr;
}

} // namespace rt::screens
