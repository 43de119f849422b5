/*
 * Holds every value as text in one map keyed by the section and name pair. Integers are written
 * with to_string and read back with strtol. A missing key gives the fallback, and setting a key
 * again overwrites it.
 */
#include "platform/MemoryProfile.h"

#include <cstdlib>

namespace rt {

int MemoryProfile::getInt(const std::string& section, const std::string& name, int fallback) const
{
    const auto it = m_values.find({section, name});
    if (it == m_values.end())
        return fallback;
    // Text with no leading digits parses as 0, not as the fallback: "abc" gives 0, and "12x" gives
    // 12.
    return static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

std::string MemoryProfile::getString(const std::string& section, const std::string& name,
                                     const std::string& fallback) const
{
    const auto it = m_values.find({section, name});
    return it == m_values.end() ? fallback : it->second;
}

bool MemoryProfile::hasValue(const std::string& section, const std::string& name) const
{
    return m_values.count({section, name}) != 0;
}

void MemoryProfile::setInt(const std::string& section, const std::string& name, int value)
{
    m_values[{section, name}] = std::to_string(value);
}

void MemoryProfile::setString(const std::string& section, const std::string& name, const std::string& value)
{
    m_values[{section, name}] = value;
}

} // namespace rt
