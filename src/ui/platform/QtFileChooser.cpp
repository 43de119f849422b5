/*
 * Shows Qt file dialogs for open and save requests, first turning the core's pipe-separated filter
 * string into Qt's name-filter form. run builds one QFileDialog per call, owned by the set owner
 * or else the active window, and returns the first selected path, or nothing when the user
 * cancels.
 */
#include "ui/platform/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

QString qtPatterns(const QString& patterns)
{
    QStringList result;
    for (const QString& raw : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        // Both spellings of "everything" become Qt's "*", which also matches names without a dot.
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
            result << QStringLiteral("*");
            continue;
        }
        // Each pattern is kept as written plus in lower and upper case, skipping duplicates,
        // because Qt matches case-sensitively; "*.txt" gives "*.txt *.TXT".
        for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()}) {
            if (!result.contains(variant))
                result << variant;
        }
    }
    return result.join(QLatin1Char(' '));
}

// The description's own "(...)" is only a label there; Qt reads its patterns from it.
QString withoutPatternLabel(const QString& description)
{
    // Matches one trailing parenthesised group without nested parentheses, together with the
    // spaces around it.
    static const QRegularExpression kLabel(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString name = description;
    name.remove(kLabel);
    return name.trimmed();
}

} // namespace

QString QtFileChooser::toQtFilter(const std::string& filter)
{
    const QStringList parts = toQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts come as description/patterns pairs; "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"
    // yields "Text Files (*.txt *.TXT);;All Files (*)", and the empty part from the trailing "||"
    // stops the loop.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        const QString patterns = qtPatterns(parts[i + 1]);
        // A pair whose pattern list holds nothing is dropped.
        if (patterns.isEmpty())
            continue;
        filters << QStringLiteral("%1 (%2)").arg(withoutPatternLabel(parts[i]), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> QtFileChooser::chooseSaveFile(const FileDialogRequest& request)
{
    return run(request, true);
}

std::optional<std::string> QtFileChooser::chooseOpenFile(const FileDialogRequest& request)
{
    return run(request, false);
}

std::optional<std::string> QtFileChooser::run(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(m_owner ? m_owner.data() : QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("QtFileChooser"));
    dialog.setWindowTitle(toQt(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filter = toQtFilter(request.filter);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    QString extension = toQt(request.defaultExtension);
    // Qt wants the suffix without its dot, so ".txt" becomes "txt".
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    dialog.setDefaultSuffix(extension);
    if (!request.defaultName.empty())
        dialog.selectFile(toQt(request.defaultName));
    // A cancelled dialog, or an accepted one with nothing selected, gives no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return fromQt(dialog.selectedFiles().front());
}

} // namespace rt::ui
