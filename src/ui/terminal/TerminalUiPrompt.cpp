/*
 * Wraps another Prompt: message and access-code boxes lift the terminal's input gate while shown,
 * and the wait cursor also marks a terminal exchange, begun after the cursor and ended before it.
 */
#include "ui/terminal/TerminalUiPrompt.h"

#include "ui/terminal/TerminalUi.h"

namespace rt::ui {

Answer TerminalUiPrompt::message(const std::string& text, const std::string& caption, unsigned style)
{
    m_ui.suspendGate();
    const Answer answer = m_inner.message(text, caption, style);
    m_ui.resumeGate();
    return answer;
}

std::optional<std::string> TerminalUiPrompt::askAccessCode()
{
    m_ui.suspendGate();
    std::optional<std::string> code = m_inner.askAccessCode();
    m_ui.resumeGate();
    return code;
}

void TerminalUiPrompt::beginWaitCursor()
{
    m_inner.beginWaitCursor();
    m_ui.beginExchange();
}

void TerminalUiPrompt::endWaitCursor()
{
    m_ui.endExchange();
    m_inner.endWaitCursor();
}

} // namespace rt::ui
