#pragma once
// Message boxes, the access-code dialog and the wait cursor, as the core asks
// for them. The desktop shows real dialogs; the console and the tests answer
// from flags and scripts.
#include <optional>
#include <string>

namespace rt {

// Button sets and icons combine into one style value, as callers pass them on.
enum MsgStyle : unsigned {
    kMsgOk = 0x0,
    kMsgOkCancel = 0x1,
    kMsgAbortRetryIgnore = 0x2,
    kMsgYesNoCancel = 0x3,
    kMsgYesNo = 0x4,
    kMsgRetryCancel = 0x5,
    kMsgButtonsMask = 0xF,

    kMsgIconError = 0x10,
    kMsgIconQuestion = 0x20,
    kMsgIconWarning = 0x30,
    kMsgIconInformation = 0x40,
    kMsgIconMask = 0xF0,
};

enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Prompt {
public:
    virtual ~Prompt() = default;

    // Shows text in a modal box; an empty caption means the application's title.
    virtual Answer message(const std::string& text, const std::string& caption, unsigned style) = 0;
    Answer message(const std::string& text, unsigned style = kMsgOk) { return message(text, {}, style); }

    // The access-code dialog: the code typed, or nothing when cancelled. The code
    // is never stored or logged by any implementation.
    virtual std::optional<std::string> askAccessCode() = 0;

    virtual void beginWaitCursor() = 0;
    virtual void endWaitCursor() = 0;
};

// Shows the wait cursor for the lifetime of the scope.
class WaitCursor {
public:
    explicit WaitCursor(Prompt& prompt) : m_prompt(prompt) { m_prompt.beginWaitCursor(); }
    ~WaitCursor() { m_prompt.endWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Prompt& m_prompt;
};

} // namespace rt
