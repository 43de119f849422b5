#pragma once
// The document's message boxes as a terminal uses them: the wait cursor of an
// exchange also tells the application that an exchange runs (so that nothing
// else starts one meanwhile), and a box shown during it takes the user's answer.
#include "platform/Prompt.h"

namespace rt::ui {

class TerminalUi;

class TerminalUiPrompt : public Prompt {
public:
    using Prompt::message;

    TerminalUiPrompt(Prompt& inner, TerminalUi& ui) : m_inner(inner), m_ui(ui) {}

    Answer message(const std::string& text, const std::string& caption, unsigned style) override;
    std::optional<std::string> askAccessCode() override;
    void beginWaitCursor() override;
    void endWaitCursor() override;

private:
    Prompt& m_inner;
    TerminalUi& m_ui;
};

} // namespace rt::ui
