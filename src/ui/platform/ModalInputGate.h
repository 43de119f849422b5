#pragma once
// While an operation asks its progress window for a cancel, the user's input to any
// other window is dropped, so that no other command starts in the middle of it.
// Everything else (painting, timers, posted calls) goes on as usual.
#include <QObject>
#include <QPointer>

class QWidget;

namespace rt::ui {

class ModalInputGate : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application for its lifetime; a null window lets all through.
    explicit ModalInputGate(QWidget* window);
    ~ModalInputGate() override;

    static bool isUserInput(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace rt::ui
