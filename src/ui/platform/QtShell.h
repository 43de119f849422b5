#pragma once
// Hand-overs to the desktop: default handlers, the program for a file type, commands.
#include <QString>

#include "platform/Shell.h"

namespace rt::ui {

class QtShell : public Shell {
public:
    bool openDocument(const std::string& pathOrAddress) override;
    // The program of the desktop entry that opens the file's type, found with xdg-mime;
    // empty when there is none or no such tool.
    std::string findAssociatedProgram(const std::string& path) override;
    // Runs the line through /bin/sh and waits, repainting the windows meanwhile.
    int runCommand(const std::string& commandLine) override;

    // The program named by the Exec line of a desktop entry's text, or empty.
    static QString programOfDesktopEntry(const QString& entryText);
};

} // namespace rt::ui
