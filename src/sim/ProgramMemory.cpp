/*
 * Keeps program-code values and security levels in two maps keyed like "SY 111", and answers
 * defaults for keys never set. load fills the maps once from the state file, line by line through
 * parseLine. Each setValue or setLevel then rewrites the whole file through save. With an empty
 * state path, both load and save succeed without touching the disk.
 */
#include "sim/ProgramMemory.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "sim/TextEscape.h"
#include "util/AtomicFile.h"
#include "util/Format.h"

namespace rt::sim {

ProgramMemory::ProgramMemory(std::string stateFile) : m_stateFile(std::move(stateFile)) {}

std::string ProgramMemory::keyOf(const std::string& mnemonic, unsigned number)
{
    // Numbers are zero-padded to three digits, so ("SY", 7) gives "SY 007", the six-character key
    // width that parseLine reads back.
    return rt::format("%s %03u", mnemonic.c_str(), number);
}

std::string ProgramMemory::value(const std::string& key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::string(kDefaultValue) : it->second;
}

int ProgramMemory::level(const std::string& key) const
{
    const auto it = m_levels.find(key);
    return it == m_levels.end() ? kDefaultLevel : it->second;
}

bool ProgramMemory::setValue(const std::string& key, const std::string& value)
{
    // The map is updated before saving, so a failed write still leaves the new value in memory;
    // the result reports only whether the write succeeded.
    m_values[key] = value;
    return save();
}

bool ProgramMemory::setLevel(const std::string& key, int level)
{
    m_levels[key] = level;
    return save();
}

// "value MN NNN text" or "level MN NNN digit"; the text runs to the end of the line.
bool ProgramMemory::parseLine(const std::string& line)
{
    const auto kind = line.substr(0, 6);
    // Fixed columns: the kind and its space in 0 to 5, the key in 6 to 11 with its inner space at
    // 8, a space at 12, then the rest. "level SY 111 5" gives key "SY 111" and level 5.
    if (line.size() < 12 || line[8] != ' ' || line[5] != ' ' || (line.size() > 12 && line[12] != ' '))
        return false;
    const std::string key = line.substr(6, 6);
    const std::string rest = line.size() > 13 ? line.substr(13) : std::string();
    if (kind == "value ") {
        std::string text;
        if (!unescapeText(rest, text))
            return false;
        m_values[key] = text;
        return true;
    }
    // Only a single digit is accepted, so levels read back always lie in 0 to 9.
    if (kind == "level " && rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') {
        m_levels[key] = rest[0] - '0';
        return true;
    }
    return false;
}

bool ProgramMemory::load(std::string& error)
{
    // A missing file is a fresh start, not an error.
    if (m_stateFile.empty() || !std::filesystem::exists(m_stateFile))
        return true;
    std::vector<std::uint8_t> bytes;
    if (!rt::readWholeFile(m_stateFile, bytes, &error))
        return false;
    const std::string text(bytes.begin(), bytes.end());
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines and '#' comments are skipped, which lets save write its header line.
        if (line.empty() || line[0] == '#')
            continue;
        if (!parseLine(line)) {
            // Stops at the first bad line; entries parsed before it stay in the maps.
            error = rt::format("%s:%d: bad line", m_stateFile.c_str(), lineNumber);
            return false;
        }
    }
    return true;
}

bool ProgramMemory::save() const
{
    if (m_stateFile.empty())
        return true;
    std::string text = "# rackpilot-sim state\n";
    // Values are written before levels, each in key order because both containers are std::map.
    for (const auto& [key, value] : m_values)
        text += "value " + key + " " + escapeText(value) + "\n";
    for (const auto& [key, level] : m_levels)
        text += rt::format("level %s %d\n", key.c_str(), level);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return rt::writeFileAtomically(m_stateFile, bytes);
}

} // namespace rt::sim
