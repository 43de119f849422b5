#pragma once
// The terminal log: a copy of every transcript line, and of captured reports,
// written in binary so that line ends reach the file exactly as given.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace rt {

class TerminalLog {
public:
    explicit TerminalLog(Clock& clock) : m_clock(clock) {}

    // Creates (or replaces) the file named after leading blanks are removed and
    // writes "Log started ..." with the local time. 1 on success, -1 when the name
    // is empty or the file cannot be created.
    int Open(const std::string& name);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    // Writes the bytes unchanged; nothing when the log is closed.
    void Write(std::string_view bytes);

    // "Friday, December 12, 2025 16:00:00" for a time; empty when it cannot be formatted.
    static std::string TimeText(std::time_t time);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    Clock& m_clock;
    std::unique_ptr<std::FILE, FileCloser> m_file;
};

} // namespace rt
