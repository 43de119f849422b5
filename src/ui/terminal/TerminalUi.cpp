/*
 * Keeps one TerminalUi per application as its direct child, one terminal frame per configuration
 * frame, and a nesting count of terminal exchanges. While the count is above zero, a
 * ModalInputGate on a widget that never takes input drops the user's input. The prompt wrapper
 * lifts and restores the gate around message boxes. runWhenFree defers a call to the event loop
 * and, if an exchange is busy then, posts it again once the application's exchange guard reports
 * free, so deferred steps run only between exchanges.
 */
#include "ui/terminal/TerminalUi.h"

#include <QTimer>
#include <QWidget>

#include "ui/config/CConfigFrame.h"
#include "ui/terminal/CEmulatorFrame.h"
#include "ui/platform/ModalInputGate.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"

namespace rt::ui {

// Looked up as a direct child, so later calls return the instance the first call parented to the
// application.
TerminalUi& TerminalUi::of(RigTenderApp& app)
{
    if (auto* existing = app.findChild<TerminalUi*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new TerminalUi(app);
}

// m_busyWindow is declared before m_shared, so it is built by the time m_shared receives it.
TerminalUi::TerminalUi(RigTenderApp& app)
    : QObject(&app), m_app(app), m_shared(m_busyWindow, app.platform().clock), m_noInput(std::make_unique<QWidget>())
{
}

TerminalUi::~TerminalUi() = default;

CEmulatorFrame* TerminalUi::frameFor(const CConfigFrame& configFrame) const
{
    const auto found = m_frames.find(&configFrame);
    // A frame deleted elsewhere leaves a null QPointer, so the lookup gives null.
    return found == m_frames.end() ? nullptr : found->second.data();
}

CEmulatorFrame* TerminalUi::open(CConfigFrame& configFrame)
{
    if (CEmulatorFrame* frame = frameFor(configFrame)) {
        frame->showNormal();
        frame->raise();
        frame->activateWindow();
        return frame;
    }
    auto* frame = new CEmulatorFrame(*this, configFrame);
    m_frames[&configFrame] = frame;
    // The terminal lets go of the document before the document goes.
    connect(&configFrame, &CConfigFrame::documentClosing, frame, [this, frame, key = &configFrame] {
        m_frames.erase(key);
        frame->documentClosing();
    });
    m_app.addFrame(frame);
    frame->initialUpdate();
    return frame;
}

void TerminalUi::beginExchange()
{
    // Every begin is reported to the application's guard; only the outermost one raises the gate.
    m_app.exchanges().begin();
    if (m_exchanges++ == 0)
        m_gate = std::make_unique<ModalInputGate>(m_noInput.get());
}

void TerminalUi::endExchange()
{
    // An unmatched end is ignored and is not passed on to the application's guard.
    if (m_exchanges == 0)
        return;
    if (--m_exchanges == 0)
        m_gate.reset();
    m_app.exchanges().end();
}

void TerminalUi::suspendGate() { m_gate.reset(); }

void TerminalUi::resumeGate()
{
    // Restores the gate only while an exchange still runs and suspendGate removed it.
    if (m_exchanges > 0 && !m_gate)
        m_gate = std::make_unique<ModalInputGate>(m_noInput.get());
}

void TerminalUi::runWhenFree(std::function<void()> call, int delayMs)
{
    if (!call)
        return;
    // Example: a call posted during a controller exchange fires from this timer, finds the guard
    // busy and goes to whenFree. When that fires, the call passes through a fresh zero-delay timer
    // and checks busy again, so it runs only when the guard is free at that moment.
    QTimer::singleShot(delayMs, this, [this, call = std::move(call)]() mutable {
        ExchangeGuard& exchanges = m_app.exchanges();
        if (!exchanges.busy()) {
            call();
            return;
        }
        // Once the link is free the call goes back to the event loop, so that it
        // never runs inside the exchange that is ending.
        QPointer<TerminalUi> self(this);
        exchanges.whenFree([self, call = std::move(call)]() mutable {
            if (self)
                self->runWhenFree(std::move(call));
        });
    });
}

} // namespace rt::ui
