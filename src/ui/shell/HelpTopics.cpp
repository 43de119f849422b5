/*
 * Builds the help pages by topic number from three sources, tried in order: the written window
 * pages here, the program-code pages and the host-command pages. Links between pages are "topic:"
 * URLs, which HelpBrowser resolves back through topicOf and html. A written page may append a
 * generated part, such as the contents list or an index. Text from the tables is HTML-escaped
 * through link, paragraph and heading.
 */
#include "ui/shell/HelpTopics.h"

#include "ui/shell/CodeHelpTopics.h"
#include "ui/shell/HelpContext.h"
#include "ui/shell/TerminalHelpTopics.h"

namespace rt::ui {
namespace {

// One hand-written page: its number, title and HTML body.
struct WrittenTopic {
    int topic;
    const char* title;
    const char* body;
    // The part of the page made from the program's own tables, if any.
    QString (*generated)();
};

// Declared before the table because the contents row points to it.
QString contentsList();

// The windows' pages. Short on purpose: the program-code and command pages,
// linked from here, carry the detail.
const WrittenTopic kWritten[] = {
    {HelpContext::kContents, "rigTender Help",
     "<p>rigTender keeps the program codes of a rackPilot controller in a configuration document (.ml), reads "
     "them from the controller and writes them back, over a serial line or TCP/IP. Choose a subject:</p>",
     contentsList},
    {HelpContext::kConfigWindow, "Configuration Window",
     "<p>The window of a configuration document shows the folders of program codes on the left and the codes "
     "of the chosen folder with their values on the right. Tab moves between the two panes.</p>"
     "<p>Double-click a code, or select it and press Enter, to edit it. While the controller answers with "
     "program-mode access (<b>*ONLINE*</b> in the status bar) the new value is written to it at once; offline "
     "only the document changes.</p>"
     "<p>The <b>rackPilot</b> menu reads the selected folder or all codes from the controller, dumps them to "
     "it, fetches the event, audit and transaction logs into text files, retries or drops the link and opens "
     "the terminal emulator. The filter box above the list narrows the rows by description; "
     "<b>Known values only</b> hides codes whose value has not been read or entered. Drop .ml files on the "
     "window to open them.</p>"
     "<h3>Program codes by folder</h3>",
     CodeHelpTopics::index},
    {HelpContext::kTerminal, "Terminal Emulator",
     "<p>Type a host command in the entry box and press Enter, or choose one from the Commands menu, which "
     "puts its template into the box. F4 sends EQ. The up and down keys bring back the lines entered before. "
     "PLAY runs a macro file; Esc stops a running macro. The transcript can be saved with Save Log As.</p>"
     "<p>Press F1 while the entry box names a command to read that command's page.</p>"
     "<h3>Host commands</h3>",
     TerminalHelpTopics::index},
    {HelpContext::kTransfer, "File Transfer",
     "<p>This window follows one file moving between rigTender and a networked controller by FTP: the file's "
     "name and direction in the caption, the percentage done and the bar. Cancel stops the transfer; a "
     "document that was being read is then closed again.</p>",
     nullptr},
    {HelpContext::kCommSetup, "Options for this rackPilot",
     "<p>Chooses how this document reaches its controller: a COM port with the controller's unit address "
     "(0 to 99 on a shared line), or TCP/IP with the controller's IP address. After OK the document tries the "
     "link at once and shows the result in the status bar.</p>",
     nullptr},
    {HelpContext::kFirmware, "Upgrade Firmware",
     "<p>Loads new firmware into a networked controller. The first page asks whether the controller's memory "
     "is to be erased as well; the second page shows each step while the firmware image moves to the "
     "controller and the controller restarts. Do not switch the controller off meanwhile. Cancel asks the "
     "upgrade to stop at the next safe step.</p>",
     nullptr},
    {HelpContext::kGeneralOptions, "General Options",
     "<p>Settings of the program that hold for every document: whether the program-code list shows each "
     "code's security level, and what the printed listing includes (security levels, and which levels are "
     "printed at all). They are kept for the next start.</p>",
     nullptr},
};

// Lists every written topic except the contents itself, in table order. It also reports topics
// such as the transfer page that no other page links to.
QString contentsList()
{
    QString list = QStringLiteral("<ul>");
    for (const WrittenTopic& written : kWritten) {
        // Titles go through link, which escapes them, so a title with "&" or "<" still reads as
        // text.
        if (written.topic != HelpContext::kContents)
            list += QStringLiteral("<li>") + HelpTopics::link(written.topic, QString::fromLatin1(written.title))
                    + QStringLiteral("</li>");
    }
    return list + QStringLiteral("</ul>");
}

} // namespace

QUrl HelpTopics::url(int topic)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    // Topic 110 gives the URL "topic:110", with the number as its whole path.
    url.setPath(QString::number(topic));
    return url;
}

std::optional<int> HelpTopics::topicOf(const QUrl& url)
{
    // Links of any other scheme are refused, which keeps the browser from loading them.
    if (url.scheme() != QLatin1String(kScheme))
        return std::nullopt;
    bool ok = false;
    // "topic:abc" fails the conversion and names no topic.
    const int topic = url.path().toInt(&ok);
    return ok ? std::optional<int>(topic) : std::nullopt;
}

QString HelpTopics::link(int topic, const QString& text)
{
    // The two-argument arg fills %1 and %2 in one pass. A "%2" inside the URL therefore cannot be
    // substituted again by the text.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url(topic).toString(), text.toHtmlEscaped());
}

QString HelpTopics::paragraph(const QString& text)
{
    // The text is escaped, so these helpers accept plain text and never take markup.
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString HelpTopics::heading(const QString& text)
{
    return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>");
}

std::optional<HelpTopic> HelpTopics::findWritten(int topic)
{
    // Only the first row with a matching number is used.
    for (const WrittenTopic& written : kWritten) {
        if (written.topic != topic)
            continue;
        QString body = QString::fromLatin1(written.body);
        // The generated part is built anew on each request, so it follows the current tables.
        if (written.generated != nullptr)
            body += written.generated();
        return HelpTopic{QString::fromLatin1(written.title), body};
    }
    return std::nullopt;
}

std::optional<HelpTopic> HelpTopics::find(int topic)
{
    // A written page takes precedence over a code or command page with the same number.
    if (std::optional<HelpTopic> written = findWritten(topic))
        return written;
    if (std::optional<HelpTopic> code = CodeHelpTopics::find(topic))
        return code;
    // When no source has the number, this returns nullopt, so exists and html report no page.
    return TerminalHelpTopics::find(topic);
}

QString HelpTopics::title(int topic)
{
    const std::optional<HelpTopic> found = find(topic);
    // An unknown topic gives an empty title.
    return found ? found->title : QString();
}

QString HelpTopics::html(int topic)
{
    const std::optional<HelpTopic> found = find(topic);
    if (!found)
        return {};
    // The title is escaped once and placed twice, since arg fills every %1: in the document title
    // and in the heading.
    const QString title = found->title.toHtmlEscaped();
    // The body is appended unescaped, because it is already HTML.
    QString page = QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2>").arg(title);
    page += found->body;
    // Every page except the contents ends with a link back to the contents.
    if (topic != HelpContext::kContents)
        page += QStringLiteral("<hr><p>") + link(HelpContext::kContents, QStringLiteral("Contents"))
                + QStringLiteral("</p>");
    return page + QStringLiteral("</body></html>");
}

} // namespace rt::ui
