// rigtender: the desktop program.
#include <QApplication>
#include <cstdio>

#include "ui/shell/AppTitle.h"
#include "ui/shell/CommandLine.h"
#include "ui/shell/FirstPaintReport.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/shell/SingleInstance.h"

int main(int argc, char** argv)
{
    using namespace rt::ui;
    // Version and help need no display: they are answered before Qt starts.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    if (const QString info = CommandLine::parse(given).infoText(); !info.isEmpty()) {
        std::printf("%s\n", qPrintable(info));
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(kCompanyKey));
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setDesktopFileName(QStringLiteral("rigtender"));

    const CommandLine commandLine = CommandLine::parse(QApplication::arguments().mid(1));
    if (!commandLine.ok()) {
        std::fprintf(stderr, "rigtender: %s\n%s\n", qPrintable(commandLine.error), qPrintable(CommandLine::usage()));
        return 2;
    }

    // A second start never shows an error: it hands its command line over and ends.
    SingleInstance instance;
    if (!instance.claim() && instance.handOver(commandLine.arguments()))
        return 0;

    QtPlatform platform;
    RigTenderApp rigTender(platform);
    rigTender.listenTo(instance);
    if (!rigTender.start(commandLine))
        return 1;
    // Last, so that it sees the first paint before the work waiting for it and
    // the timing ends with the picture.
    FirstPaintReport::installIfAsked();
    return QApplication::exec();
}
