#pragma once
// The progress window that every long operation drives step by step, asking it
// between steps whether the user cancelled.
#include <string>

namespace rt {

class Progress {
public:
    virtual ~Progress() = default;

    // Opens the window with its caption (the base of the "%s [%d%%]" caption).
    virtual void create(const std::string& caption, bool smooth) = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setRange(int low, int high, int step = 1) = 0;
    virtual void setPosition(int position) = 0;
    virtual void step() = 0;
    // Lets the interface handle pending events and reports whether the user has
    // cancelled. With escCancels the Esc key cancels too.
    virtual bool checkCancelled(bool escCancels = true, bool modal = true) = 0;
    // The end state: the Cancel button reads "&Close" and the window stays until
    // the user closes it.
    virtual void showCloseState() = 0;
    virtual void close() = 0;
};

} // namespace rt
