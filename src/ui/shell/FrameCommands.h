#pragma once
// A frame's commands made from a table: one action per row (text, shortcut, what
// it runs), placed in the frame's menus by the row's place and enabled by what the
// row needs. Frames keep their tables as data and leave the wiring here.
#include <QList>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace rt::ui {

struct FrameCommand {
    int id;
    const char* text;
    const char* shortcut; // empty: none
    int need;             // the frame's own condition for enabling it
    int place;            // the frame's own menu for it
    bool separatorBefore;
    std::function<void()> run;
};

class FrameCommands {
public:
    // The actions belong to `owner`, whose shortcuts they become.
    FrameCommands(QWidget& owner, std::vector<FrameCommand> commands);

    QAction* action(int id) const;
    // Adds the commands of one place to the menu, in table order (before `before`
    // when given).
    void addTo(QMenu& menu, int place, QAction* before = nullptr) const;
    // Enables each command whose need `met` says is met.
    void enable(const std::function<bool(int need)>& met) const;

private:
    std::vector<FrameCommand> m_commands;
    std::map<int, QAction*> m_actions;
};

} // namespace rt::ui
