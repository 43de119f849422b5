#pragma once
// The platform seam on a console: message boxes go to standard error as
// "CAPTION: TEXT", questions are answered by --yes / --no, file dialogs by the
// paths the command names, and nothing waits for a window.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/MemoryProfile.h"
#include "platform/Platform.h"
#include "platform/ProgressModel.h"

namespace rt::cli {

class ConsolePrompt : public Prompt {
public:
    using Prompt::message;
    Answer message(const std::string& text, const std::string& caption, unsigned style) override;
    std::optional<std::string> askAccessCode() override { return accessCode; }
    void beginWaitCursor() override {}
    void endWaitCursor() override {}

    std::optional<bool> yes;                 // --yes / --no, when given
    std::optional<Answer> abortRetryIgnore;  // --on-error
    std::optional<std::string> accessCode;   // never printed
    int messagesShown = 0;
};

// Prints the texts of a long operation to standard error when verbose.
class ConsoleProgress : public Progress {
public:
    void create(const std::string& caption, bool smooth) override;
    void setText(const std::string& text) override;
    void setRange(int low, int high, int step) override { m_model.setRange(low, high, step); }
    void setPosition(int position) override { m_model.setPosition(position); }
    void step() override { m_model.step(); }
    bool checkCancelled(bool, bool) override { return m_model.cancelled(); }
    void showCloseState() override {}
    void close() override {}
    bool verbose = false;

private:
    ProgressModel m_model;
};

class ConsoleFileChooser : public FileChooser {
public:
    std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return savePath; }
    std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return openPath; }
    std::optional<std::string> savePath;
    std::optional<std::string> openPath;
};

// Opening a document prints its path; a console has no desktop to hand it to.
class ConsoleShell : public Shell {
public:
    bool openDocument(const std::string& pathOrAddress) override;
    std::string findAssociatedProgram(const std::string&) override { return {}; }
    int runCommand(const std::string& commandLine) override;
};

class ConsoleStatusLine : public StatusLine {
public:
    void setStatusText(const std::string&) override {}
};

// A console has no events to handle while the core waits: it sleeps through the
// slice it is offered instead of spinning.
class ConsolePump : public Pump {
public:
    void pumpEvents(int maxWaitMs) override;
};

// Runs posted calls when drained; a console has no event loop of its own.
class ConsolePoster : public Poster {
public:
    void post(std::function<void()> call) override { m_queue.push_back(std::move(call)); }
    void drain();

private:
    std::vector<std::function<void()>> m_queue;
};

struct ConsolePlatform {
    ConsolePrompt prompt;
    ConsoleProgress progress;
    ConsoleFileChooser files;
    MemoryProfile profile;
    ConsoleShell shell;
    ConsoleStatusLine status;
    SystemClock clock;
    ConsolePump pump;
    ConsolePoster poster;

    Platform platform() { return Platform{prompt, progress, files, profile, shell, status, clock, pump, poster}; }
};

} // namespace rt::cli
