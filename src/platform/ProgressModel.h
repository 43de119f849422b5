#pragma once
// The state of a progress window: range, step, position, the percentage shown in
// the caption, and the cancelled flag. Every Progress implementation keeps one and
// redraws only what it reports as changed.
#include <string>

namespace rt {

class ProgressModel {
public:
    void reset(const std::string& title);
    // Returns whether the bar is shown (low differs from high).
    bool setRange(int low, int high, int step);
    // Returns true when the caption's percentage changed; caption() then holds the
    // new caption.
    bool setPosition(int position);
    bool step() { return setPosition(m_position + m_step); }
    void cancel() { m_cancelled = true; }

    bool cancelled() const { return m_cancelled; }
    bool barVisible() const { return m_low != m_high; }
    int position() const { return m_position; }
    int low() const { return m_low; }
    int high() const { return m_high; }
    int stepSize() const { return m_step; }
    int percent() const { return m_lastPercent; }
    const std::string& title() const { return m_title; }
    const std::string& caption() const { return m_caption; }

private:
    std::string m_title;
    std::string m_caption;
    bool m_cancelled = false;
    int m_position = 0;
    int m_lastPercent = 0;
    int m_step = 1;
    int m_high = 100;
    int m_low = 0;
};

} // namespace rt
