/*
 * Obtains the access code for the command line by trying sources in a fixed order: the
 * --access-code value, the first line of the --access-code-file file, the environment variable,
 * and finally a prompt with echo off on an interactive terminal. withAccessCodeOptions adds both
 * option names to a set of value-taking options. On failure takeAccessCode returns no code and
 * leaves a message in error.
 */
#include "cli/AccessCode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <termios.h>
#include <unistd.h>

namespace rt::cli {

namespace {

constexpr const char* kNoCode
    = "give the access code with --access-code-file FILE, the environment variable RIGTENDER_ACCESS_CODE "
      "or --access-code CODE";

std::string withoutLineEnd(std::string line)
{
    // Strips every trailing CR and LF, so "abc\r\n" from a CRLF file becomes "abc".
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

std::optional<std::string> codeFromFile(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    std::string line;
    // An unreadable or empty file is an error, with no fallback to the environment or terminal.
    if (!file || !std::getline(file, line)) {
        error = "--access-code-file: cannot read " + path;
        return std::nullopt;
    }
    return withoutLineEnd(line);
}

// Echo is switched off while the code is typed, and back on whatever happens.
class NoEcho {
public:
    NoEcho()
    {
        // When stdin is not a terminal this fails, so echo is left untouched and the destructor
        // restores nothing.
        m_active = ::tcgetattr(STDIN_FILENO, &m_saved) == 0;
        if (!m_active)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~NoEcho()
    {
        if (m_active)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

std::optional<std::string> codeFromTerminal()
{
    std::fprintf(stderr, "Access code: ");
    std::fflush(stderr);
    std::string line;
    {
        NoEcho quiet;
        char chunk[256];
        // Reads in 256-byte pieces, joining them until a newline or end of input.
        while (std::fgets(chunk, sizeof chunk, stdin) != nullptr) {
            line += chunk;
            if (!line.empty() && line.back() == '\n')
                break;
        }
    }
    std::fprintf(stderr, "\n");
    // End of input with nothing typed gives no code, and takeAccessCode then reports kNoCode.
    if (line.empty())
        return std::nullopt;
    return withoutLineEnd(line);
}

} // namespace

std::set<std::string> withAccessCodeOptions(std::set<std::string> valueOptions)
{
    valueOptions.insert({"access-code", "access-code-file"});
    return valueOptions;
}

std::optional<std::string> takeAccessCode(const CliArguments& arguments, std::string& error)
{
    // Both options together are refused rather than one being preferred.
    if (arguments.has("access-code") && arguments.has("access-code-file")) {
        error = "give at most one of --access-code and --access-code-file";
        return std::nullopt;
    }
    if (const auto code = arguments.value("access-code"))
        return code;
    if (const auto path = arguments.value("access-code-file"))
        return codeFromFile(*path, error);
    if (const char* code = std::getenv(kAccessCodeVariable))
        return std::string(code);
    if (::isatty(STDIN_FILENO)) {
        if (auto code = codeFromTerminal())
            return code;
    }
    error = kNoCode;
    return std::nullopt;
}

} // namespace rt::cli
