#pragma once
// What the terminal windows of the application share: the macro depth, the busy
// window and the terminal log, one terminal frame per configuration document, and
// the rule that only one exchange talks to a controller at a time. A terminal
// exchange shuts out the user's input to every window until it ends; the
// terminal's own posted steps wait while another exchange is in progress.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/Poster.h"
#include "terminal/TerminalSharedState.h"
#include "ui/platform/QtProgress.h"

namespace rt::ui {

class CConfigFrame;
class CEmulatorFrame;
class ModalInputGate;
class RigTenderApp;

class TerminalUi : public QObject, public Poster {
    Q_OBJECT
public:
    // The application's one instance, made on first use and owned by the application.
    static TerminalUi& of(RigTenderApp& app);
    ~TerminalUi() override;

    // The document's terminal frame, made and shown the first time, activated later.
    CEmulatorFrame* open(CConfigFrame& configFrame);
    // The open terminal frame of that configuration frame, or none.
    CEmulatorFrame* frameFor(const CConfigFrame& configFrame) const;

    TerminalSharedState& shared() { return m_shared; }
    QtProgress& busyWindow() { return m_busyWindow; }
    RigTenderApp& app() { return m_app; }

    // A terminal exchange runs (begin/end nest).
    void beginExchange();
    void endExchange();
    bool exchanging() const { return m_exchanges > 0; }
    // Lifts the input gate of a running exchange while the user answers a box.
    void suspendGate();
    void resumeGate();
    // Runs `call` from the event loop once no exchange is in progress.
    void runWhenFree(std::function<void()> call, int delayMs = 0);
    // The terminal engines post their macro lines and wait steps here.
    void post(std::function<void()> call) override { runWhenFree(std::move(call)); }

private:
    explicit TerminalUi(RigTenderApp& app);

    RigTenderApp& m_app;
    QtProgress m_busyWindow;
    TerminalSharedState m_shared;
    // A window that never takes input: while the gate names it, every input is dropped.
    std::unique_ptr<QWidget> m_noInput;
    std::unique_ptr<ModalInputGate> m_gate;
    int m_exchanges = 0;
    std::map<const CConfigFrame*, QPointer<CEmulatorFrame>> m_frames;
};

} // namespace rt::ui
