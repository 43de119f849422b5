#pragma once
// The help pages of the terminal's host commands, made from its command table:
// one per command under the help context the terminal gives it (its id less
// 10000), with the command's help text and template, and the list of every
// command by menu.
#include <optional>

#include "ui/shell/HelpTopics.h"

namespace rt::ui {

class TerminalHelpTopics {
public:
    // The page of the command with this help context; none when the table
    // knows nothing under it.
    static std::optional<HelpTopic> find(int topic);
    // The Commands menu with links to the commands' pages.
    static QString index();
    // A menu label as the page shows it: "P&V - Program Code Value\tF4" gives
    // "PV - Program Code Value".
    static QString plainLabel(const char* label);
};

} // namespace rt::ui
