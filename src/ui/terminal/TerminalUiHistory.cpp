/*
 * m_position runs from 0 to size(), and size() means not browsing. m_typed holds the text the user
 * had when browsing began. Only consecutive repeats are dropped, and a line past kMaxLines pushes
 * out the oldest.
 */
#include "ui/terminal/TerminalUiHistory.h"

namespace rt::ui {

void TerminalUiHistory::add(const std::string& line)
{
    if (line.empty())
        return;
    if (m_lines.empty() || m_lines.back() != line)
        m_lines.push_back(line);
    while (m_lines.size() > kMaxLines)
        m_lines.pop_front();
    m_position = m_lines.size();
    m_typed.clear();
}

std::optional<std::string> TerminalUiHistory::earlier(const std::string& typed)
{
    if (m_position == 0)
        return std::nullopt;
    if (!browsing())
        m_typed = typed;
    --m_position;
    return m_lines[m_position];
}

std::optional<std::string> TerminalUiHistory::later()
{
    if (!browsing())
        return std::nullopt;
    ++m_position;
    return browsing() ? m_lines[m_position] : m_typed;
}

} // namespace rt::ui
