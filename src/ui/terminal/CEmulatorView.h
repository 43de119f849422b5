#pragma once
// The terminal's window contents: the command entry box, the transcript and the
// disabled arm list. It owns the terminal engine of its document, forwards the
// entry box's changes and the Commands menu to it, and draws what it is told.
// Every step that may talk to the controller runs from the event loop once no
// other exchange is in progress.
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "terminal/TerminalObserver.h"
#include "ui/terminal/TerminalUiHistory.h"
#include "ui/terminal/TerminalUiPrompt.h"

class QListWidget;
class QPlainTextEdit;

namespace rt {
class CrigTenderDoc;
class TerminalEngine;
} // namespace rt

namespace rt::ui {

class TerminalUi;

class CEmulatorView : public QWidget, public TerminalObserver {
    Q_OBJECT
public:
    static constexpr char kSaveLogTitle[] = "Save Log As";
    static constexpr char kLogFilter[] = "Log Files (*.log)|*.log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
    static constexpr char kLogExtension[] = ".log";

    // `platform` asks the user for the document; the view adds the terminal's
    // posting and exchange tracking.
    CEmulatorView(TerminalUi& ui, CrigTenderDoc& document, const Platform& platform, QWidget* parent = nullptr);
    ~CEmulatorView() override;

    void initialUpdate();
    // A Commands menu item.
    void menuCommand(int id);
    // The up and down keys of the entry box.
    void recallEarlier();
    void recallLater();
    // Writes the transcript to a file the user chooses; false when cancelled or failed.
    bool saveLogAs();
    // The document is going: the engine stops and nothing reaches the document again.
    void detach();

    QPlainTextEdit* entryBox() const { return m_entry; }
    QPlainTextEdit* transcriptBox() const { return m_transcript; }
    QListWidget* armList() const { return m_arms; }
    // None once detached.
    TerminalEngine* engine() const { return m_engine.get(); }
    int helpContext() const { return m_helpContext; }
    const TerminalUiHistory& history() const { return m_history; }

    // TerminalObserver
    void entryTextSet(const std::string& text, std::size_t caret) override;
    void focusEntry() override;
    void transcriptAppended(const std::string& line, std::size_t removedFromFront) override;
    void transcriptCleared() override;
    void helpContextChanged(int context) override;
    void messagePaneChanged(const std::string& text) override;
    void frameTitleChanged(const std::string& title) override;
    void armListFilled(const std::vector<std::string>& entries) override;
    void closeRequested() override;
    void beep() override;

signals:
    void titleChanged(const QString& title);
    void messageChanged(const QString& text);
    void closeWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void entryEdited();
    void forwardEntry();
    // Puts a recalled line into the box as if typed.
    void showRecalled(const std::string& line);
    // Notes a line the engine executed (it emptied the entry box).
    void noteEntered(const std::string& line);
    void runWhenFree(std::function<void()> step);

    TerminalUi& m_ui;
    TerminalUiPrompt m_prompt;
    Platform m_platform;
    std::string m_title;
    std::unique_ptr<TerminalEngine> m_engine;
    QPlainTextEdit* m_entry = nullptr;
    QPlainTextEdit* m_transcript = nullptr;
    QListWidget* m_arms = nullptr;
    // The transcript as the engine keeps it, to map its cuts onto the box.
    std::string m_shownTranscript;
    TerminalUiHistory m_history;
    int m_helpContext = 0;
    bool m_settingEntry = false;
    bool m_forwarding = false;
    bool m_entryQueued = false;
};

} // namespace rt::ui
