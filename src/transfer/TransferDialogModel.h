#pragma once
// The state of a transfer job's small modeless dialog: two text lines, a 0..100 bar,
// a caption "45% Receiving CONFIG/EQUATION.CFG" and a Cancel button. The job changes it
// only through posted calls, so it lives on the interface thread; a view draws it and
// hears of every change through the listener.
#include <functional>
#include <memory>
#include <string>

#include "transfer/ManualResetEvent.h"

namespace rt {

// What a change touched, so that a view redraws only that part.
enum class DialogChange { Opened, Closed, TitleBase, Line1, Line2, Progress };

class TransferDialogModel {
public:
    explicit TransferDialogModel(std::shared_ptr<ManualResetEvent> cancelEvent);

    // The dialog comes up playing the job's animation and goes away when the job ends.
    void open(int animation);
    void close();

    void setTitleBase(const std::string& titleBase);
    void setLine1(const std::string& text);
    void setLine2(const std::string& text);
    // Moves the bar to p (range 0..100) and rewrites the caption when its text changes.
    void setProgress(int p);

    // The Cancel button.
    void cancel();

    bool isOpen() const { return m_open; }
    bool isAnimating() const { return m_open; }
    int animation() const { return m_animation; }
    const std::string& titleBase() const { return m_titleBase; }
    const std::string& line1() const { return m_line1; }
    const std::string& line2() const { return m_line2; }
    int position() const { return m_position; }
    const std::string& caption() const { return m_caption; }
    int captionWrites() const { return m_captionWrites; }

    void setListener(std::function<void(DialogChange)> listener) { m_listener = std::move(listener); }

private:
    void changed(DialogChange change);

    std::shared_ptr<ManualResetEvent> m_cancelEvent;
    std::function<void(DialogChange)> m_listener;
    bool m_open = false;
    int m_animation = 0;
    std::string m_titleBase;
    std::string m_line1;
    std::string m_line2;
    int m_position = 0;
    std::string m_caption;
    int m_captionWrites = 0;
};

} // namespace rt
