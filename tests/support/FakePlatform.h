#pragma once
// Recording fakes of every platform interface. They keep every message, caption,
// status text and progress step shown, answer from scripts, and let a test cancel
// a progress window at a chosen check.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MemoryProfile.h"
#include "platform/Platform.h"
#include "platform/ProgressModel.h"

namespace rt::test {

struct ShownMessage {
    std::string text;
    std::string caption;
    unsigned style = 0;
};

class FakePrompt : public Prompt {
public:
    using Prompt::message;
    Answer message(const std::string& text, const std::string& caption, unsigned style) override;
    std::optional<std::string> askAccessCode() override;
    void beginWaitCursor() override { ++waitDepth; ++waitCursorShown; }
    void endWaitCursor() override { --waitDepth; }

    // Answers given in order; when none is left the box's first button answers.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> accessCodes;
    std::vector<ShownMessage> shown;
    int waitDepth = 0;
    int waitCursorShown = 0;

    std::vector<std::string> texts() const;
};

class FakeProgress : public Progress {
public:
    void create(const std::string& caption, bool smooth) override;
    void setText(const std::string& text) override { texts.push_back(text); }
    void setRange(int low, int high, int step) override;
    void setPosition(int position) override { noteCaption(model.setPosition(position)); }
    void step() override { noteCaption(model.step()); }
    bool checkCancelled(bool escCancels, bool modal) override;
    void showCloseState() override { closeStateShown = true; }
    void close() override { open = false; ++closeCount; }

    // Cancels at the n-th call of checkCancelled (1 = the first), 0 = never.
    int cancelAtCheck = 0;

    ProgressModel model;
    bool open = false;
    bool smooth = false;
    bool closeStateShown = false;
    int createCount = 0;
    int closeCount = 0;
    int checks = 0;
    std::vector<std::string> createdCaptions;
    std::vector<std::string> texts;
    std::vector<std::string> captions; // every caption rewrite

private:
    void noteCaption(bool changed);
};

class FakeFileChooser : public FileChooser {
public:
    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;

    std::deque<std::optional<std::string>> answers; // empty: the dialog is cancelled
    std::vector<FileDialogRequest> saveRequests;
    std::vector<FileDialogRequest> openRequests;

private:
    std::optional<std::string> next();
};

class FakeShell : public Shell {
public:
    bool openDocument(const std::string& pathOrAddress) override;
    std::string findAssociatedProgram(const std::string& path) override;
    int runCommand(const std::string& commandLine) override;

    std::vector<std::string> opened;
    std::vector<std::string> commands;
    std::string associatedProgram;
    bool openSucceeds = true;
    int commandExitCode = 0;
};

class FakeStatusLine : public StatusLine {
public:
    void setStatusText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class FakeClock : public Clock {
public:
    std::time_t now() const override { return wallTime; }
    std::int64_t steadyMs() const override { return steady; }
    std::time_t wallTime = 1765555200; // 2025-12-12 16:00:00 UTC
    std::int64_t steady = 0;
};

class FakePump : public Pump {
public:
    void pumpEvents(int maxWaitMs) override;
    int calls = 0;
    std::function<void()> onPump; // runs at every call when set
};

class FakePoster : public Poster {
public:
    void post(std::function<void()> call) override { queue.push_back(std::move(call)); }
    // Runs posted calls (and those they post) until none is left or `limit` ran.
    int runAll(int limit = 100000);
    std::deque<std::function<void()>> queue;
};

// All fakes together, with the Platform bundle the core takes.
struct FakePlatform {
    FakePrompt prompt;
    FakeProgress progress;
    FakeFileChooser files;
    MemoryProfile profile;
    FakeShell shell;
    FakeStatusLine status;
    FakeClock clock;
    FakePump pump;
    FakePoster poster;

    Platform platform() { return Platform{prompt, progress, files, profile, shell, status, clock, pump, poster}; }
};

} // namespace rt::test
