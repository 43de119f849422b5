#pragma once
// What every terminal window of the process shares: the indentation depth of
// nested macros, the busy window shown while a macro or a wait runs, and the
// terminal log. The application owns one; each terminal engine refers to it.
#include <string>

#include "platform/Clock.h"
#include "platform/Progress.h"
#include "terminal/TerminalLog.h"

namespace rt {

class TerminalSharedState {
public:
    TerminalSharedState(Progress& busyWindow, Clock& clock) : m_busyWindow(busyWindow), m_log(clock) {}

    int macroDepth() const { return m_nMacroDepth; }
    void raiseDepth() { ++m_nMacroDepth; }
    // Never below 0.
    void lowerDepth()
    {
        if (m_nMacroDepth > 0)
            --m_nMacroDepth;
    }

    TerminalLog& log() { return m_log; }

    bool hasBusyWindow() const { return m_bBusy; }
    // Creates the busy window unless one exists.
    void openBusyWindow(const std::string& caption, bool smooth)
    {
        if (m_bBusy)
            return;
        m_busyWindow.create(caption, smooth);
        m_bBusy = true;
    }
    Progress& busyWindow() { return m_busyWindow; }
    void closeBusyWindow()
    {
        if (!m_bBusy)
            return;
        m_busyWindow.close();
        m_bBusy = false;
    }

private:
    Progress& m_busyWindow;
    TerminalLog m_log;
    int m_nMacroDepth = 0;
    bool m_bBusy = false;
};

} // namespace rt
