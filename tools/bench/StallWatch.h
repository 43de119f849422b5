#pragma once
// The watchdog of the event loop: a timer that ticks every few milliseconds and
// keeps the longest gap between two of its ticks since begin(). While it
// watches it also plays the user: it answers a message box with its default
// button and presses "&Close" on a progress window that offers it, noting when
// it first saw that end state.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

namespace rt::bench {

class StallWatch : public QObject {
public:
    static constexpr int kTickMs = 5;

    StallWatch();

    void begin();
    // The longest gap so far, the one still open included.
    double maxGapMs() const;
    // Where the longest gap ended, in milliseconds since begin().
    double maxGapEndMs() const;
    // Seconds since begin(); the end state of a progress window when one was seen.
    double elapsedSeconds() const;
    double finishedSeconds() const;

private:
    void tick();
    bool pressClose();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_beginNs = 0;
    qint64 m_lastTickNs = 0;
    qint64 m_maxGapNs = 0;
    qint64 m_maxGapEndNs = 0;
    std::optional<qint64> m_finishedNs;
};

} // namespace rt::bench
