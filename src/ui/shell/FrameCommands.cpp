/*
 * Turns a frame's command table into actions owned by the frame. It puts the actions into menus by
 * their place, and it switches them on or off by each row's need. Every lookup goes by command id
 * through m_actions.
 */
#include "ui/shell/FrameCommands.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace rt::ui {

// Each action is a child of the owner and is added to it, so its shortcut works anywhere in the
// owner's window even when no menu shows it.
FrameCommands::FrameCommands(QWidget& owner, std::vector<FrameCommand> commands) : m_commands(std::move(commands))
{
    for (const FrameCommand& command : m_commands) {
        auto* action = new QAction(QString::fromLatin1(command.text), &owner);
        action->setObjectName(QStringLiteral("command%1").arg(command.id));
        // An empty shortcut string means the action has no key.
        if (command.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        // The owner is the connection's context, so the run target is disconnected once the owner
        // is destroyed.
        QObject::connect(action, &QAction::triggered, &owner, command.run);
        owner.addAction(action);
        // A second row with the same id replaces the first row's entry here. The earlier action
        // still lives on the owner.
        m_actions[command.id] = action;
    }
}

QAction* FrameCommands::action(int id) const
{
    const auto found = m_actions.find(id);
    // An unknown id gives null rather than throwing.
    return found == m_actions.end() ? nullptr : found->second;
}

void FrameCommands::addTo(QMenu& menu, int place, QAction* before) const
{
    for (const FrameCommand& command : m_commands) {
        if (command.place != place)
            continue;
        // The separator goes before the row's own action, at the same insertion point. A null
        // "before" appends both to the end of the menu.
        if (command.separatorBefore)
            menu.insertSeparator(before);
        // at() throws for an id with no action. Every row of m_commands got one in the
        // constructor.
        menu.insertAction(before, m_actions.at(command.id));
    }
}

void FrameCommands::enable(const std::function<bool(int need)>& met) const
{
    // The caller maps each row's need to a yes or no. Each call re-evaluates every action.
    for (const FrameCommand& command : m_commands)
        m_actions.at(command.id)->setEnabled(met(command.need));
}

} // namespace rt::ui
