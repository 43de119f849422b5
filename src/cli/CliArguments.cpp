/*
 * Splits the words after a command name into positional words, value options and flags in one
 * left-to-right pass. has, value and intValue then read the stored maps, and intValue reports
 * through the same m_error that parse sets. parse must run before any query.
 */
#include "cli/CliArguments.h"

#include <cerrno>
#include <cstdlib>

namespace rt::cli {

bool CliArguments::parse(const std::vector<std::string>& words, const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flagOptions)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A word is an option only when it starts with "--" and has at least one more character,
        // so "--" alone and "-o" stay positional.
        if (word.size() < 3 || word.rfind("--", 0) != 0) {
            m_positional.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        std::optional<std::string> inlineValue;
        // The split is at the first '=', so "--kind=a=b" gives the value "a=b".
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (valueOptions.count(name)) {
            if (inlineValue) {
                m_values[name] = *inlineValue;
            } else if (i + 1 < words.size()) {
                // Without an inline value, the next word is taken even if it starts with "--". A
                // repeated value option keeps its last value.
                m_values[name] = words[++i];
            } else {
                m_error = "option --" + name + " needs a value";
                return false;
            }
        } else if (flagOptions.count(name) && !inlineValue) {
            m_flags.insert(name);
        } else {
            m_error = "unknown option --" + name;
            return false;
        }
    }
    return true;
}

bool CliArguments::has(const std::string& name) const
{
    return m_flags.count(name) || m_values.count(name);
}

std::optional<std::string> CliArguments::value(const std::string& name) const
{
    const auto it = m_values.find(name);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

bool CliArguments::intValue(const std::string& name, long low, long high, std::optional<long>& out)
{
    out.reset();
    const auto text = value(name);
    if (!text)
        return true;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text->c_str(), &end, 10);
    // strtol skips leading spaces and takes a sign. Empty text, trailing characters, ERANGE or a
    // value outside the bounds all fail: "12x" stops at 'x', and "-1" with low 0 is refused.
    if (text->empty() || *end != '\0' || errno != 0 || number < low || number > high) {
        m_error = "--" + name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    out = number;
    return true;
}

} // namespace rt::cli
