/*
 * An abstract settings store that front ends and tests implement. Reads take a fallback for absent
 * values; hasValue tells an absent value from a stored one equal to that fallback.
 */
#pragma once
// Per-user application settings by section and value name.
#include <string>

namespace rt {

class Profile {
public:
    virtual ~Profile() = default;
    virtual int getInt(const std::string& section, const std::string& name, int fallback) const = 0;
    virtual std::string getString(const std::string& section, const std::string& name,
                                  const std::string& fallback) const = 0;
    virtual bool hasValue(const std::string& section, const std::string& name) const = 0;
    virtual void setInt(const std::string& section, const std::string& name, int value) = 0;
    virtual void setString(const std::string& section, const std::string& name, const std::string& value) = 0;
};

} // namespace rt
