#include "terminal/CMacro.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "terminal/LineText.h"

namespace rt {

namespace {

constexpr std::array<const char*, 10> kErrorTexts = {
    "No error",
    "Out of memory",
    "Command argument out of range",
    "Cannot perform operation while macro running",
    "Cannot perform operation while recording",
    "File not found",
    "Unable to create file",
    "Label not defined",
    "End of file",
    "LAST ERROR",
};

constexpr const char* kDefaultExtension = ".MAC";
// "GOTO" and one separator before the label, "SHELL" and one before the command.
constexpr std::size_t kGotoLabelStart = 5;
constexpr std::size_t kShellCommandStart = 6;
constexpr const char* kReservedWords[] = {"IF", "LET", "ENDIF"};

bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A dot in a folder name is no extension.
bool hasExtension(const std::string& name)
{
    return std::filesystem::path(name).filename().string().find('.') != std::string::npos;
}

std::string textFrom(const std::string& line, std::size_t start)
{
    return start < line.size() ? line.substr(start) : std::string();
}

} // namespace

std::string CMacro::ErrorTextOf(int code)
{
    if (code < 0 || static_cast<std::size_t>(code) >= kErrorTexts.size())
        return kErrorTexts.back();
    return kErrorTexts[static_cast<std::size_t>(code)];
}

std::unique_ptr<CMacro> CMacro::Load(const std::string& name, std::unique_ptr<CMacro> parent)
{
    auto macro = std::make_unique<CMacro>(std::move(parent));
    std::string path = name;
    if (!isRegularFile(path) && !hasExtension(name))
        path = name + kDefaultExtension;
    if (!isRegularFile(path) || !macro->readFile(path)) {
        macro->m_nError = kFileNotFound;
        return macro;
    }
    macro->m_nState = kLoaded;
    macro->startRunning();
    return macro;
}

bool CMacro::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Text mode: a line ends with LF or CR LF, and the last line needs no end.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(std::move(line));
    }
    return true;
}

void CMacro::startRunning()
{
    switch (m_nState) {
    case kNotLoaded: m_nError = kFileNotFound; break;
    case kLoaded:
    case kRunning:
        m_nState = kRunning;
        m_nError = kNoError;
        break;
    case kRecording: m_nError = kWhileRecording; break;
    default: m_nError = kEndOfFile; break;
    }
}

std::string CMacro::NextLine(MacroServices& services)
{
    // Where a line keyword goes depends only on where it stands, so consuming more
    // of them than the file has lines means a GOTO cycle that never reaches a line
    // to run: it would hold the interface forever, out of Cancel's reach.
    std::size_t consumed = 0;
    while (static_cast<std::size_t>(m_nNextIndex) < m_lines.size()) {
        const std::string line = m_lines[static_cast<std::size_t>(m_nNextIndex)];
        ++m_nNextIndex;
        const int handled = LineKeyword(line, services);
        if (handled < 0)
            return {};
        if (handled == 0)
            return line;
        if (++consumed > m_lines.size()) {
            m_nError = kArgumentOutOfRange;
            m_nState = kEnded;
            return {};
        }
    }
    m_nError = kEndOfFile;
    m_nState = kEnded;
    return {};
}

int CMacro::LineKeyword(const std::string& line, MacroServices& services)
{
    if (StartsWithNoCase(line, "GOTO"))
        return gotoLabel(line);
    if (StartsWithNoCase(line, "LOG")) {
        if (services.log.IsOpen()) {
            services.log.Close();
            return 1;
        }
        return services.log.Open(textFrom(line, 3));
    }
    if (StartsWithNoCase(line, "SHELL")) {
        services.log.Write(line + "\r\n");
        services.shell.runCommand(textFrom(line, kShellCommandStart));
        return 1;
    }
    for (const char* word : kReservedWords) {
        if (StartsWithNoCase(line, word))
            return 1;
    }
    return 0;
}

int CMacro::gotoLabel(const std::string& line)
{
    const std::string label = textFrom(line, kGotoLabelStart) + ":";
    const auto begin = static_cast<std::size_t>(m_nNextIndex);
    int found = findLabel(label, begin, m_lines.size());
    if (found < 0)
        found = findLabel(label, 0, begin);
    if (found < 0) {
        m_nError = kLabelNotDefined;
        m_nState = kEnded;
        return -1;
    }
    m_nNextIndex = found + 1;
    return 1;
}

// Lines from..to-1; a label counts only when a line follows it.
int CMacro::findLabel(const std::string& label, std::size_t from, std::size_t to) const
{
    for (std::size_t i = from; i < to && i + 1 < m_lines.size(); ++i) {
        if (m_lines[i] == label)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace rt
