#include "cli/ConsolePlatform.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace rt::cli {

Answer ConsolePrompt::message(const std::string& text, const std::string& caption, unsigned style)
{
    ++messagesShown;
    if (caption.empty())
        std::fprintf(stderr, "%s\n", text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // Example: with no --yes or --no, a Yes/No question answers No and OK/Cancel answers Ok.
    // Retry/Cancel always cancels, and Abort/Retry/Ignore answers Ignore unless --on-error set it.
    switch (style & kMsgButtonsMask) {
    case kMsgAbortRetryIgnore: return abortRetryIgnore.value_or(Answer::Ignore);
    case kMsgYesNo:
    case kMsgYesNoCancel: return yes.value_or(false) ? Answer::Yes : Answer::No;
    case kMsgOkCancel: return yes.value_or(true) ? Answer::Ok : Answer::Cancel;
    case kMsgRetryCancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

void ConsoleProgress::create(const std::string& caption, bool)
{
    // The model is reset even when not verbose, so the range, position and cancel state start
    // fresh for each operation.
    m_model.reset(caption);
    if (verbose)
        std::fprintf(stderr, "%s\n", caption.c_str());
}

void ConsoleProgress::setText(const std::string& text)
{
    if (verbose)
        std::fprintf(stderr, "  %s\n", text.c_str());
}

bool ConsoleShell::openDocument(const std::string& pathOrAddress)
{
    std::fprintf(stdout, "open: %s\n", pathOrAddress.c_str());
    return true;
}

int ConsoleShell::runCommand(const std::string& commandLine)
{
    // The command line runs through the system shell, and std::system's raw status is returned.
    return std::system(commandLine.c_str());
}

void ConsolePump::pumpEvents(int maxWaitMs)
{
    if (maxWaitMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(maxWaitMs));
}

void ConsolePoster::drain()
{
    // Calls posted while draining go into a fresh m_queue and run in the next round. drain returns
    // only when none remain.
    while (!m_queue.empty()) {
        auto calls = std::move(m_queue);
        m_queue.clear();
        for (auto& call : calls)
            call();
    }
}

} // namespace rt::cli
