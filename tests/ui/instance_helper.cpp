// A second rigTender start for the single-instance tests, in a process of its own.
//   rt_instance_helper start NAME [ARGS]  hand the command line ARGS over as rigtender does;
//                                         exit 0 handed over, 5 became the first, 3 bad ARGS
//   rt_instance_helper crash NAME         claim NAME and die without cleaning up
#include <QCoreApplication>
#include <cstdlib>

#include "ui/shell/CommandLine.h"
#include "ui/shell/SingleInstance.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    rt::ui::SingleInstance instance(args[2]);
    if (args[1] == QLatin1String("crash")) {
        if (!instance.claim())
            return 6;
        std::_Exit(0);
    }
    if (instance.claim())
        return 5;
    const rt::ui::CommandLine commandLine = rt::ui::CommandLine::parse(args.mid(3));
    if (!commandLine.ok())
        return 3;
    return instance.handOver(commandLine.arguments()) ? 0 : 4;
}
