#pragma once
// What a terminal window shows of its engine. The window forwards keystrokes and
// menu ids to the engine and implements these to draw what the engine tells it;
// every call has a do-nothing default so a window overrides only what it shows.
#include <cstddef>
#include <string>
#include <vector>

namespace rt {

class TerminalObserver {
public:
    virtual ~TerminalObserver() = default;

    // The entry box's text and caret position. The engine ignores the change
    // notices that its own update causes.
    virtual void entryTextSet(const std::string& /*text*/, std::size_t /*caret*/) {}
    virtual void focusEntry() {}
    // A line was appended to the transcript, and then `removedFromFront`
    // characters were cut from the beginning of the whole; scroll the end into
    // view and put the caret there.
    virtual void transcriptAppended(const std::string& /*line*/, std::size_t /*removedFromFront*/) {}
    virtual void transcriptCleared() {}
    virtual void helpContextChanged(int /*context*/) {}
    // The frame's message pane.
    virtual void messagePaneChanged(const std::string& /*text*/) {}
    virtual void frameTitleChanged(const std::string& /*title*/) {}
    // The arm list's entries; the list stays disabled.
    virtual void armListFilled(const std::vector<std::string>& /*entries*/) {}
    // Close the terminal window (EXIT); arrives as a posted call.
    virtual void closeRequested() {}
    // The system's default beep.
    virtual void beep() {}
};

} // namespace rt
