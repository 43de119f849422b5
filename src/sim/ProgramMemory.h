#pragma once
// Program-code values and security levels as the controller keeps them, with
// an optional state file that is loaded at start and rewritten on each change.
#include <map>
#include <string>

namespace rt::sim {

class ProgramMemory {
public:
    static constexpr const char* kDefaultValue = "0";
    static constexpr int kDefaultLevel = 1;

    // Empty path: memory only.
    explicit ProgramMemory(std::string stateFile = {});

    // Loads the state file when it exists; false with a reason when it is unreadable.
    bool load(std::string& error);

    std::string value(const std::string& key) const;
    int level(const std::string& key) const;
    bool setValue(const std::string& key, const std::string& value);
    bool setLevel(const std::string& key, int level);

    // "SY 111" style key of a directory mnemonic and a code number.
    static std::string keyOf(const std::string& mnemonic, unsigned number);

private:
    bool save() const;
    bool parseLine(const std::string& line);

    std::string m_stateFile;
    std::map<std::string, std::string> m_values;
    std::map<std::string, int> m_levels;
};

} // namespace rt::sim
