#pragma once
// The command line of rigtender-cli after the command name: positional words and
// "--name value" or "--flag" options.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt::cli {

class CliArguments {
public:
    // `valueOptions` lists the options that take a value; all others are flags.
    // Returns false (with error()) on an unknown option or a missing value.
    bool parse(const std::vector<std::string>& words, const std::set<std::string>& valueOptions,
               const std::set<std::string>& flagOptions);

    const std::vector<std::string>& positional() const { return m_positional; }
    bool has(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;
    // The option's value as an integer in [low, high]; nothing when absent.
    // Sets error() and returns false when present but not such a number.
    bool intValue(const std::string& name, long low, long high, std::optional<long>& out);
    const std::string& error() const { return m_error; }

private:
    std::vector<std::string> m_positional;
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_flags;
    std::string m_error;
};

} // namespace rt::cli
