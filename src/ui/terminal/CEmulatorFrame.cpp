/*
 * Runs the terminal window on a configuration document: the frame holds a CEmulatorView and builds
 * its menus around it (Edit, Commands, Tools, Save Log As, Time Stamps), keeping every action in
 * one id-keyed map. The Edit commands act on whichever of the view's entry or transcript box last
 * had the focus, and their enabled state follows selection, undo and clipboard changes. The link
 * commands run on the configuration frame through member pointers, and refreshState copies that
 * frame's status panes and command availability whenever it finishes a command, the link changes
 * hands or this window is activated. documentClosing drops the configuration frame and closes the
 * window.
 */
#include "ui/terminal/CEmulatorFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "config/CrigTenderDoc.h"
#include "terminal/TerminalCommands.h"
#include "terminal/TerminalEngine.h"
#include "ui/config/CConfigFrame.h"
#include "ui/shell/HelpContext.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/terminal/CEmulatorView.h"
#include "ui/terminal/TerminalUi.h"

namespace rt::ui {
namespace {

// The document's commands the terminal repeats, with the configuration frame's
// command that carries each out.
struct DocumentCommand {
    int id;
    const char* text;
    // Run on the configuration frame, and only while it still exists.
    void (CConfigFrame::*run)();
    // False puts the command in the Options menu instead of Tools.
    bool inToolsMenu;
};

const DocumentCommand kDocumentCommands[] = {
    {CConfigFrame::kCmdRetry, "&Retry Communications", &CConfigFrame::retryCommunications, true},
    {CConfigFrame::kCmdGoOffline, "Go Offline", &CConfigFrame::goOffline, true},
    {CConfigFrame::kCmdOptions, "Options for this &rackPilot...", &CConfigFrame::communicationsOptions, false},
};

constexpr char kToolsMenuTitle[] = "&Tools";
constexpr char kTerminalSection[] = "Terminal";
constexpr char kTimeStampsValue[] = "TimeStamps";
constexpr char kCommandsMenuTitle[] = "&Commands";

// "&EQ - Status Bitmap \tF4": the text, then its shortcut.
std::pair<QString, QKeySequence> labelAndShortcut(const char* label)
{
    // Text without a tab gives an empty shortcut.
    const QStringList parts = QString::fromLatin1(label).split(QLatin1Char('\t'));
    return {parts.front(), parts.size() > 1 ? QKeySequence(parts[1]) : QKeySequence()};
}

} // namespace

CEmulatorFrame::CEmulatorFrame(TerminalUi& ui, CConfigFrame& configFrame)
    : CDocFrame(ui.app()), m_ui(ui), m_config(&configFrame)
{
    setObjectName(QStringLiteral("CEmulatorFrame"));
    CrigTenderDoc& document = configFrame.document();
    m_view = new CEmulatorView(ui, document, document.platform(), this);
    setCentralWidget(m_view);
    // The entry box is the Edit commands' target until another box gets the focus;
    // updateEditActions below relies on this being set.
    m_focusedBox = m_view->entryBox();
    connect(m_view, &CEmulatorView::titleChanged, this, &QWidget::setWindowTitle);
    connect(m_view, &CEmulatorView::messageChanged, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(m_view, &CEmulatorView::closeWanted, this, &QWidget::close);

    addCommand(kCmdSaveLogAs, QStringLiteral("Save Log &As..."), {});
    connect(m_actions[kCmdSaveLogAs], &QAction::triggered, m_view, &CEmulatorView::saveLogAs);
    QMenu* view = menuTitled(QStringLiteral("&View"));
    // Edit and Commands are both inserted before View, so they end up in that order after File;
    // with no View menu they are appended.
    buildEditMenu(view != nullptr ? view->menuAction() : nullptr);
    buildCommandsMenu(view != nullptr ? view->menuAction() : nullptr);
    buildDocumentCommands();
    buildTimeStampsOption(document.platform().profile);

    m_actions[kCmdHelpTopics] = helpTopicsAction();
    HelpContext::set(this, HelpContext::kTerminal);

    // Focus changes anywhere in the application are watched so the Edit target can follow the
    // boxes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
    for (QPlainTextEdit* box : {m_view->entryBox(), m_view->transcriptBox()}) {
        connect(box, &QPlainTextEdit::selectionChanged, this, &CEmulatorFrame::updateEditActions);
        connect(box, &QPlainTextEdit::undoAvailable, this, &CEmulatorFrame::updateEditActions);
    }
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CEmulatorFrame::updateEditActions);
    // Follows the document's state whenever its own frame has finished a command.
    connect(&configFrame, &CConfigFrame::busyChanged, this, &CEmulatorFrame::refreshState);
    // And whenever the link changes hands (the configuration frame has refreshed first).
    connect(&ui.app(), &RigTenderApp::linkBusyChanged, this, &CEmulatorFrame::refreshState);
    // Both run only after every action exists, since they look actions up by id.
    updateEditActions();
    refreshState();
}

CEmulatorFrame::~CEmulatorFrame()
{
    // The boxes go before the frame's signal handlers do.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
}

void CEmulatorFrame::initialUpdate()
{
    m_view->initialUpdate();
}

// Clearing m_config first makes refreshState disable the link commands and show no connection; the
// close still goes through closeEvent, which refuses while an exchange runs.
void CEmulatorFrame::documentClosing()
{
    m_config = nullptr;
    m_view->detach();
    refreshState();
    close();
}

QAction* CEmulatorFrame::addCommand(int id, const QString& text, const QKeySequence& shortcut)
{
    // Added to the frame as well, so its shortcut works outside the menus; an id given twice keeps
    // only the last action in the map.
    auto* action = new QAction(text, this);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    action->setShortcut(shortcut);
    addAction(action);
    m_actions[id] = action;
    return action;
}

QAction* CEmulatorFrame::action(int commandId) const
{
    const auto found = m_actions.find(commandId);
    // nullptr for an id that was never added.
    return found == m_actions.end() ? nullptr : found->second;
}

QMenu* CEmulatorFrame::menuTitled(const QString& title) const
{
    for (QAction* entry : menuBar()->actions()) {
        if (entry->menu() != nullptr && entry->text() == title)
            return entry->menu();
    }
    return nullptr;
}

void CEmulatorFrame::addDocumentFileCommands(QMenu* fileMenu)
{
    // The separator is added only together with the command.
    if (QAction* saveLog = action(kCmdSaveLogAs)) {
        fileMenu->addSeparator();
        fileMenu->addAction(saveLog);
    }
}

void CEmulatorFrame::buildEditMenu(QAction* before)
{
    struct EditCommand {
        int id;
        const char* text;
        QKeySequence::StandardKey key;
        void (QPlainTextEdit::*operation)();
    };
    static const EditCommand kEditCommands[] = {
        {kCmdUndo, "&Undo", QKeySequence::Undo, &QPlainTextEdit::undo},
        {kCmdCut, "Cu&t", QKeySequence::Cut, &QPlainTextEdit::cut},
        {kCmdCopy, "&Copy", QKeySequence::Copy, &QPlainTextEdit::copy},
        {kCmdPaste, "&Paste", QKeySequence::Paste, &QPlainTextEdit::paste},
    };
    auto* menu = new QMenu(QStringLiteral("&Edit"), this);
    menu->setObjectName(QStringLiteral("editMenu"));
    menuBar()->insertMenu(before, menu);
    for (const EditCommand& command : kEditCommands) {
        QAction* edit = addCommand(command.id, QString::fromLatin1(command.text), QKeySequence(command.key));
        // The boxes handle their own keys; the menu item serves the mouse.
        edit->setShortcutContext(Qt::WidgetShortcut);
        auto operation = command.operation;
        // The operation is applied to the box that last had the focus, not the one the menu was
        // opened from.
        connect(edit, &QAction::triggered, this, [this, operation] { editFocused(operation); });
        menu->addAction(edit);
        if (command.id == kCmdUndo)
            menu->addSeparator();
    }
    // Opening the menu refreshes the enabled states just before they are seen.
    connect(menu, &QMenu::aboutToShow, this, &CEmulatorFrame::updateEditActions);
}

void CEmulatorFrame::buildCommandsMenu(QAction* before)
{
    auto* commands = new QMenu(QString::fromLatin1(kCommandsMenuTitle), this);
    commands->setObjectName(QStringLiteral("commandsMenu"));
    menuBar()->insertMenu(before, commands);
    std::map<QString, QMenu*> submenus;
    // Each submenu is made the first time its title appears, so submenus follow their first use in
    // the table and items keep table order within them.
    for (const TerminalCommand& command : TerminalMenu()) {
        const QString submenuTitle = QString::fromLatin1(command.submenu);
        QMenu*& submenu = submenus[submenuTitle];
        if (submenu == nullptr)
            submenu = commands->addMenu(submenuTitle);
        const auto [text, shortcut] = labelAndShortcut(command.label);
        QAction* item = addCommand(command.id, text, shortcut);
        item->setStatusTip(QString::fromLatin1(command.helpText));
        const int id = command.id;
        // The view is the connection's context, so the item does nothing once the view is
        // destroyed.
        connect(item, &QAction::triggered, m_view, [this, id] { m_view->menuCommand(id); });
        submenu->addAction(item);
    }
}

void CEmulatorFrame::buildDocumentCommands()
{
    auto* tools = new QMenu(QString::fromLatin1(kToolsMenuTitle), this);
    tools->setObjectName(QStringLiteral("toolsMenu"));
    QMenu* options = menuTitled(QStringLiteral("&Options"));
    // Tools goes just before Options, or at the end without one; the separator parts Options' own
    // items from the ones added next.
    menuBar()->insertMenu(options != nullptr ? options->menuAction() : nullptr, tools);
    if (options != nullptr)
        options->addSeparator();
    for (const DocumentCommand& command : kDocumentCommands) {
        QAction* item = addCommand(command.id, QString::fromLatin1(command.text), {});
        auto run = command.run;
        connect(item, &QAction::triggered, this, [this, run] {
            if (m_config)
                (m_config->*run)();
            // The state is refreshed even when the configuration frame is gone, so the commands
            // show as disabled.
            refreshState();
        });
        QMenu* menu = command.inToolsMenu ? tools : options;
        // Without an Options menu the options command is left out of every menu.
        if (menu != nullptr)
            menu->addAction(item);
    }
}

void CEmulatorFrame::buildTimeStampsOption(Profile& profile)
{
    QAction* stamps = addCommand(kCmdTimeStamps, QStringLiteral("Time &Stamps"), {});
    stamps->setCheckable(true);
    // Off unless the profile holds a non-zero value; the engine is given the stored state at once.
    stamps->setChecked(profile.getInt(kTerminalSection, kTimeStampsValue, 0) != 0);
    m_view->engine()->setTimeStamps(stamps->isChecked());
    // Each toggle is written back to the profile as 1 or 0; the profile is captured by reference
    // and must outlive the frame.
    connect(stamps, &QAction::toggled, this, [this, &profile](bool on) {
        profile.setInt(kTerminalSection, kTimeStampsValue, on ? 1 : 0);
        if (m_view->engine() != nullptr)
            m_view->engine()->setTimeStamps(on);
    });
    if (QMenu* options = menuTitled(QStringLiteral("&Options")))
        options->addAction(stamps);
}

void CEmulatorFrame::refreshState()
{
    if (!m_config) {
        // With no configuration frame the connection state is set to -1 and every link command is
        // disabled.
        setConnectionState(-1, {});
        for (const DocumentCommand& command : kDocumentCommands)
            m_actions[command.id]->setEnabled(false);
        return;
    }
    statePane()->setText(m_config->statePane()->text());
    linkPane()->setText(m_config->linkPane()->text());
    for (const DocumentCommand& command : kDocumentCommands) {
        const QAction* original = m_config->action(command.id);
        // A command the configuration frame does not have counts as enabled here.
        m_actions[command.id]->setEnabled(original == nullptr || original->isEnabled());
    }
}

void CEmulatorFrame::noteFocus(QWidget* now)
{
    // Focus moving to any other widget leaves the last edit box as the target.
    if (now == m_view->entryBox() || now == m_view->transcriptBox()) {
        m_focusedBox = static_cast<QPlainTextEdit*>(now);
        updateEditActions();
    }
}

void CEmulatorFrame::updateEditActions()
{
    const QPlainTextEdit* box = m_focusedBox;
    // Copy needs a selection; Cut and Undo also need a writable box, and Paste needs a writable
    // box and non-empty clipboard text, so in a read-only box only Copy can be enabled.
    const bool selection = box->textCursor().hasSelection();
    const bool writable = !box->isReadOnly();
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool clipText = clip != nullptr && clip->hasText() && !clip->text().isEmpty();
    action(kCmdCopy)->setEnabled(selection);
    action(kCmdCut)->setEnabled(selection && writable);
    action(kCmdPaste)->setEnabled(writable && clipText);
    action(kCmdUndo)->setEnabled(writable && box->document()->isUndoAvailable());
}

void CEmulatorFrame::editFocused(void (QPlainTextEdit::*operation)())
{
    updateEditActions();
    (m_focusedBox->*operation)();
    // Refreshed again because cut, paste and undo change the selection, the undo history or the
    // clipboard.
    updateEditActions();
}

void CEmulatorFrame::changeEvent(QEvent* event)
{
    CDocFrame::changeEvent(event);
    // Activation picks up the document's state in case it changed while the window was in the
    // background.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshState();
}

void CEmulatorFrame::closeEvent(QCloseEvent* event)
{
    // An exchange in progress holds the link until it ends.
    if (m_ui.exchanging()) {
        event->ignore();
        return;
    }
    CDocFrame::closeEvent(event);
}

} // namespace rt::ui
