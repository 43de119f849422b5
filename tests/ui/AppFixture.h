#pragma once
// The application as the Qt tests of documents run it: settings in a folder of
// the test, the desktop platform, the application object, the recording fakes
// the documents ask through, and the simulator on loopback with its command log.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "UiTestHelpers.h"
#include "support/FakePlatform.h"
#include "support/Loopback.h"
#include "support/SimProcess.h"
#include "ui/config/CConfigFrame.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"

namespace rt::ui::test {

// The lines of a text file, empty ones left out; none when it cannot be read.
inline QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class AppFixture {
public:
    // Once, before any test of the case touches the settings.
    void isolate() { isolateSettings(dir); }

    // Before each test: a fresh application and fresh fakes.
    void start()
    {
        qt = std::make_unique<QtPlatform>();
        app = std::make_unique<RigTenderApp>(*qt);
        fake = std::make_unique<rt::test::FakePlatform>();
    }

    // After each test: the application closes its frames first.
    void stop()
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sim.reset();
        qt.reset();
        fake.reset();
        QFile::remove(simLogPath());
    }

    // The simulator on a free loopback port, logging every command it takes.
    bool startSim(const std::vector<std::string>& extra = {})
    {
        sim = std::make_unique<rt::test::SimProcess>();
        std::vector<std::string> options{"--tcp", "127.0.0.1:0", "--log", simLogPath().toStdString()};
        options.insert(options.end(), extra.begin(), extra.end());
        return sim->start(options);
    }
    std::string simError() const { return sim ? sim->error() : std::string("no simulator"); }
    QString simLogPath() const { return dir.filePath(QStringLiteral("sim.log")); }
    QStringList simLog() const { return readLines(simLogPath()); }
    // The link that reaches the simulator, for a new configuration document.
    TcpLinkRequest simLink() const { return TcpLinkRequest{rt::test::kLoopback, sim->tcpPort()}; }

    QTemporaryDir dir;
    std::unique_ptr<QtPlatform> qt;
    std::unique_ptr<RigTenderApp> app;
    std::unique_ptr<rt::test::FakePlatform> fake;
    std::unique_ptr<rt::test::SimProcess> sim;
};

} // namespace rt::ui::test
