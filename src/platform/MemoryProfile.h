#pragma once
// A profile held in memory: the console front end fills it from its flags, and
// tests use it as their settings store.
#include <map>
#include <string>
#include <utility>

#include "platform/Profile.h"

namespace rt {

class MemoryProfile : public Profile {
public:
    int getInt(const std::string& section, const std::string& name, int fallback) const override;
    std::string getString(const std::string& section, const std::string& name,
                          const std::string& fallback) const override;
    bool hasValue(const std::string& section, const std::string& name) const override;
    void setInt(const std::string& section, const std::string& name, int value) override;
    void setString(const std::string& section, const std::string& name, const std::string& value) override;

    const std::map<std::pair<std::string, std::string>, std::string>& values() const { return m_values; }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

} // namespace rt
