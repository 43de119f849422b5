#pragma once
// The progress window of every long operation on the desktop. The state and the
// caption's percentage come from ProgressModel; the window only shows them.
#include <QPointer>

#include "platform/Progress.h"
#include "platform/ProgressModel.h"

class QWidget;

namespace rt::ui {

class ProgressWindow;

class QtProgress : public Progress {
public:
    QtProgress();
    ~QtProgress() override;
    QtProgress(const QtProgress&) = delete;
    QtProgress& operator=(const QtProgress&) = delete;

    // The frame that owns the next window; none means the active window.
    void setOwner(QWidget* owner) { m_owner = owner; }

    void create(const std::string& caption, bool smooth) override;
    void setText(const std::string& text) override;
    void setRange(int low, int high, int step = 1) override;
    void setPosition(int position) override;
    void step() override;
    bool checkCancelled(bool escCancels = true, bool modal = true) override;
    // Waits, handling events, until the user closes the window with "&Close";
    // the window then goes out of sight.
    void showCloseState() override;
    void close() override;

    ProgressWindow* window() const;
    const ProgressModel& model() const { return m_model; }

private:
    void showPosition(bool captionChanged);

    QPointer<QWidget> m_owner;
    ProgressModel m_model;
    // The owner frame deletes the window with itself when it goes first.
    QPointer<ProgressWindow> m_window;
};

} // namespace rt::ui
