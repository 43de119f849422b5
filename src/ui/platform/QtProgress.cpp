/*
 * Drives one ProgressWindow at a time from the Progress calls: create replaces any earlier window
 * and resets the ProgressModel, and the setters feed the model first, then copy its results into
 * the window. checkCancelled and showCloseState run the event loop so the user's clicks can reach
 * the model. m_window is a QPointer, so each step copes with the window having been deleted along
 * with its owner frame.
 */
#include "ui/platform/QtProgress.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>

#include "ui/platform/ModalInputGate.h"
#include "ui/platform/ProgressWindow.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

QtProgress::QtProgress() = default;

QtProgress::~QtProgress()
{
    close();
}

ProgressWindow* QtProgress::window() const
{
    return m_window.data();
}

void QtProgress::create(const std::string& caption, bool smooth)
{
    // The previous window goes first, so that it cannot become the owner of the next.
    close();
    m_model.reset(caption);
    QWidget* owner = m_owner ? m_owner.data() : QApplication::activeWindow();
    m_window = new ProgressWindow(owner, toQt(caption), smooth);
    QObject::connect(m_window, &ProgressWindow::cancelRequested, m_window, [this] { m_model.cancel(); });
    m_window->show();
}

void QtProgress::setText(const std::string& text)
{
    if (m_window)
        m_window->setText(toQt(text));
}

void QtProgress::setRange(int low, int high, int step)
{
    // The model decides whether the bar is shown; the window gets the raw bounds and orders them
    // itself.
    const bool visible = m_model.setRange(low, high, step);
    if (m_window)
        m_window->setRange(low, high, visible);
}

void QtProgress::setPosition(int position)
{
    showPosition(m_model.setPosition(position));
}

void QtProgress::step()
{
    showPosition(m_model.step());
}

void QtProgress::showPosition(bool captionChanged)
{
    if (!m_window)
        return;
    if (captionChanged)
        m_window->setWindowTitle(toQt(m_model.caption()));
    m_window->setPosition(m_model.position());
}

bool QtProgress::checkCancelled(bool escCancels, bool modal)
{
    // Once cancelled, or with no window, no events are processed and the stored answer is
    // returned.
    if (m_model.cancelled() || !m_window)
        return m_model.cancelled();
    m_window->setEscCancels(escCancels);
    if (modal)
        m_window->focusCancel();
    ModalInputGate gate(modal ? m_window.data() : nullptr);
    // Pending clicks and key presses are handled here; a cancel among them reaches the model
    // through the connection made in create.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return m_model.cancelled();
}

void QtProgress::showCloseState()
{
    if (!m_window)
        return;
    m_window->showCloseState();
    QEventLoop loop;
    // Close, Esc or the title bar emit cancelRequested and end the wait; the destroyed connection
    // ends it too, so the loop cannot outlive its window.
    QObject::connect(m_window, &ProgressWindow::cancelRequested, &loop, &QEventLoop::quit);
    QObject::connect(m_window, &QObject::destroyed, &loop, &QEventLoop::quit);
    {
        ModalInputGate gate(m_window);
        loop.exec();
    }
    // The window may have been deleted during the wait.
    if (m_window)
        m_window->hide();
}

void QtProgress::close()
{
    // Deleting null does nothing and the QPointer clears itself, so repeated calls are harmless.
    delete m_window.data();
}

} // namespace rt::ui
