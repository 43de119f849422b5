#pragma once
// The lines a terminal user entered, newest last, for recall with the up and
// down keys. Stepping back past the newest line keeps what was being typed, and
// stepping forward past the newest brings it back.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace rt::ui {

class TerminalUiHistory {
public:
    static constexpr std::size_t kMaxLines = 200;

    // Notes an entered line; a repeat of the newest line is kept once. Ends browsing.
    void add(const std::string& line);
    // The line before the one shown (the newest when not browsing); `typed` is
    // the entry's text, kept when browsing starts. Nothing when there is no earlier line.
    std::optional<std::string> earlier(const std::string& typed);
    // The line after the one shown, or the kept text past the newest; nothing
    // when not browsing.
    std::optional<std::string> later();

    std::size_t size() const { return m_lines.size(); }

private:
    bool browsing() const { return m_position < m_lines.size(); }

    std::deque<std::string> m_lines;
    std::size_t m_position = 0;
    std::string m_typed;
};

} // namespace rt::ui
