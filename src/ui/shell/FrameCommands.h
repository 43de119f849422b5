#pragma once
// A document frame's commands as a table: each row becomes one action of the
// frame (its text, shortcut and what it runs) and goes into one of the frame's
// menus, in table order.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <map>
#include <span>

namespace rt::ui {

template <typename Frame>
struct FrameCommand {
    int id;
    const char* text;
    const char* shortcut;
    void (*run)(Frame&);
    int rule;  // when it may run, in the frame's own terms; kept as the action's data
    int place; // which menu, in the frame's own terms
    bool separatorBefore;
};

template <typename Frame>
class FrameCommands {
public:
    // Makes one action per row, children of the frame, triggered into the row's run.
    void build(Frame& frame, std::span<const FrameCommand<Frame>> table)
    {
        m_table = table;
        for (const FrameCommand<Frame>& row : table) {
            auto* action = new QAction(QString::fromLatin1(row.text), &frame);
            action->setObjectName(QStringLiteral("command%1").arg(row.id));
            action->setData(row.rule);
            if (row.shortcut[0] != '\0')
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            auto* run = row.run;
            QObject::connect(action, &QAction::triggered, &frame, [&frame, run] { run(frame); });
            frame.addAction(action);
            m_actions[row.id] = action;
        }
    }

    // The rows of `place`, with their separators.
    void addTo(QMenu* menu, int place) const
    {
        for (const FrameCommand<Frame>& row : m_table) {
            if (row.place != place)
                continue;
            if (row.separatorBefore)
                menu->addSeparator();
            menu->addAction(m_actions.at(row.id));
        }
    }

    QAction* action(int id) const
    {
        const auto found = m_actions.find(id);
        return found == m_actions.end() ? nullptr : found->second;
    }
    const std::map<int, QAction*>& actions() const { return m_actions; }

private:
    std::span<const FrameCommand<Frame>> m_table;
    std::map<int, QAction*> m_actions;
};

} // namespace rt::ui
