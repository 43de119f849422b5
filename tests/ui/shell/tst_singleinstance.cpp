// A second start hands its command line to the first and ends; real processes, a
// server name of the test's own.
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "UiTestHelpers.h"
#include "ui/shell/SingleInstance.h"

using rt::ui::SingleInstance;

using rt::ui::test::runInstanceHelper;

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartHandsOverItsFile();
    void secondStartHandsOverItsWholeCommandLine_data();
    void secondStartHandsOverItsWholeCommandLine();
    void secondStartWithoutFileAsksForNewDocument();
    void malformedHandOverIsIgnored();
    void firstStartClaimsTheName();
    void leftoverOfCrashedInstanceIsTakenOver();
    void defaultNameIsPerUser();

private:
    QTemporaryDir m_dir;
};

void TestSingleInstance::secondStartHandsOverItsFile()
{
    // Each test uses its own socket path inside m_dir, so no test meets another test's listener or
    // the per-user default name.
    const QString name = m_dir.filePath(QStringLiteral("handover.sock"));
    SingleInstance first(name);
    // The first instance must be listening before the helper starts. Otherwise the helper finds
    // nobody and claims the name itself, as in firstStartClaimsTheName.
    QVERIFY(first.claim());
    // The spy is attached before the helper runs, so an emission that comes early is not missed.
    QSignalSpy files(&first, &SingleInstance::commandLineHandedOver);

    // The second start runs elsewhere: its relative name arrives as its absolute path.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
    const QString workFolder = m_dir.filePath(QStringLiteral("work"));
    // The helper is a separate process whose current folder is workFolder. An exit code of 0 means
    // it handed its arguments over and quit.
    QCOMPARE(runInstanceHelper({QStringLiteral("start"), name, QStringLiteral("racks/Bay 3.ml")}, workFolder), 0);
    // The hand-over reaches the first instance through the event loop, after the helper has gone.
    // The count is therefore polled, with a long bound to allow for a real process start.
    QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 20000);
    // Worked example: "racks/Bay 3.ml", started in <m_dir>/work, arrives as the one-element list
    // <m_dir>/work/racks/Bay 3.ml, with the space kept.
    QCOMPARE(files.at(0).at(0).toStringList(), QStringList{QDir(workFolder).filePath(QStringLiteral("racks/Bay 3.ml"))});
}

void TestSingleInstance::secondStartHandsOverItsWholeCommandLine_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("received");
    const QString work = m_dir.filePath(QStringLiteral("work"));
    // Quotes, a line break and accented letters in one name check that the hand-over carries such
    // characters intact.
    const QString odd = QStringLiteral("Bay \"7\"\nnew line \u00e9t\u00e9.ml");
    // Only file names are resolved against the work folder. Options, an address and a printer name
    // pass unchanged, and an absolute path stays as given.
    QTest::newRow("print") << QStringList{"--print", "a.ml"} << QStringList{"--print", work + "/a.ml"};
    QTest::newRow("print-to") << QStringList{"--print-to", "racks/a.ml", "Shop Laser"}
                              << QStringList{"--print-to", work + "/racks/a.ml", "Shop Laser"};
    QTest::newRow("tcp") << QStringList{"--tcp", "127.0.0.1:7734"} << QStringList{"--tcp", "127.0.0.1:7734"};
    QTest::newRow("tcp and file") << QStringList{"--tcp", "127.0.0.1", "/abs/b.ml"}
                                  << QStringList{"--tcp", "127.0.0.1", "/abs/b.ml"};
    QTest::newRow("odd name") << QStringList{odd} << QStringList{work + QLatin1Char('/') + odd};
}

void TestSingleInstance::secondStartHandsOverItsWholeCommandLine()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, received);
    const QString name = m_dir.filePath(QStringLiteral("whole.sock"));
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy handed(&first, &SingleInstance::commandLineHandedOver);
    // mkpath also succeeds when an earlier data row has already made the folder, since all rows
    // share m_dir.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
    QCOMPARE(runInstanceHelper(QStringList{QStringLiteral("start"), name} + given, m_dir.filePath(QStringLiteral("work"))), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, 20000);
    QCOMPARE(handed.at(0).at(0).toStringList(), received);
}

void TestSingleInstance::malformedHandOverIsIgnored()
{
    const QString name = m_dir.filePath(QStringLiteral("malformed.sock"));
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy handed(&first, &SingleInstance::commandLineHandedOver);
    // Three lines the first instance must reject: a bare path, an array holding a number, and an
    // empty object. Each goes over its own connection.
    for (const QByteArray& line : {QByteArray("/just/a/file.ml\n"), QByteArray("[\"a\", 3]\n"), QByteArray("{}\n")}) {
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(5000));
        socket.write(line);
        QVERIFY(socket.waitForBytesWritten(5000));
        // The first instance drops each connection. Waiting for that ensures every bad line was
        // handled before the good one below is sent.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
    }
    // A good one afterwards still arrives, and the bad ones never did.
    QVERIFY(first.handOver({QStringLiteral("/abs/c.ml")}));
    // Exactly one emission proves that none of the three bad lines produced one.
    QTRY_COMPARE_WITH_TIMEOUT(handed.count(), 1, 5000);
    QCOMPARE(handed.at(0).at(0).toStringList(), QStringList{QStringLiteral("/abs/c.ml")});
}

void TestSingleInstance::secondStartWithoutFileAsksForNewDocument()
{
    const QString name = m_dir.filePath(QStringLiteral("new.sock"));
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy files(&first, &SingleInstance::commandLineHandedOver);
    QCOMPARE(runInstanceHelper({QStringLiteral("start"), name}, m_dir.path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 20000);
    // With no arguments the helper hands over an empty list.
    QCOMPARE(files.at(0).at(0).toStringList(), QStringList());
}

void TestSingleInstance::firstStartClaimsTheName()
{
    const QString name = m_dir.filePath(QStringLiteral("alone.sock"));
    // Nobody listens: the helper becomes the first instance itself.
    QCOMPARE(runInstanceHelper({QStringLiteral("start"), name, QStringLiteral("x.ml")}, m_dir.path()), 5);
    SingleInstance again(name);
    // Once the helper has exited, its name can be claimed again.
    QVERIFY(again.claim());
    SingleInstance third(name);
    // A second claim in the same process fails while `again` still holds the name.
    QVERIFY(!third.claim());
}

void TestSingleInstance::leftoverOfCrashedInstanceIsTakenOver()
{
    const QString name = m_dir.filePath(QStringLiteral("crashed.sock"));
    // The "crash" mode leaves its socket file behind, as the next line checks.
    QCOMPARE(runInstanceHelper({QStringLiteral("crash"), name}, m_dir.path()), 0);
    QVERIFY(QFile::exists(name));
    SingleInstance next(name);
    QVERIFY(next.claim());
    // The claim succeeds over the leftover file, and the instance really listens.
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
