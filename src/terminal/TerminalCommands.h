#pragma once
// The terminal's Commands menu as data: every host command with its menu label,
// the template put into the entry box, and the help text shown in the status bar,
// plus the templates and help texts that have no menu item. Ids follow the
// string table: a menu item n has its help text at n and its template at n + 1000.
#include <optional>
#include <span>
#include <string>

namespace rt {

struct TerminalCommand {
    int id;
    const char* submenu;
    const char* label;    // "\t" separates the shortcut
    const char* templ;    // "\r" sends the part before it at once
    const char* helpText;
};

struct TerminalString {
    int id;
    const char* text;
};

inline constexpr int kFirstTerminalCommand = 18000;
inline constexpr int kLastTerminalCommand = 18999;
inline constexpr int kTemplateIdOffset = 1000;
inline constexpr int kHelpContextOffset = 10000;
inline constexpr int kFirstTemplateId = 19101;
inline constexpr int kLastTemplateId = 19998;
// The window's help context when the entry names no known command.
inline constexpr int kTerminalHelpContext = 130;
// F4 sends EQ.
inline constexpr int kStatusBitmapCommand = 18101;

// The menu items in menu order, grouped by submenu.
std::span<const TerminalCommand> TerminalMenu();
const TerminalCommand* FindTerminalCommand(int id);
// Templates and help texts without a menu item.
std::span<const TerminalString> ExtraTemplates();
std::span<const TerminalString> ExtraHelpTexts();

// The string with that id: a help text, a template, or nothing.
std::optional<std::string> TerminalStringOf(int id);

// The help context for an entry text: the last template (ids 19101 to 19998 in
// order) whose first two characters equal the entry's, less 11000; else 130.
int HelpContextForEntry(const std::string& entry);

} // namespace rt
