/*
 * Hands work to the desktop through Qt and the xdg-mime tool: openDocument opens a file or address
 * with its default handler, findAssociatedProgram finds the program behind a file type's default
 * desktop entry, and runCommand runs a shell line to completion. The lookup goes from the mime
 * type to xdg-mime's entry name, then to the entry file in the applications directories, then to
 * its Exec line, then to the executable on the search path; any failing step returns empty.
 */
#include "ui/platform/QtShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "ui/platform/QtText.h"

namespace rt::ui {
namespace {

constexpr int kQueryTimeoutMs = 5000;
constexpr int kWaitSliceMs = 50;

QString defaultDesktopEntryFor(const QString& mimeType)
{
    // Without xdg-mime there is no way to ask, so the answer is empty.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return {};
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // A timeout after kQueryTimeoutMs, a crash or a nonzero exit all count as no answer; otherwise
    // the trimmed output is the entry's file name.
    if (!query.waitForFinished(kQueryTimeoutMs) || query.exitStatus() != QProcess::NormalExit
        || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

} // namespace

bool QtShell::openDocument(const std::string& pathOrAddress)
{
    const QString target = toQt(pathOrAddress);
    // An existing path becomes an absolute file URL; anything else, such as a web address, is
    // parsed as user input.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                               : QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

QString QtShell::programOfDesktopEntry(const QString& entryText)
{
    bool inEntry = false;
    for (const QString& rawLine : entryText.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        // Each group header turns the search on or off, so only Exec lines inside [Desktop Entry]
        // count.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            // "Exec=viewer --new %U" splits into three words and yields "viewer".
            const QStringList words = QProcess::splitCommand(line.mid(5));
            return words.isEmpty() ? QString() : words.front();
        }
    }
    return {};
}

std::string QtShell::findAssociatedProgram(const std::string& path)
{
    const QString mimeType = QMimeDatabase().mimeTypeForFile(toQt(path)).name();
    const QString entryName = defaultDesktopEntryFor(mimeType);
    if (entryName.isEmpty())
        return {};
    const QString entryPath =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entryName);
    QFile entry(entryPath);
    if (entryPath.isEmpty() || !entry.open(QIODevice::ReadOnly))
        return {};
    const QString program = programOfDesktopEntry(QString::fromUtf8(entry.readAll()));
    if (program.isEmpty())
        return {};
    const QString found = QStandardPaths::findExecutable(program);
    // A program not found on the search path is returned as the entry wrote it.
    return fromQt(found.isEmpty() ? program : found);
}

int QtShell::runCommand(const std::string& commandLine)
{
    QProcess process;
    // The child's output goes straight to this process's own channels and is not collected.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), toQt(commandLine)});
    // A command that cannot start gives -1.
    if (!process.waitForStarted())
        return -1;
    // The user may not start anything else meanwhile, but the windows keep painting.
    while (!process.waitForFinished(kWaitSliceMs)) {
        // Leaves the loop once the process has stopped, even if the wait did not report it
        // finished.
        if (process.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // A crashed shell gives -1; otherwise the result is its exit code.
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace rt::ui
