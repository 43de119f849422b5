#pragma once
// Saves pictures of real widgets as PNG files: a widget as it stands, the next
// modal dialog once it runs (then cancelled), and the progress window of a long
// operation half-way through (then its "&Close" pressed at the end).
#include <QDir>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;
class QWidget;

namespace rt::screens {

class ScreenRecorder {
public:
    explicit ScreenRecorder(const QDir& outDir);
    ~ScreenRecorder();
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = delete;

    // False when the file could not be written.
    bool save(QWidget* widget, const QString& name);
    // Runs `run`, which opens a modal dialog; the dialog is saved and cancelled.
    bool saveModal(const QString& name, const std::function<void()>& run);
    // Runs a long operation; its progress window is saved once half its range is
    // done, message boxes it shows are reported and answered, and the window's
    // "&Close" is pressed when it offers it.
    bool saveProgressMidway(const QString& name, const std::function<void()>& run);

    // A picture that could not be taken.
    void noteFailure(const QString& name) { m_failures << name; }

    // "path\twindow title" of every picture saved.
    const QStringList& written() const { return m_written; }
    const QStringList& failures() const { return m_failures; }

private:
    void watch(const std::function<bool()>& poll);
    void stopWatching();
    bool answerMessageBox();

    QDir m_outDir;
    QStringList m_written;
    QStringList m_failures;
    QTimer* m_timer = nullptr;
};

// Handles events until `done` holds or the time is up; false on time-out.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

} // namespace rt::screens
