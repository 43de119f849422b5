#pragma once
// Hand-overs to the desktop: open a file or web address with its default
// handler, find the program that opens a file, run a command and wait.
#include <string>

namespace rt {

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openDocument(const std::string& pathOrAddress) = 0;
    // The program associated with the file's type, or an empty text.
    virtual std::string findAssociatedProgram(const std::string& path) = 0;
    // Runs a command line through the command interpreter and waits; the exit code,
    // or -1 when it could not be started.
    virtual int runCommand(const std::string& commandLine) = 0;
};

} // namespace rt
