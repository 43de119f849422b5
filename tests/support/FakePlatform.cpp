/*
 * Implements recording fakes for the platform interfaces. Each call appends what it received to
 * public members that a test inspects afterwards. Answers come from deques the test fills
 * beforehand; takeNext takes them front first, and when a deque is empty a default answer is used.
 * FakeProgress passes its calls to a ProgressModel and records the captions the model reports as
 * rewritten. FakePoster only queues calls until runAll runs them in order.
 */
#include "support/FakePlatform.h"

#include <chrono>
#include <thread>
#include <utility>

namespace rt::test {

namespace {

// This is the default reply: the first button of the box's button set. AbortRetryIgnore gives
// Abort, and any set not listed gives Ok.
Answer firstButton(unsigned style)
{
    switch (style & kMsgButtonsMask) {
    case kMsgAbortRetryIgnore: return Answer::Abort;
    case kMsgYesNoCancel:
    case kMsgYesNo: return Answer::Yes;
    case kMsgRetryCancel: return Answer::Retry;
    default: return Answer::Ok;
    }
}

// The next answer the test queued, if any.
template <typename T>
std::optional<T> takeNext(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    // The front is moved out before pop_front, because popping first would destroy it.
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

Answer FakePrompt::message(const std::string& text, const std::string& caption, unsigned style)
{
    shown.push_back({text, caption, style});
    // The message is recorded whether or not an answer was queued for it.
    return takeNext(answers).value_or(firstButton(style));
}

std::optional<std::string> FakePrompt::askAccessCode()
{
    // An empty queue and a queued nullopt both give no code.
    return takeNext(accessCodes).value_or(std::nullopt);
}

std::vector<std::string> FakePrompt::texts() const
{
    std::vector<std::string> out;
    for (const ShownMessage& m : shown)
        out.push_back(m.text);
    return out;
}

void FakeProgress::create(const std::string& caption, bool smoothBar)
{
    // Each create starts a new window: the model is reset to the caption and the close state is
    // cleared. createCount and createdCaptions keep a record of every window.
    model.reset(caption);
    open = true;
    smooth = smoothBar;
    closeStateShown = false;
    ++createCount;
    createdCaptions.push_back(caption);
}

void FakeProgress::setRange(int low, int high, int step)
{
    model.setRange(low, high, step);
}

bool FakeProgress::checkCancelled(bool, bool)
{
    ++checks;
    // With cancelAtCheck 3, the first two checks report the model's own state, and the third and
    // every later check cancel it.
    if (cancelAtCheck > 0 && checks >= cancelAtCheck)
        model.cancel();
    return model.cancelled();
}

void FakeProgress::noteCaption(bool changed)
{
    // Only rewrites the model reports are kept, so a step that leaves the caption as it was adds
    // nothing.
    if (changed)
        captions.push_back(model.caption());
}

std::optional<std::string> FakeFileChooser::next()
{
    // An empty queue gives nullopt, the same as a queued cancel.
    return takeNext(answers).value_or(std::nullopt);
}

std::optional<std::string> FakeFileChooser::chooseSaveFile(const FileDialogRequest& request)
{
    saveRequests.push_back(request);
    return next();
}

std::optional<std::string> FakeFileChooser::chooseOpenFile(const FileDialogRequest& request)
{
    openRequests.push_back(request);
    return next();
}

bool FakeShell::openDocument(const std::string& pathOrAddress)
{
    opened.push_back(pathOrAddress);
    return openSucceeds;
}

std::string FakeShell::findAssociatedProgram(const std::string&) { return associatedProgram; }

int FakeShell::runCommand(const std::string& commandLine)
{
    commands.push_back(commandLine);
    return commandExitCode;
}

void FakePump::pumpEvents(int maxWaitMs)
{
    ++calls;
    // The hook runs before the sleep, so it sees each pump before any time passes.
    if (onPump)
        onPump();
    // This is a real sleep, so a positive wait costs the test real time.
    if (maxWaitMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(maxWaitMs));
}

int FakePoster::runAll(int limit)
{
    int ran = 0;
    // Calls posted while running go to the back and run in this same pass. With limit 3 and 5
    // calls queued, 3 run, 2 stay queued, and the result is 3.
    while (!queue.empty() && ran < limit) {
        auto call = std::move(queue.front());
        queue.pop_front();
        call();
        ++ran;
    }
    return ran;
}

} // namespace rt::test
