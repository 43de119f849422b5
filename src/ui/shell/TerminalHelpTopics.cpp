/*
 * Builds the help pages of the terminal's host commands from the terminal command table. find
 * turns a help context back into a command id, reads that command's help text and template, and
 * puts together an HTML page with the template, the shortcut and a link to the terminal's page.
 * index walks the terminal menu and lists a link per command under a heading per submenu.
 * plainLabel is used by both to strip a label down to its shown text.
 */
#include "ui/shell/TerminalHelpTopics.h"

#include <string>

#include "terminal/TerminalCommands.h"
#include "ui/shell/HelpContext.h"

namespace rt::ui {
namespace {

// Compilation stops if the context the pages link back to differs from the terminal's own help
// context.
static_assert(HelpContext::kTerminal == kTerminalHelpContext, "the terminal's page is its window's help context");

constexpr char kNoHelpText[] = "The command table has no help text for this command.";
constexpr char kTemplate[] = "<p><b>Template:</b> <code>%1</code>%2</p>";
constexpr char kSentAtOnce[] = " (sent as soon as it is chosen)";
constexpr char kNeedsArguments[] = " (complete it in the entry box, then press Enter)";
constexpr char kShortcut[] = "<p><b>Shortcut:</b> %1</p>";
constexpr char kUntitled[] = "Host Command";
constexpr std::size_t kMnemonicLength = 2;

// What a template puts into the entry box, and whether it is sent right away.
QString templateLine(const std::string& templ)
{
    // A carriage return in the template marks a command sent at once, and the text after it is not
    // shown; "AB\r" shows "AB" with the sent-at-once note, while "AB " shows "AB" with the
    // entry-box note.
    const std::size_t end = templ.find('\r');
    const QString shown = QString::fromLatin1(templ.substr(0, end)).trimmed();
    return QString::fromLatin1(kTemplate)
        .arg(shown.toHtmlEscaped(), QString::fromLatin1(end == std::string::npos ? kNeedsArguments : kSentAtOnce));
}

QString titleOf(const TerminalCommand* command, const std::optional<std::string>& templ)
{
    if (command != nullptr)
        return TerminalHelpTopics::plainLabel(command->label);
    // With no table entry, the first two template characters become the title; a shorter or
    // missing template gives the generic title.
    if (templ && templ->size() >= kMnemonicLength)
        return QString::fromLatin1(templ->substr(0, kMnemonicLength));
    return QString::fromLatin1(kUntitled);
}

} // namespace

QString TerminalHelpTopics::plainLabel(const char* label)
{
    // Only the text before the first tab is kept, and every '&' is removed.
    QString text = QString::fromLatin1(label).section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

std::optional<HelpTopic> TerminalHelpTopics::find(int topic)
{
    // A help context is a command id less kHelpContextOffset, so adding it back gives the id; ids
    // outside the terminal's command range have no page.
    const int id = topic + kHelpContextOffset;
    if (id < kFirstTerminalCommand || id > kLastTerminalCommand)
        return std::nullopt;
    const std::optional<std::string> help = TerminalStringOf(id);
    const std::optional<std::string> templ = TerminalStringOf(id + kTemplateIdOffset);
    // A page needs only one of the two strings; a missing help text is replaced by kNoHelpText.
    if (!help && !templ)
        return std::nullopt;
    const TerminalCommand* command = FindTerminalCommand(id);
    QString body = HelpTopics::paragraph(QString::fromLatin1(help.value_or(kNoHelpText)));
    if (templ)
        body += templateLine(*templ);
    // The shortcut is everything after the label's first tab; a label without a tab adds no
    // Shortcut paragraph.
    const QString shortcut = command != nullptr ? QString::fromLatin1(command->label).section(QLatin1Char('\t'), 1) : QString();
    if (!shortcut.isEmpty())
        body += QString::fromLatin1(kShortcut).arg(shortcut.toHtmlEscaped());
    body += QStringLiteral("<p>") + HelpTopics::link(HelpContext::kTerminal, QStringLiteral("Terminal Emulator"))
            + QStringLiteral("</p>");
    return HelpTopic{titleOf(command, templ), body};
}

QString TerminalHelpTopics::index()
{
    QString index;
    QString submenu;
    for (const TerminalCommand& command : TerminalMenu()) {
        const QString name = plainLabel(command.submenu);
        // A new heading opens whenever the submenu name differs from the previous entry's, closing
        // the last list first, so a submenu whose entries are not adjacent gets a second heading.
        if (name != submenu) {
            if (!submenu.isEmpty())
                index += QStringLiteral("</ul>");
            index += HelpTopics::heading(name) + QStringLiteral("<ul>");
            submenu = name;
        }
        index += QStringLiteral("<li>") + HelpTopics::link(command.id - kHelpContextOffset, plainLabel(command.label))
                 + QStringLiteral("</li>");
    }
    // A list is still open only if a heading was written; an empty menu, or one whose submenu
    // names are all empty, has none to close.
    return submenu.isEmpty() ? index : index + QStringLiteral("</ul>");
}

} // namespace rt::ui
