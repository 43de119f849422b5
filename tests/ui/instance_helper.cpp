// A second rigTender start for the single-instance tests, in a process of its own.
//   rt_instance_helper start NAME [FILE]  hand FILE over; exit 0 handed over, 5 became the first
//   rt_instance_helper crash NAME         claim NAME and die without cleaning up
#include <QCoreApplication>
#include <cstdlib>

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
    return instance.handOver(args.size() > 3 ? args[3] : QString()) ? 0 : 4;
}
