// A second start hands its file to the first and ends; real processes, a server
// name of the test's own.
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "UiTestHelpers.h"
#include "ui/shell/SingleInstance.h"

using rt::ui::SingleInstance;

namespace {

int runHelper(const QStringList& arguments, const QString& folder)
{
    QProcess helper;
    helper.setWorkingDirectory(folder);
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.start(QStringLiteral(RT_INSTANCE_HELPER_PATH), arguments);
    // The helper's hand-over needs this process's event loop to answer.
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

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartHandsOverItsFile();
    void secondStartWithoutFileAsksForNewDocument();
    void firstStartClaimsTheName();
    void leftoverOfCrashedInstanceIsTakenOver();
    void defaultNameIsPerUser();

private:
    QTemporaryDir m_dir;
};

void TestSingleInstance::secondStartHandsOverItsFile()
{
    const QString name = m_dir.filePath(QStringLiteral("handover.sock"));
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy files(&first, &SingleInstance::fileHandedOver);

    // The second start runs elsewhere: its relative name arrives as its absolute path.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
    const QString workFolder = m_dir.filePath(QStringLiteral("work"));
    QCOMPARE(runHelper({QStringLiteral("start"), name, QStringLiteral("racks/Bay 3.ml")}, workFolder), 0);
    QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 20000);
    QCOMPARE(files.at(0).at(0).toString(), QDir(workFolder).filePath(QStringLiteral("racks/Bay 3.ml")));
}

void TestSingleInstance::secondStartWithoutFileAsksForNewDocument()
{
    const QString name = m_dir.filePath(QStringLiteral("new.sock"));
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy files(&first, &SingleInstance::fileHandedOver);
    QCOMPARE(runHelper({QStringLiteral("start"), name}, m_dir.path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 20000);
    QCOMPARE(files.at(0).at(0).toString(), QString());
}

void TestSingleInstance::firstStartClaimsTheName()
{
    const QString name = m_dir.filePath(QStringLiteral("alone.sock"));
    // Nobody listens: the helper becomes the first instance itself.
    QCOMPARE(runHelper({QStringLiteral("start"), name, QStringLiteral("x.ml")}, m_dir.path()), 5);
    SingleInstance again(name);
    QVERIFY(again.claim());
    SingleInstance third(name);
    QVERIFY(!third.claim());
}

void TestSingleInstance::leftoverOfCrashedInstanceIsTakenOver()
{
    const QString name = m_dir.filePath(QStringLiteral("crashed.sock"));
    QCOMPARE(runHelper({QStringLiteral("crash"), name}, m_dir.path()), 0);
    QVERIFY(QFile::exists(name));
    SingleInstance next(name);
    QVERIFY(next.claim());
    QVERIFY(next.listening());
}

void TestSingleInstance::defaultNameIsPerUser()
{
    SingleInstance instance;
    QVERIFY(instance.serverName().endsWith(QStringLiteral("/rigTender.net")));
    QVERIFY(instance.serverName().startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
