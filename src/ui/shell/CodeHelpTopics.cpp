/*
 * Builds help pages and an index for the catalogue's program codes. Both walk the same folders, 0
 * to 12 and the shared recipe folder. Each code is tied to the help context number that EditCheck
 * gives its edit dialog, so a help request from that dialog finds the matching page. Pages are
 * HTML made from the code's help text, folder name, range hint, option lines and security-level
 * rule.
 */
#include "ui/shell/CodeHelpTopics.h"

#include <string>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "config/CodeEntry.h"
#include "config/EditCheck.h"
#include "ui/platform/QtText.h"
#include "ui/shell/HelpContext.h"

namespace rt::ui {
namespace {

constexpr char kNoHelpText[] = "The catalogue has no help text for this program code.";
constexpr char kReadOnly[] = "The controller keeps this code itself: it can only be read.";
constexpr char kWithLevel[] = "It has a security level (Level 1 to 3), chosen in its edit dialog.";
constexpr char kWithoutLevel[] = "It has no security level.";
constexpr char kAllRecipes[] = "Recipe 1 to Recipe 12";

// The folders whose codes the index and the pages cover: every recipe shares
// the codes of the first recipe folder.
constexpr int kFolders[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, catalog::kRecipeFolder};

// A code together with the folder it was listed under; both feed its help context and its title.
struct CodePlace {
    int folder;
    const catalog::CodeDescriptor* descriptor;
};

// The help context the code's edit dialog carries.
int contextOf(const CodePlace& place)
{
    // Builds a temporary entry holding only the folder, descriptor and code number, and asks
    // EditCheck for the context the edit dialog uses.
    CodeEntry entry;
    entry.folder = place.folder;
    entry.descriptor = place.descriptor;
    entry.codeNumber = catalog::CodeNumber(*place.descriptor);
    return EditCheck::HelpContext(entry);
}

QString folderName(int folder)
{
    // The recipe folder stands for all twelve recipes. Other folders take the catalogue's name, or
    // an empty name when the catalogue has none.
    if (folder == catalog::kRecipeFolder)
        return QString::fromLatin1(kAllRecipes);
    const catalog::FolderInfo* info = catalog::folderInfo(folder);
    return info != nullptr ? toQt(std::string(info->name)) : QString();
}

QString titleOf(const CodePlace& place)
{
    // Titles read as the directory mnemonic, or "Recipe" for the recipe folder, followed by the
    // code's description.
    const std::string directory = place.folder == catalog::kRecipeFolder ? "Recipe" : catalog::DirectoryMnemonic(place.folder, 0);
    return toQt(directory) + QLatin1Char(' ') + toQt(std::string(place.descriptor->description));
}

QString bodyOf(const CodePlace& place)
{
    const catalog::CodeDescriptor& descriptor = *place.descriptor;
    const std::string help = catalog::helpText(descriptor);
    QString body = HelpTopics::paragraph(help.empty() ? QString::fromLatin1(kNoHelpText) : toQt(help));
    body += QStringLiteral("<p><b>Folder:</b> %1</p>").arg(folderName(place.folder).toHtmlEscaped());
    // Read-only codes end after the folder line, with no range, options, security level or
    // Configuration Window link.
    if (catalog::IsReadOnly(descriptor))
        return body + HelpTopics::paragraph(QString::fromLatin1(kReadOnly));
    // Range and option texts are HTML-escaped, so characters such as < in them show literally.
    body += QStringLiteral("<p><b>Valid Range:</b> %1</p>").arg(toQt(EditCheck::RangeHint(descriptor)).toHtmlEscaped());
    const std::vector<std::string> options = EditCheck::OptionLines(descriptor);
    if (!options.empty()) {
        body += QStringLiteral("<ul>");
        for (const std::string& option : options)
            body += QStringLiteral("<li>") + toQt(option).toHtmlEscaped() + QStringLiteral("</li>");
        body += QStringLiteral("</ul>");
    }
    // This entry sets only the descriptor, for the security-level question.
    CodeEntry entry;
    entry.descriptor = &descriptor;
    body += HelpTopics::paragraph(QString::fromLatin1(entry.hasSecurityLevel() ? kWithLevel : kWithoutLevel));
    return body + QStringLiteral("<p>") + HelpTopics::link(HelpContext::kConfigWindow, QStringLiteral("Configuration Window"))
           + QStringLiteral("</p>");
}

} // namespace

std::optional<HelpTopic> CodeHelpTopics::find(int topic)
{
    // Linear search through every listed code in folder order. The first code whose context equals
    // the topic wins, so if two codes share a context, the earlier folder's page is returned.
    for (int folder : kFolders) {
        for (const catalog::CodeDescriptor* descriptor : catalog::folderCodes(folder)) {
            const CodePlace place{folder, descriptor};
            if (contextOf(place) == topic)
                return HelpTopic{titleOf(place), bodyOf(place)};
        }
    }
    return std::nullopt;
}

QString CodeHelpTopics::index()
{
    QString index;
    for (int folder : kFolders) {
        const std::vector<const catalog::CodeDescriptor*> codes = catalog::folderCodes(folder);
        // Folders without codes get no heading in the index.
        if (codes.empty())
            continue;
        index += HelpTopics::heading(folderName(folder)) + QStringLiteral("<ul>");
        for (const catalog::CodeDescriptor* descriptor : codes) {
            const CodePlace place{folder, descriptor};
            index += QStringLiteral("<li>") + HelpTopics::link(contextOf(place), titleOf(place)) + QStringLiteral("</li>");
        }
        index += QStringLiteral("</ul>");
    }
    return index;
}

} // namespace rt::ui
