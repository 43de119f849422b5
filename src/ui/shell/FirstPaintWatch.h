#pragma once
// Work that the first picture does not need waits until a main window has been
// painted: the start of the program is timed to that picture, and a question to
// the controller shows its progress in a status bar already on the screen.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace rt::ui {

class FirstPaintWatch : public QObject {
public:
    // Runs `work` from the event loop after the next paint of `window`, or of any
    // main window when none is named, if `context` still lives then.
    static void then(QObject* context, std::function<void()> work, const QWidget* window = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintWatch(QObject* context, std::function<void()> work, const QWidget* window);

    QPointer<QObject> m_context;
    QPointer<const QWidget> m_window;
    std::function<void()> m_work;
};

} // namespace rt::ui
