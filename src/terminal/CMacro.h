#pragma once
// One loaded macro file: its lines, the macro that started it, and where it
// stands. Line keywords (GOTO, LOG, SHELL and the reserved IF, LET, ENDIF) are
// handled here while the next line is fetched; everything else goes to the
// terminal one line at a time.
#include <memory>
#include <string>
#include <vector>

#include "platform/Shell.h"
#include "terminal/TerminalLog.h"

namespace rt {

// What the line keywords reach outside the macro.
struct MacroServices {
    TerminalLog& log;
    Shell& shell;
};

class CMacro {
public:
    enum State : int { kNotLoaded = 0, kLoaded = 1, kRunning = 2, kRecording = 3, kEnded = 4 };
    enum Error : int {
        kNoError = 0,
        kOutOfMemory = 1,
        kArgumentOutOfRange = 2,
        kWhileRunning = 3,
        kWhileRecording = 4,
        kFileNotFound = 5,
        kCannotCreateFile = 6,
        kLabelNotDefined = 7,
        kEndOfFile = 8,
        kLastError = 9,
    };

    explicit CMacro(std::unique_ptr<CMacro> parent) : m_pParent(std::move(parent)) {}

    // Reads the file (".MAC" is tried when the name has no extension and no file
    // of that name exists) and starts it running. A macro that could not be
    // loaded keeps state 0 and error 5.
    static std::unique_ptr<CMacro> Load(const std::string& name, std::unique_ptr<CMacro> parent);

    // The next line for the terminal, after the line keywords on the way; empty
    // when the macro has ended or a line keyword failed.
    std::string NextLine(MacroServices& services);
    // 1 consumed, 0 not a line keyword, -1 failed.
    int LineKeyword(const std::string& line, MacroServices& services);

    std::string ErrorText() const { return ErrorTextOf(m_nError); }
    static std::string ErrorTextOf(int code);

    int state() const { return m_nState; }
    int error() const { return m_nError; }
    int nextIndex() const { return m_nNextIndex; }
    const std::vector<std::string>& lines() const { return m_lines; }
    CMacro* parent() const { return m_pParent.get(); }
    // Hands the parent back when this macro is discarded.
    std::unique_ptr<CMacro> releaseParent() { return std::move(m_pParent); }

private:
    bool readFile(const std::string& path);
    void startRunning();
    int gotoLabel(const std::string& line);
    int findLabel(const std::string& label, std::size_t from, std::size_t to) const;

    std::vector<std::string> m_lines;
    std::unique_ptr<CMacro> m_pParent;
    int m_nState = kNotLoaded;
    int m_nError = kNoError;
    int m_nNextIndex = 0;
};

} // namespace rt
