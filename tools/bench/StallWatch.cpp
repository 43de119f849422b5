/*
 * Measures how long the Qt event loop goes without running its own 5 ms precise timer, and in the
 * meantime answers message boxes and presses the close button of a progress window that has
 * reached its end state. The constructor starts the clock and the timer right away. begin() resets
 * the gap record and the finish mark, so every figure is measured from the last begin(). tick()
 * updates those fields between begin() calls, and the const getters read them, also counting the
 * gap still open since the last tick.
 */
#include "StallWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "ui/platform/ProgressWindow.h"

namespace rt::bench {

StallWatch::StallWatch()
{
    m_clock.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StallWatch::tick);
    m_timer.start(kTickMs);
}

void StallWatch::begin()
{
    m_beginNs = m_clock.nsecsElapsed();
    m_lastTickNs = m_beginNs;
    m_maxGapNs = 0;
    m_maxGapEndNs = m_beginNs;
    m_finishedNs.reset();
}

double StallWatch::maxGapMs() const
{
    // A stall in progress has not been closed by a tick yet, so it is counted here: if the last
    // tick was 40 ms ago and the recorded maximum is 25 ms, the result is 40.
    const qint64 open = m_clock.nsecsElapsed() - m_lastTickNs;
    return static_cast<double>(std::max(m_maxGapNs, open)) / 1e6;
}

double StallWatch::maxGapEndMs() const
{
    const qint64 now = m_clock.nsecsElapsed();
    // When the open gap is longer than any closed one, that gap ends now.
    const qint64 end = now - m_lastTickNs > m_maxGapNs ? now : m_maxGapEndNs;
    return static_cast<double>(end - m_beginNs) / 1e6;
}

double StallWatch::elapsedSeconds() const
{
    return static_cast<double>(m_clock.nsecsElapsed() - m_beginNs) / 1e9;
}

double StallWatch::finishedSeconds() const
{
    // Until a progress window in its end state has been seen, this falls back to the running
    // elapsed time.
    return m_finishedNs ? static_cast<double>(*m_finishedNs - m_beginNs) / 1e9 : elapsedSeconds();
}

void StallWatch::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    if (now - m_lastTickNs > m_maxGapNs) {
        m_maxGapNs = now - m_lastTickNs;
        m_maxGapEndNs = now;
    }
    m_lastTickNs = now;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (QAbstractButton* button = box->defaultButton())
            button->click();
        else
            box->accept();
    }
    // Only the first press is recorded, so later ticks that find the window again keep the first
    // finish time.
    if (pressClose() && !m_finishedNs)
        m_finishedNs = now;
}

bool StallWatch::pressClose()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ui::ProgressWindow*>(widget);
        if (window != nullptr && window->isVisible() && window->inCloseState()) {
            window->cancelButton()->click();
            return true;
        }
    }
    return false;
}

} // namespace rt::bench
