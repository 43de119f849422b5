/*
 * Keeps the controller's condition flags as six four-bit groups and encodes them as the EQ answer
 * text. Scheduled changes from the command line are applied when their time or EQ count comes.
 * Each table name maps to a character position and a bit mask, which set and isSet look up.
 * answerEq counts the query, applies the due changes and then encodes the bits. m_applied runs
 * parallel to m_changes, so each change takes effect at most once.
 */
#include "sim/StatusFlags.h"

#include <array>
#include <strings.h>

namespace rt::sim {

namespace {

// Each entry gives a flag name, the answer character (0 to 5) that holds it and its bit among that
// character's low four bits.
const std::array<FlagPlace, 24> kFlags = {{
    {"AU", 0, 1}, {"FL", 0, 2}, {"RL", 0, 4}, {"PW", 0, 8},
    {"KY", 1, 1}, {"BD", 1, 2}, {"TD", 1, 4}, {"TP", 1, 8},
    {"AL", 2, 1}, {"CD", 2, 2}, {"PD", 2, 4}, {"PP", 2, 8},
    {"PF", 3, 1}, {"TO", 3, 2}, {"DP", 3, 4}, {"PC", 3, 8},
    {"I3", 4, 1}, {"I2", 4, 2}, {"I1", 4, 4}, {"CE", 4, 8},
    {"I7", 5, 1}, {"I6", 5, 2}, {"I5", 5, 4}, {"I4", 5, 8},
}};

} // namespace

StatusFlags::StatusFlags(std::vector<FlagChange> changes)
    : m_changes(std::move(changes)), m_applied(m_changes.size(), false),
      m_start(std::chrono::steady_clock::now())
{
    // Changes with neither a time nor a count take effect here, before the first answer.
    applyDueChanges();
}

int StatusFlags::indexOf(const std::string& name)
{
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        // Only names of exactly two letters can match, so "au" finds the same entry as "AU".
        if (name.size() == 2 && strncasecmp(name.c_str(), kFlags[i].name, 2) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool StatusFlags::set(const std::string& name, bool value)
{
    const int index = indexOf(name);
    // An unknown name changes nothing and reports false.
    if (index < 0)
        return false;
    const FlagPlace& place = kFlags[static_cast<std::size_t>(index)];
    if (value)
        m_bits[place.position] |= place.mask;
    else
        m_bits[place.position] &= ~place.mask;
    return true;
}

bool StatusFlags::isSet(const std::string& name) const
{
    const int index = indexOf(name);
    if (index < 0)
        return false;
    const FlagPlace& place = kFlags[static_cast<std::size_t>(index)];
    return (m_bits[place.position] & place.mask) != 0;
}

void StatusFlags::applyDueChanges()
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - m_start)
                             .count();
    for (std::size_t i = 0; i < m_changes.size(); ++i) {
        const FlagChange& change = m_changes[i];
        const bool byTime = change.atMs >= 0 && elapsed >= change.atMs;
        // answerEq increments m_eqCount before calling this, so a change with atEq 1 already shows
        // in the first EQ answer.
        const bool byCount = change.atEq >= 0 && m_eqCount >= change.atEq;
        const bool immediate = change.atMs < 0 && change.atEq < 0;
        // An applied change is never reapplied, so a later set() on the same flag sticks.
        if (!m_applied[i] && (byTime || byCount || immediate)) {
            set(change.name, change.value);
            m_applied[i] = true;
        }
    }
}

std::string StatusFlags::answerEq()
{
    ++m_eqCount;
    applyDueChanges();
    std::string text;
    for (int bits : m_bits)
        text += static_cast<char>(0x30 | bits);
    return text;
}

} // namespace rt::sim
