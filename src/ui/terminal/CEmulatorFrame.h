#pragma once
// The terminal's frame on a configuration document: the application menus, the
// Edit menu acting on whichever box has the focus, the Commands menu of every
// host command, the document's link commands, and the status bar showing the
// document's connection state. It follows the configuration frame that owns the
// document and closes when that one goes.
#include <QPointer>
#include <map>

#include "platform/Profile.h"
#include "ui/shell/CDocFrame.h"

class QPlainTextEdit;

namespace rt::ui {

class CConfigFrame;
class CEmulatorView;
class TerminalUi;

class CEmulatorFrame : public CDocFrame {
    Q_OBJECT
public:
    // The document's link commands keep the configuration frame's ids.
    enum Command : int {
        kCmdSaveLogAs = 57604,
        kCmdCopy = 57634,
        kCmdCut = 57635,
        kCmdPaste = 57637,
        kCmdUndo = 57643,
        kCmdTimeStamps = 57700,
    };

    CEmulatorFrame(TerminalUi& ui, CConfigFrame& configFrame);
    ~CEmulatorFrame() override;

    void initialUpdate();
    // The configuration frame is going with its document.
    void documentClosing();

    CEmulatorView* view() const { return m_view; }
    CConfigFrame* configFrame() const { return m_config.data(); }
    // A command of the frame, the Commands menu's items by their ids included.
    QAction* action(int commandId) const;
    // The edit box the Edit commands act on: the one that had the focus last.
    QPlainTextEdit* focusedBox() const { return m_focusedBox; }

    // Mirrors the document's state panes and the availability of its commands.
    void refreshState();
    void updateEditActions();

protected:
    void addDocumentFileCommands(QMenu* fileMenu) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addCommand(int id, const QString& text, const QKeySequence& shortcut);
    QMenu* menuTitled(const QString& title) const;
    void buildEditMenu(QAction* before);
    void buildCommandsMenu(QAction* before);
    void buildDocumentCommands();
    // "Time Stamps" in the Options menu, kept in the profile.
    void buildTimeStampsOption(Profile& profile);
    void noteFocus(QWidget* now);
    void editFocused(void (QPlainTextEdit::*operation)());

    TerminalUi& m_ui;
    QPointer<CConfigFrame> m_config;
    CEmulatorView* m_view;
    QPlainTextEdit* m_focusedBox = nullptr;
    std::map<int, QAction*> m_actions;
};

} // namespace rt::ui
