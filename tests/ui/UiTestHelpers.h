#pragma once
// Drives modal dialogs from tests: the action runs on the dialog once it is the
// active modal widget, polled by a timer while the dialog's own loop runs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace rt::ui::test {

// Counts the window-title changes a widget goes through.
class TitleChanges : public QObject {
public:
    explicit TitleChanges(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            ++count;
        return false;
    }
};

inline void onModal(std::function<void(QWidget*)> action, int timeoutMs = 20000)
{
    auto* timer = new QTimer;
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, action = std::move(action), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += timer->interval();
        if (modal == nullptr && *waited < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (modal != nullptr)
            action(modal);
    });
    timer->start(20);
}

// Settings of the test live in a temporary folder, never in the user's own.
inline void isolateSettings(const QTemporaryDir& dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

#ifdef RT_INSTANCE_HELPER_PATH
// Runs rt_instance_helper (a second start) in a folder and gives its exit code;
// this process's events are served meanwhile, since the hand-over needs them.
inline int runInstanceHelper(const QStringList& arguments, const QString& folder)
{
    QProcess helper;
    helper.setWorkingDirectory(folder);
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.start(QStringLiteral(RT_INSTANCE_HELPER_PATH), arguments);
    QElapsedTimer clock;
    clock.start();
    while (helper.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        helper.waitForFinished(10);
    }
    if (helper.state() != QProcess::NotRunning) {
        helper.kill();
        helper.waitForFinished();
        return -2;
    }
    return helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
}
#endif

} // namespace rt::ui::test
