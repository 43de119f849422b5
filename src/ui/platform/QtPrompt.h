#pragma once
// Message boxes, the access-code dialog and the wait cursor on the desktop.
#include <QMessageBox>
#include <QPointer>

#include "platform/Prompt.h"

class QWidget;

namespace rt::ui {

class QtPrompt : public Prompt {
public:
    using Prompt::message;

    // Boxes are owned by the active frame; none set means the active window.
    void setOwner(QWidget* owner) { m_owner = owner; }

    Answer message(const std::string& text, const std::string& caption, unsigned style) override;
    std::optional<std::string> askAccessCode() override;
    void beginWaitCursor() override;
    void endWaitCursor() override;

    int waitDepth() const { return m_waitDepth; }

    // The box's buttons for the button part of a style, first button first (it is the default).
    static QList<QMessageBox::StandardButton> buttonsFor(unsigned style);
    static QMessageBox::Icon iconFor(unsigned style);
    static Answer answerFor(QMessageBox::StandardButton button);
    static QString captionFor(const std::string& caption);

private:
    QWidget* owner() const;

    QPointer<QWidget> m_owner;
    int m_waitDepth = 0;
};

} // namespace rt::ui
