/*
 * Keeps the caption in step with the position. setPosition rebuilds the caption only when the
 * whole percentage changes, so a window redraws at most once per percent.
 */
#include "platform/ProgressModel.h"

#include "util/Format.h"

namespace rt {

void ProgressModel::reset(const std::string& title)
{
    *this = ProgressModel{};
    m_title = title;
    m_caption = title;
}

bool ProgressModel::setRange(int low, int high, int step)
{
    m_low = low;
    m_high = high;
    m_step = step;
    return barVisible();
}

bool ProgressModel::setPosition(int position)
{
    m_position = position;
    const long long span = static_cast<long long>(m_high) - m_low;
    // For range 0 to 200, position 50 gives 25; an empty or inverted range always shows 0.
    const int percent = m_low < m_high ? static_cast<int>(static_cast<long long>(position) * 100 / span) : 0;
    if (percent == m_lastPercent)
        return false;
    m_lastPercent = percent;
    m_caption = format("%s [%d%%]", m_title.c_str(), percent);
    return true;
}

} // namespace rt
