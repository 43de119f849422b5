// rigtender-bench: the desktop program's side of scripts/bench.
//   rigtender-bench session --tcp HOST:PORT --sim-log FILE --replay TOOL --folder DIR
//                           --ftp-port N --ftp-password TEXT --ftp-file NAME [--repeats N]
//   rigtender-bench files --folder DIR [--rounds N]
// "session" starts the desktop program on the simulator and runs its operations
// under the event-loop watchdog (DesktopSession); "files" times the documents'
// load and save beside plain file I/O (FileTimings). Settings live in a
// temporary folder, and every address of the update check points at loopback.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "DesktopSession.h"
#include "FileTimings.h"
#include "StallWatch.h"
#include "transfer/FirmwareSettings.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/AppTitle.h"
#include "ui/shell/CommandLine.h"
#include "ui/shell/RigTenderApp.h"

namespace {

using namespace rt;

constexpr char kUsage[] =
    "usage: rigtender-bench session --tcp HOST:PORT --sim-log FILE --replay TOOL --folder DIR\n"
    "                               --ftp-port N --ftp-password TEXT --ftp-file NAME [--repeats N]\n"
    "       rigtender-bench files --folder DIR [--rounds N]\n";
constexpr int kDefaultRounds = 11;
// Nothing listens there: an update check that ran anyway would reach nobody.
constexpr char kNowhere[] = "127.0.0.1:9";
const char* const kUpdateAddresses[] = {"Server", "WebSite", "UpgradeAddress"};

QString valueOf(const QStringList& arguments, const char* name)
{
    const qsizetype at = arguments.indexOf(QLatin1String(name));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

int runSession(const QStringList& arguments, ui::QtPlatform& qt)
{
    bench::SessionOptions options;
    options.link = valueOf(arguments, "--tcp");
    options.simLog = valueOf(arguments, "--sim-log");
    options.replayTool = valueOf(arguments, "--replay");
    options.folder = valueOf(arguments, "--folder");
    options.ftpPort = valueOf(arguments, "--ftp-port").toInt();
    options.ftpPassword = valueOf(arguments, "--ftp-password");
    options.ftpFile = valueOf(arguments, "--ftp-file");
    if (const QString repeats = valueOf(arguments, "--repeats"); !repeats.isEmpty())
        options.repeats = repeats.toInt();
    if (options.link.isEmpty() || options.simLog.isEmpty() || options.replayTool.isEmpty()
        || options.folder.isEmpty() || options.ftpPort <= 0 || options.ftpFile.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The terminal's PLAY finds the macro in the current folder.
    QDir::setCurrent(options.folder);
    for (const char* key : kUpdateAddresses)
        qt.profile.setString(kUpdateSection, key, kNowhere);

    ui::RigTenderApp app(qt);
    ui::CommandLine commandLine;
    commandLine.tcpLink = options.link;
    bench::StallWatch watch;
    if (!app.start(commandLine)) {
        std::fputs("rigtender-bench: the program did not start\n", stderr);
        return 1;
    }
    bench::DesktopSession session(app, qt, watch, options);
    if (!session.connect()) {
        std::fprintf(stderr, "rigtender-bench: no controller answers at %s\n", qPrintable(options.link));
        return 1;
    }
    return session.run() ? 0 : 1;
}

int runFiles(const QStringList& arguments, ui::QtPlatform& qt)
{
    const QString folder = valueOf(arguments, "--folder");
    const QString rounds = valueOf(arguments, "--rounds");
    if (folder.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return bench::timeFiles(qt.platform(), folder.toStdString(), rounds.isEmpty() ? kDefaultRounds : rounds.toInt())
               ? 0
               : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(ui::kCompanyKey));
    QApplication::setApplicationName(QString::fromLatin1(ui::kAppTitle));
    const QStringList arguments = QApplication::arguments().mid(1);

    QTemporaryDir settings;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ui::QtPlatform qt;

    const QString mode = arguments.value(0);
    if (mode == QStringLiteral("session"))
        return runSession(arguments, qt);
    if (mode == QStringLiteral("files"))
        return runFiles(arguments, qt);
    std::fputs(kUsage, stderr);
    return 2;
}
