/*
 * Writes the terminal log to a binary file that is flushed after each write. Open truncates any
 * file it names and stamps it with the local time from the clock, and Write does nothing unless a
 * file is open.
 */
#include "terminal/TerminalLog.h"

#include <ctime>

#include "terminal/LineText.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr std::size_t kTimeTextSize = 128;

} // namespace

std::string TerminalLog::TimeText(std::time_t time)
{
    std::tm local{};
    // A time that cannot be converted gives an empty text.
    if (::localtime_r(&time, &local) == nullptr)
        return {};
    char text[kTimeTextSize];
    // strftime returns 0 when the text does not fit, which also yields an empty string.
    const std::size_t length = std::strftime(text, sizeof text, "%A, %B %d, %Y %H:%M:%S", &local);
    return std::string(text, length);
}

int TerminalLog::Open(const std::string& name)
{
    const std::string path = TrimLeadingBlanks(name);
    if (path.empty())
        return -1;
    // "wb" replaces an existing file rather than appending to it.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return -1;
    // Resetting closes any log that was already open.
    m_file.reset(file);
    Write(format("Log started %s\r\n", TimeText(m_clock.now()).c_str()));
    return 1;
}

void TerminalLog::Close() { m_file.reset(); }

void TerminalLog::Write(std::string_view bytes)
{
    if (!m_file)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), m_file.get());
    // The user may look at the log while the terminal runs.
    std::fflush(m_file.get());
}

} // namespace rt
