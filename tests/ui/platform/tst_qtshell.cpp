// Commands through the command interpreter, desktop entries, and the file dialog's
// filters. No browser or viewer is ever opened here.
#include <QFile>
#include <QFileDialog>
#include <QTest>

#include "UiTestHelpers.h"
#include "ui/platform/QtFileChooser.h"
#include "ui/platform/QtShell.h"

using rt::ui::QtFileChooser;
using rt::ui::QtShell;

class TestQtShell : public QObject {
    Q_OBJECT
private slots:
    void runCommandReturnsExitCode_data();
    void runCommandReturnsExitCode();
    void runCommandWaitsForTheCommand();
    void programOfDesktopEntry_data();
    void programOfDesktopEntry();
    void filterConversion_data();
    void filterConversion();
    void saveDialogUsesRequest();
    void cancelledDialogGivesNothing();
};

// Each row pairs a shell command with the value runCommand must return. A missing program gives
// 127, which is the shell's own code for that case. "kill -9 $$" makes the shell kill itself, and
// that abnormal end must be reported as -1, apart from every normal exit code.
void TestQtShell::runCommandReturnsExitCode_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("success") << "true" << 0;
    QTest::newRow("exit code") << "exit 3" << 3;
    // Redirecting stderr keeps the shell's "not found" message out of the test log without
    // changing the exit code.
    QTest::newRow("unknown program") << "rt-no-such-program-here 2>/dev/null" << 127;
    QTest::newRow("killed") << "kill -9 $$" << -1;
}

void TestQtShell::runCommandReturnsExitCode()
{
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    // A fresh QtShell is built for each row, so no state carries over between commands.
    QtShell shell;
    QCOMPARE(shell.runCommand(command.toStdString()), exitCode);
}

// The command sleeps before it writes, so if runCommand returned before the shell finished, the
// file would be missing or empty when it is read. $((6*7)) expands to 42 only inside a shell, so
// "REPORT 42" also shows that the text went through the command interpreter and was not started as
// a plain program.
void TestQtShell::runCommandWaitsForTheCommand()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QtShell shell;
    // The path is wrapped in single quotes so a temporary directory with spaces in its name stays
    // one shell word.
    const std::string command = "sleep 0.2; printf 'REPORT %s' \"$((6*7))\" > '" + path.toStdString() + "'";
    QCOMPARE(shell.runCommand(command), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("REPORT 42"));
}

// Only the first word of the Exec line of the [Desktop Entry] group counts. Field codes such as %U
// and %f are dropped. A double-quoted path keeps its space. An Exec line under a [Desktop Action]
// group is ignored even when it comes first. A missing Exec line gives an empty result, and so
// does empty text.
void TestQtShell::programOfDesktopEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << "[Desktop Entry]\nName=Sheet\nExec=calcsheet %U\n" << "calcsheet";
    QTest::newRow("quoted path") << "[Desktop Entry]\nExec=\"/opt/my apps/sheet\" --open %f\n" << "/opt/my apps/sheet";
    QTest::newRow("action exec ignored") << "[Desktop Action new]\nExec=other\n[Desktop Entry]\nExec=main %f\n"
                                         << "main";
    QTest::newRow("no exec") << "[Desktop Entry]\nName=x\n" << "";
    QTest::newRow("empty") << "" << "";
}

void TestQtShell::programOfDesktopEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, program);
    QCOMPARE(QtShell::programOfDesktopEntry(entry), program);
}

// Filters in the "description|patterns|...||" form become Qt's ";;"-separated form. In the first
// row, "*.txt" gains its upper-case twin "*.TXT", "*.*" becomes "*", and the final "||" adds no
// empty filter. An upper-case pattern such as "*.RPM" gets its lower-case twin after it. Patterns
// split on ';' each get a twin. A description with no parenthesised list ("Macros") gets the list
// appended.
void TestQtShell::filterConversion_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("text and all") << "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"
                                  << "Text Files (*.txt *.TXT);;All Files (*)";
    QTest::newRow("upper-case extension")
        << "rackPilot.net Report Definition File (*.RPM)|*.RPM||"
        << "rackPilot.net Report Definition File (*.RPM *.rpm)";
    QTest::newRow("several patterns") << "Macros|*.MAC;*.txt||" << "Macros (*.MAC *.mac *.txt *.TXT)";
    QTest::newRow("empty") << "" << "";
}

void TestQtShell::filterConversion()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileChooser::toQtFilter(filter.toStdString()), qt);
}

// The onModal callback runs once the chooser shows its dialog modally. It records the title,
// filters and default suffix the chooser set, then picks "rack7" with no extension and accepts.
// The path comes back as "rack7.txt" because the request's ".txt" became the dialog's default
// suffix "txt", without the dot.
void TestQtShell::saveDialogUsesRequest()
{
    QTemporaryDir dir;
    QString title;
    QStringList filters;
    QString suffix;
    rt::ui::test::onModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        // Other modal widgets are left alone; only a QFileDialog is inspected and accepted.
        if (dialog == nullptr)
            return;
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        dialog->setDirectory(dir.path());
        dialog->selectFile(dir.filePath(QStringLiteral("rack7")));
        static_cast<QDialog*>(dialog)->accept();
    });
    QtFileChooser chooser;
    rt::FileDialogRequest request;
    request.title = "Save Event Log";
    request.defaultName = "rack-EventLog.txt";
    request.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
    request.defaultExtension = ".txt";
    const std::optional<std::string> path = chooser.chooseSaveFile(request);
    QVERIFY(path.has_value());
    QCOMPARE(QString::fromStdString(*path), dir.filePath(QStringLiteral("rack7.txt")));
    QCOMPARE(title, QStringLiteral("Save Event Log"));
    QCOMPARE(filters, (QStringList{QStringLiteral("Text Files (*.txt *.TXT)"), QStringLiteral("All Files (*)")}));
    QCOMPARE(suffix, QStringLiteral("txt"));
}

// Rejecting the dialog must give an empty optional, not an empty path.
void TestQtShell::cancelledDialogGivesNothing()
{
    rt::ui::test::onModal([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
    QtFileChooser chooser;
    QVERIFY(!chooser.chooseOpenFile({"Open", "", "All Files (*.*)|*.*||", ""}).has_value());
}

QTEST_MAIN(TestQtShell)
#include "tst_qtshell.moc"
