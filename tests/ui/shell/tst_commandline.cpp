// What the program is asked to do by its arguments.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "ui/shell/CommandLine.h"

using rt::ui::CommandLine;
using Action = CommandLine::Action;
// Registering Action as a metatype lets it serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void versionAndHelpNeedNoDisplay();
    void argumentsAskForTheSameElsewhere_data();
    void argumentsAskForTheSameElsewhere();
};

// Arguments exclude the program name. On any error, ok is false, the action falls back to
// NewDocument, and file and printer stay empty. Only one file may be named. --print takes exactly
// one file, and --print-to takes exactly a file and a printer, so a missing or an extra word
// fails. --version and --help must stand alone. A file name is kept exactly as given, spaces and
// all, and is not made absolute.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("printer");

    QTest::newRow("nothing") << QStringList{} << true << Action::NewDocument << "" << "";
    QTest::newRow("file") << QStringList{"rack 7.ml"} << true << Action::Open << "rack 7.ml" << "";
    QTest::newRow("print") << QStringList{"--print", "a.ml"} << true << Action::Print << "a.ml" << "";
    QTest::newRow("print-to") << QStringList{"--print-to", "a.ml", "Shop Laser"} << true << Action::PrintTo << "a.ml"
                              << "Shop Laser";
    QTest::newRow("print without file") << QStringList{"--print"} << false << Action::NewDocument << "" << "";
    QTest::newRow("print-to without printer") << QStringList{"--print-to", "a.ml"} << false << Action::NewDocument
                                              << "" << "";
    QTest::newRow("print-to extra") << QStringList{"--print-to", "a.ml", "p", "x"} << false << Action::NewDocument
                                    << "" << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false << Action::NewDocument << "" << "";
    QTest::newRow("two files") << QStringList{"a.ml", "b.ml"} << false << Action::NewDocument << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << true << Action::ShowVersion << "" << "";
    QTest::newRow("help") << QStringList{"--help"} << true << Action::ShowHelp << "" << "";
    QTest::newRow("version with a file") << QStringList{"--version", "a.ml"} << false << Action::NewDocument << ""
                                         << "";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, file);
    QFETCH(QString, printer);
    const CommandLine result = CommandLine::parse(arguments);
    QCOMPARE(result.ok(), ok);
    QCOMPARE(result.action, action);
    QCOMPARE(result.file, file);
    QCOMPARE(result.printer, printer);
    // A failed parse must always carry a non-empty error.
    QVERIFY(result.ok() || !result.error.isEmpty());
    // Only the version and help actions produce info text; every other action, and every failure,
    // leaves it empty.
    const bool informs = action == Action::ShowVersion || action == Action::ShowHelp;
    QCOMPARE(result.infoText().isEmpty(), !informs);
}

// The program answers --version and --help and ends before it looks for a
// display: run here with none at all.
void TestCommandLine::versionAndHelpNeedNoDisplay()
{
#ifdef RT_DESKTOP_PATH
    const QString usage = QStringLiteral("usage: rigtender [--tcp HOST[:PORT]] [FILE | --print FILE | --print-to FILE "
                                         "PRINTER]\n       rigtender --help | --version\n");
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("--version"), QStringLiteral("rigTender 0.09\n")},
        {QStringLiteral("--help"), usage},
    };
    // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed from the child's environment, so
    // any attempt to reach a display would show up here as a crash, a non-zero exit or text on
    // stderr.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [option, expected] : cases) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(RT_DESKTOP_PATH), {option});
        // Waiting up to a minute lets a slow build machine finish; a timeout fails the test
        // instead of hanging it.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), expected);
        // stderr must be empty, so even a warning printed on the way out fails the test.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    }
#else
    // Without RT_DESKTOP_PATH set by the build there is no program to start, so the test is
    // skipped rather than failed.
    QSKIP("the desktop program was not built");
#endif
}

// arguments() rebuilds what is handed to a running instance. A relative file is made absolute
// against the current directory and cleaned, so "sub/../a.ml" becomes the current path plus
// "/a.ml". An absolute file, a printer name and the --tcp value pass through unchanged, and the
// options keep their order.
void TestCommandLine::argumentsAskForTheSameElsewhere_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("handed");
    const QString here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << QStringList{};
    QTest::newRow("relative file") << QStringList{"rack 7.ml"} << QStringList{here + "/rack 7.ml"};
    QTest::newRow("absolute file") << QStringList{"/racks/a.ml"} << QStringList{"/racks/a.ml"};
    QTest::newRow("print") << QStringList{"--print", "sub/../a.ml"} << QStringList{"--print", here + "/a.ml"};
    QTest::newRow("print-to") << QStringList{"--print-to", "a.ml", "Shop Laser"}
                              << QStringList{"--print-to", here + "/a.ml", "Shop Laser"};
    QTest::newRow("tcp") << QStringList{"--tcp", "127.0.0.1:7734"} << QStringList{"--tcp", "127.0.0.1:7734"};
    QTest::newRow("tcp and print") << QStringList{"--tcp", "127.0.0.1", "--print", "/a.ml"}
                                   << QStringList{"--tcp", "127.0.0.1", "--print", "/a.ml"};
}

// Files are not compared, because the original keeps the relative name as typed while the received
// one holds the absolute form. Parsing the handed list and calling arguments() again must return
// it unchanged, so handing a request on a second time alters nothing.
void TestCommandLine::argumentsAskForTheSameElsewhere()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, handed);
    const CommandLine original = CommandLine::parse(given);
    QVERIFY(original.ok());
    QCOMPARE(original.arguments(), handed);
    // The running instance understands them as the same request.
    const CommandLine received = CommandLine::parse(handed);
    QVERIFY(received.ok());
    QCOMPARE(received.action, original.action);
    QCOMPARE(received.printer, original.printer);
    QCOMPARE(received.tcpLink, original.tcpLink);
    QCOMPARE(received.arguments(), handed);
}

// The parser needs no widgets, so the test runs under a core application; the help and version
// check starts its own process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
