// rt-bench-empty-window: the smallest Qt Widgets program that shows a main
// window; the benchmark compares the desktop program's start with its start.
// Reports its first paint as the desktop program does (FirstPaintReport).
#include <QApplication>
#include <QMainWindow>

#include "ui/shell/FirstPaintReport.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    rt::ui::FirstPaintReport::installIfAsked();
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
