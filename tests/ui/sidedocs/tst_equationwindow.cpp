// The equation set window, offscreen: the line dialog's live parse message,
// keypad and register picker; insert, edit, move, delete and the clipboard with
// their 50-line limit; the set options; save, open and print; and a dump and a
// read against a real FTP server on loopback.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "UiTestHelpers.h"
#include "sidedocs/equations/EqmFile.h"
#include "sidedocs/equations/EquationImageWriter.h"
#include "sidedocs/equations/EquationParser.h"
#include "support/FakePlatform.h"
#include "transfer/TransferTestSupport.h"
#include "ui/config/CConfigFrame.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/equations/CEquationFrame.h"
#include "ui/sidedocs/equations/CEquationLineDlg.h"
#include "ui/sidedocs/equations/CEquationOptionsDlg.h"
#include "ui/sidedocs/equations/CEquationView.h"
#include "ui/sidedocs/equations/CRegisterPickDlg.h"
#include "ui/sidedocs/equations/EquationDocumentType.h"

using namespace rt::ui;
using namespace rt::equations;
namespace fs = std::filesystem;

namespace {

// Exercises CEquationFrame and its dialogs offscreen, with a fresh RigTenderApp and frame for each
// test. Modal dialogs are answered by test::onModal callbacks queued before the action, and
// answerLine fills in the line dialog. The FakePlatform records prompts, file requests and
// progress captions, and supplies queued paths and access codes. Lines are checked as the text the
// view shows, and files and transfers are compared byte for byte with EqmFile and
// EquationImageWriter output. The platform takes QtPlatform's pump and poster, so transfer jobs
// run through the Qt event loop.
constexpr std::uint32_t kLoopback = 0x7F000001;
// This is the FTP server's password and also the access code queued for the prompt.
constexpr char kCode[] = "90210";

// Answers the next line dialog with a target, a register number and an expression.
void answerLine(int lineType, int registerNumber, const QString& expression)
{
    // The lambda captures by value because it runs later, when the dialog opens. A modal that is
    // not the line dialog is closed so that its loop ends.
    test::onModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<CEquationLineDlg*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        // lineType is used as an index into the target list, so the kUserFloat-style constants
        // double as list positions.
        dialog->targetList()->setCurrentIndex(lineType);
        dialog->registerField()->setValue(registerNumber);
        dialog->expressionField()->setText(expression);
        dialog->accept();
    });
}

// Returns the texts of the frame's list rows, from top to bottom.
QStringList shownLines(const CEquationFrame& frame)
{
    QStringList lines;
    for (int i = 0; i < frame.view()->count(); ++i)
        lines << frame.view()->item(i)->text();
    return lines;
}

// Reads the file through fileText and returns its bytes, to compare with the byte vectors EqmFile
// and EquationImageWriter produce.
std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    const std::string text = rt::test::fileText(path);
    return {text.begin(), text.end()};
}

} // namespace

class TestEquationWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lineDialogParsesAsTheUserTypes();
    void keypadTypesAtTheCaret();
    void registerButtonTypesThePickedKey();
    void okRefusesALineThatDoesNotParse();
    void insertEditMoveAndDelete();
    void clipboardCarriesALineAndStopsAtFifty();
    void insertNewStopsAtFifty();
    void setOptions();
    void saveOpenAndPrint();
    void dumpAndReadAgainstAnFtpServer();
    void aFailedReadClosesTheNewWindow();
    void documentTypeMakesAndOpensSets();

private:
    rt::Platform platform()
    {
        return rt::Platform{m_fake->prompt, m_fake->progress, m_fake->files, m_fake->profile, m_fake->shell,
                            m_fake->status, m_fake->clock,    m_qt->pump,    m_qt->poster};
    }
    void fill(int count);
    // An FTP server on loopback for the controller, and a configuration window
    // whose TCP/IP link the transfers use.
    rt::test::FtpTestServer& startController(rt::test::TempFolder& root);

    QTemporaryDir m_dir;
    std::unique_ptr<QtPlatform> m_qt;
    std::unique_ptr<RigTenderApp> m_app;
    std::unique_ptr<rt::test::FakePlatform> m_fake;
    // A raw pointer; cleanup deletes it after the application's other frames.
    CEquationFrame* m_frame = nullptr;
    // Kept as a member so that the server outlives the transfer; it is reset in cleanup.
    std::unique_ptr<rt::test::FtpTestServer> m_server;
};

void TestEquationWindow::initTestCase()
{
    test::isolateSettings(m_dir);
}

void TestEquationWindow::init()
{
    m_qt = std::make_unique<QtPlatform>();
    m_app = std::make_unique<RigTenderApp>(*m_qt);
    m_fake = std::make_unique<rt::test::FakePlatform>();
    m_frame = new CEquationFrame(*m_app, platform());
    m_frame->show();
}

void TestEquationWindow::cleanup()
{
    // Frames opened by reads sit in the application's list. m_frame is skipped in the loop in case
    // it is listed, and is deleted once below.
    for (CDocFrame* frame : m_app->frames()) {
        if (auto* equations = qobject_cast<CEquationFrame*>(frame))
            equations->document().setModified(false);
        if (frame != m_frame)
            delete frame;
    }
    m_frame->document().setModified(false);
    delete m_frame;
    m_frame = nullptr;
    m_server.reset();
    m_app.reset();
    m_qt.reset();
    m_fake.reset();
}

void TestEquationWindow::fill(int count)
{
    // Each paste with nullopt appends a copy of a new default line, as Paste does without a
    // selection. The view is then refreshed once.
    CEquation line = CEquation::newLine();
    for (int i = 0; i < count; ++i)
        m_frame->document().paste(std::nullopt, line);
    m_frame->refresh(std::nullopt);
}

rt::test::FtpTestServer& TestEquationWindow::startController(rt::test::TempFolder& root)
{
    fs::create_directory(root.path() / "CONFIG");
    m_server = std::make_unique<rt::test::FtpTestServer>(root.path(), rt::test::FtpTestServer::Options{.password = kCode});
    auto* config = new CConfigFrame(*m_app, platform());
    // No controller simulator is started here. The transferred files go to m_server, whose port
    // each test sets in the frame's job defaults.
    config->prepareNew(TcpLinkRequest{kLoopback, 7734});
    m_app->addFrame(config);
    return *m_server;
}

void TestEquationWindow::lineDialogParsesAsTheUserTypes()
{
    // The dialog is built directly on a new line with the FakePlatform's prompt, so its fields can
    // be checked without the frame.
    CEquationLineDlg dialog(CEquation::newLine(), {}, m_fake->prompt);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Equation Line"));
    QCOMPARE(dialog.targetList()->count(), 21);
    QCOMPARE(dialog.targetList()->itemText(1), QStringLiteral("User BOOLEAN register (accessible via comm, etc.)"));
    // A new line reads "TEMPBOOL1 = 0" and parses.
    QCOMPARE(dialog.expressionField()->text(), QStringLiteral("0"));
    QCOMPARE(dialog.parseMessage()->text(), QStringLiteral("Error 0 - PARSE OK"));
    QCOMPARE(dialog.lineText()->text(), QStringLiteral("TEMPBOOL1 = 0"));

    dialog.expressionField()->clear();
    // keyClicks types one character at a time, and the parse message follows each change. A
    // trailing "and" lacks its operand, which gives error 6.
    QTest::keyClicks(dialog.expressionField(), QStringLiteral("5 if userbool3 and"));
    QCOMPARE(dialog.parseMessage()->text(), QStringLiteral("Error 6 - MISSING OPERAND"));
    QTest::keyClicks(dialog.expressionField(), QStringLiteral(" not timer2"));
    QCOMPARE(dialog.parseMessage()->text(), QStringLiteral("Error 0 - PARSE OK"));
    // The shown line is the target, then " = ", then the expression in upper case.
    QCOMPARE(dialog.lineText()->text(), QStringLiteral("TEMPBOOL1 = 5 IF USERBOOL3 AND NOT TIMER2"));

    // Changing the target or the register number also re-parses the line. USERFLOAT allows up to
    // 50, so 51 gives error 4.
    dialog.targetList()->setCurrentIndex(kUserFloat);
    dialog.registerField()->setValue(51);
    QCOMPARE(dialog.parseMessage()->text(),
             QStringLiteral("Error 4 - INDEX OUT OF RANGE (Max range for USERFLOAT is 50)"));
    dialog.registerField()->setValue(50);
    QCOMPARE(dialog.lineText()->text(), QStringLiteral("USERFLOAT50 = 5 IF USERBOOL3 AND NOT TIMER2"));
    dialog.targetList()->setCurrentIndex(kUserAlarm);
    // A user alarm takes no register number, so the field is disabled.
    QVERIFY(!dialog.registerField()->isEnabled());
    dialog.expressionField()->setText(QStringLiteral("6 IF TRUE"));
    QCOMPARE(dialog.parseMessage()->text(), QStringLiteral("Error 4 - INDEX OUT OF RANGE (User Alarms 1-5 only)"));
    // TEMPBOOL4 is read before any line defines it, which gives error 9.
    dialog.expressionField()->setText(QStringLiteral("TEMPBOOL4"));
    QCOMPARE(dialog.parseMessage()->text(), QStringLiteral("Error 9 - TEMP USED BEFORE DEFINITION"));
    dialog.targetList()->setCurrentIndex(kComment);
    dialog.expressionField()->setText(QStringLiteral("drain valves first"));
    // A comment line is shown after a semicolon and two spaces and keeps its own case.
    QCOMPARE(dialog.lineText()->text(), QStringLiteral(";  drain valves first"));
}

void TestEquationWindow::keypadTypesAtTheCaret()
{
    CEquationLineDlg dialog(CEquation::newLine(), {}, m_fake->prompt);
    dialog.show();
    QCOMPARE(int(CEquationLineDlg::keypadTexts().size()), 29);
    dialog.expressionField()->setText(QStringLiteral("7"));
    // With the caret at 0, each key inserts its text at the caret and moves the caret on. "1",
    // ".", "5" and " *" therefore go before the 7, giving "1.5 *7".
    dialog.expressionField()->setCursorPosition(0);
    for (const char* typed : {"1", ".", "5", " *"})
        QTest::mouseClick(dialog.keypadButton(QString::fromLatin1(typed)), Qt::LeftButton);
    QCOMPARE(dialog.expressionField()->text(), QStringLiteral("1.5 *7"));
    // A key's inserted text can differ from its label: " *" is labelled "*".
    QCOMPARE(dialog.keypadButton(QStringLiteral(" *"))->text(), QStringLiteral("*"));
    // end(false) moves the caret to the end without selecting anything.
    dialog.expressionField()->end(false);
    for (const char* typed : {" IF", " ABS", "2"})
        QTest::mouseClick(dialog.keypadButton(QString::fromLatin1(typed)), Qt::LeftButton);
    QCOMPARE(dialog.expressionField()->text(), QStringLiteral("1.5 *7 IF ABS2"));
    // The keys typed build a line that is refused with error 10.
    QCOMPARE(dialog.parseMessage()->text(), QStringLiteral("Error 10 - NO OPERATORS ALLOWED BEFORE IF"));
    QVERIFY(dialog.keypadButton(QStringLiteral("ENDIF")) != nullptr);
}

void TestEquationWindow::registerButtonTypesThePickedKey()
{
    CEquationLineDlg dialog(CEquation::newLine(), {}, m_fake->prompt);
    dialog.show();
    dialog.expressionField()->setText(QStringLiteral("1 +"));
    // The register picker is modal. select chooses an entry by its key, and for an entry with
    // elements the element field starts at 1.
    test::onModal([](QWidget* modal) {
        auto* pick = qobject_cast<CRegisterPickDlg*>(modal);
        QVERIFY(pick != nullptr);
        QVERIFY(pick->select(0x061F0000));
        QVERIFY(pick->element()->isEnabled());
        QCOMPARE(pick->element()->value(), 1); // an entry with elements starts at element 1
        pick->element()->setValue(3);
        pick->accept();
    });
    QTest::mouseClick(dialog.registerButton(), Qt::LeftButton);
    // The typed text is "@", then the picked key plus the element in decimal, then a space.
    // 0x061F0000 is 102694912, and element 3 makes 102694915.
    QCOMPARE(dialog.expressionField()->text(), QStringLiteral("1 + @102694915 "));
    // The line text shows the register's name in place of the @number.
    QCOMPARE(dialog.lineText()->text(), QStringLiteral("TEMPBOOL1 = 1 + User Data(3) User Boolean Register"));
    // A single value has no element.
    test::onModal([](QWidget* modal) {
        auto* pick = qobject_cast<CRegisterPickDlg*>(modal);
        QVERIFY(pick != nullptr);
        QVERIFY(pick->select(0x061D0000));
        QVERIFY(!pick->element()->isEnabled());
        pick->accept();
    });
    dialog.expressionField()->setText(QStringLiteral("2 *"));
    QTest::mouseClick(dialog.registerButton(), Qt::LeftButton);
    // This entry has no element, so the key alone is typed: 0x061D0000 is 102563840.
    QCOMPARE(dialog.expressionField()->text(), QStringLiteral("2 * @102563840 "));
    QCOMPARE(dialog.parseMessage()->text(), QStringLiteral("Error 0 - PARSE OK"));
}

void TestEquationWindow::okRefusesALineThatDoesNotParse()
{
    CEquationLineDlg dialog(CEquation::newLine(), {}, m_fake->prompt);
    dialog.show();
    dialog.expressionField()->setText(QStringLiteral("5 5"));
    // Accepting a line that does not parse prompts the error and leaves the dialog open, with the
    // result Rejected.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_fake->prompt.texts(), (std::vector<std::string>{"Error 5 - SYNTAX ERROR"}));
}

void TestEquationWindow::insertEditMoveAndDelete()
{
    // Each insertNew opens the line dialog, which the queued callback answers. The new line goes
    // after the selection and becomes selected.
    answerLine(kTempBool, 1, QStringLiteral("USERBOOL1 OR USERBOOL2"));
    m_frame->insertNew();
    answerLine(kUserBool, 4, QStringLiteral("TRUE IF TEMPBOOL1"));
    m_frame->insertNew();
    QCOMPARE(shownLines(*m_frame), (QStringList{"TEMPBOOL1 = USERBOOL1 OR USERBOOL2", "USERBOOL4 = TRUE IF TEMPBOOL1"}));
    QCOMPARE(m_frame->view()->selectedLine(), std::optional<std::size_t>(1));
    QVERIFY(m_frame->isWindowModified());
    QVERIFY(m_frame->windowTitle().startsWith(QStringLiteral("Prog")));

    // Move Up swaps the selected line with the one above and keeps it selected.
    m_frame->action(CEquationFrame::kCmdMoveUp)->trigger();
    QCOMPARE(shownLines(*m_frame), (QStringList{"USERBOOL4 = TRUE IF TEMPBOOL1", "TEMPBOOL1 = USERBOOL1 OR USERBOOL2"}));
    QCOMPARE(m_frame->view()->selectedLine(), std::optional<std::size_t>(0));
    m_frame->action(CEquationFrame::kCmdMoveUp)->trigger(); // nothing at the top
    QCOMPARE(m_frame->view()->selectedLine(), std::optional<std::size_t>(0));
    m_frame->action(CEquationFrame::kCmdMoveDown)->trigger();
    QCOMPARE(shownLines(*m_frame), (QStringList{"TEMPBOOL1 = USERBOOL1 OR USERBOOL2", "USERBOOL4 = TRUE IF TEMPBOOL1"}));
    m_frame->action(CEquationFrame::kCmdMoveDown)->trigger(); // nothing at the bottom
    QCOMPARE(m_frame->view()->selectedLine(), std::optional<std::size_t>(1));

    answerLine(kDigOut6, 1, QStringLiteral("NOT TEMPBOOL1"));
    // Edit Line replaces the selected line, here the second, with the dialog's answer.
    m_frame->action(CEquationFrame::kCmdEditLine)->trigger();
    QCOMPARE(shownLines(*m_frame), (QStringList{"TEMPBOOL1 = USERBOOL1 OR USERBOOL2", "DIGOUT6 = NOT TEMPBOOL1"}));

    m_frame->view()->setCurrentRow(0);
    m_frame->action(CEquationFrame::kCmdDelete)->trigger();
    QCOMPARE(shownLines(*m_frame), (QStringList{"DIGOUT6 = NOT TEMPBOOL1"}));
    m_frame->view()->clearSelection();
    // With nothing selected, Delete and Edit Line are disabled.
    QVERIFY(!m_frame->action(CEquationFrame::kCmdDelete)->isEnabled());
    QVERIFY(!m_frame->action(CEquationFrame::kCmdEditLine)->isEnabled());
}

void TestEquationWindow::clipboardCarriesALineAndStopsAtFifty()
{
    answerLine(kUserFloat, 2, QStringLiteral("2.5 * USERFLOAT1"));
    m_frame->insertNew();
    answerLine(kTimer1, 1, QStringLiteral("10"));
    m_frame->insertNew();
    m_frame->view()->setCurrentRow(0);
    m_frame->action(CEquationFrame::kCmdCopy)->trigger();
    // Copy puts the line on the clipboard in the application's own format, with the same bytes
    // EqmFile::lineBytes writes, and puts the shown line on as plain text.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(QStringLiteral("RigTenderEquationItem")));
    const QByteArray raw = data->data(QStringLiteral("RigTenderEquationItem"));
    const std::vector<std::uint8_t> expected = EqmFile::lineBytes(m_frame->document().line(0));
    QCOMPARE(raw, QByteArray(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size())));
    QCOMPARE(data->text(), QStringLiteral("USERFLOAT2 = 2.5 * USERFLOAT1"));

    m_frame->view()->setCurrentRow(1);
    m_frame->action(CEquationFrame::kCmdPaste)->trigger(); // after the selected line
    QCOMPARE(shownLines(*m_frame), (QStringList{"USERFLOAT2 = 2.5 * USERFLOAT1", "TIMER1 = 10", "USERFLOAT2 = 2.5 * USERFLOAT1"}));
    QCOMPARE(m_frame->view()->selectedLine(), std::optional<std::size_t>(2));

    m_frame->view()->setCurrentRow(1);
    // Cut removes the line and leaves it on the clipboard. The following paste appends "TIMER1 =
    // 10".
    m_frame->action(CEquationFrame::kCmdCut)->trigger();
    QCOMPARE(shownLines(*m_frame), (QStringList{"USERFLOAT2 = 2.5 * USERFLOAT1", "USERFLOAT2 = 2.5 * USERFLOAT1"}));
    m_frame->view()->clearSelection();
    m_frame->action(CEquationFrame::kCmdPaste)->trigger(); // at the end without a selection
    QCOMPARE(shownLines(*m_frame).last(), QStringLiteral("TIMER1 = 10"));

    // fill pastes straight into the document: 3 lines plus 47 reach the 50-line maximum. Paste
    // then adds nothing and prompts instead.
    fill(47);
    QCOMPARE(m_frame->document().size(), std::size_t(50));
    m_frame->view()->setCurrentRow(3);
    m_frame->action(CEquationFrame::kCmdPaste)->trigger();
    QCOMPARE(m_frame->document().size(), std::size_t(50));
    QCOMPARE(m_fake->prompt.texts(), (std::vector<std::string>{"Cannot add any more equation lines... maximum reached"}));
}

void TestEquationWindow::insertNewStopsAtFifty()
{
    fill(50);
    m_frame->action(CEquationFrame::kCmdInsertNew)->trigger(); // refused before any dialog opens
    QCOMPARE(m_frame->document().size(), std::size_t(50));
    QCOMPARE(m_fake->prompt.texts(), (std::vector<std::string>{"Cannot add any more equation lines... maximum reached"}));
}

void TestEquationWindow::setOptions()
{
    test::onModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CEquationOptionsDlg*>(modal);
        QVERIFY(dialog != nullptr);
        // The options dialog has an empty window title.
        QCOMPARE(dialog->windowTitle(), QString());
        dialog->nameField()->setText(QStringLiteral("Bay 3 interlocks"));
        dialog->disableAllBox()->setChecked(true);
        dialog->accept();
    });
    // The options set the name and the disable-all flag, and the change marks the window modified.
    m_frame->action(CEquationFrame::kCmdOptions)->trigger();
    QCOMPARE(m_frame->document().name(), std::string("Bay 3 interlocks"));
    QVERIFY(m_frame->document().disableAll());
    QVERIFY(m_frame->isWindowModified());
}

void TestEquationWindow::saveOpenAndPrint()
{
    answerLine(kUserBool, 1, QStringLiteral("5 IF USERFLOAT1 > USERFLOAT2"));
    m_frame->insertNew();
    m_frame->document().setName("Bay 3");
    const std::string path = m_dir.filePath(QStringLiteral("bay3.EQM")).toStdString();
    // The queued path answers the Save dialog of the untitled set.
    m_fake->files.answers.push_back(path);
    QVERIFY(m_frame->action(CEquationFrame::kCmdSave)->isEnabled());
    m_frame->action(CEquationFrame::kCmdSave)->trigger();
    QCOMPARE(m_fake->files.saveRequests.size(), std::size_t(1));
    // Saving an untitled set asks for a path once, with .EQM as the default extension.
    QCOMPARE(m_fake->files.saveRequests[0].defaultExtension, std::string(".EQM"));
    QVERIFY(!m_frame->isWindowModified());
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("bay3.EQM[*] - rigTender"));
    // The file holds exactly what EqmFile::store makes of the document.
    QCOMPARE(fileBytes(path), EqmFile::store(m_frame->document()));

    CEquationFrame opened(*m_app, platform());
    QVERIFY(opened.loadFile(QString::fromStdString(path)));
    QCOMPARE(shownLines(opened), (QStringList{"USERBOOL1 = 5 IF USERFLOAT1 > USERFLOAT2"}));
    QCOMPARE(opened.document().name(), std::string("Bay 3"));

    const std::string notEqm = m_dir.filePath(QStringLiteral("other.EQM")).toStdString();
    QFile other(QString::fromStdString(notEqm));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // 200 zero bytes are not an EQM file, so loading fails with a prompt that names the path.
    other.write(QByteArray(200, '\0'));
    other.close();
    CEquationFrame refused(*m_app, platform());
    QVERIFY(!refused.loadFile(QString::fromStdString(notEqm)));
    QCOMPARE(m_fake->prompt.texts(), (std::vector<std::string>{"Unable to open " + notEqm + ": Unexpected file format."}));

    const std::string pdf = m_dir.filePath(QStringLiteral("bay3.pdf")).toStdString();
    m_fake->files.answers.push_back(pdf);
    // printToPdf writes to the queued path, and the file starts with the PDF header.
    QVERIFY(m_frame->printToPdf());
    QFile printed(QString::fromStdString(pdf));
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().startsWith("%PDF"));
}

void TestEquationWindow::dumpAndReadAgainstAnFtpServer()
{
    rt::test::TempFolder root;
    rt::test::FtpTestServer& server = startController(root);
    QVERIFY(server.isRunning());

    answerLine(kTempBool, 1, QStringLiteral("USERBOOL1 AND NOT USERBOOL2"));
    m_frame->insertNew();
    answerLine(kUserBool, 7, QStringLiteral("5 IF TEMPBOOL1"));
    m_frame->insertNew();
    m_frame->transfer().starter().jobDefaults().port = server.port();
    m_fake->prompt.accessCodes.push_back(std::string(kCode));
    // dumpToController returns once the job has started. The Dump command stays disabled until the
    // job ends.
    QVERIFY(m_frame->dumpToController());
    QVERIFY(!m_frame->action(CEquationFrame::kCmdDump)->isEnabled()); // one transfer at a time
    // One prompt, the completion notice, shows that the job has finished.
    QTRY_COMPARE_WITH_TIMEOUT(m_fake->prompt.texts().size(), std::size_t(1), 20000);
    QCOMPARE(m_fake->prompt.texts(), (std::vector<std::string>{"Equation set transfer to rackPilot.net complete."}));
    QCOMPARE(m_fake->progress.createdCaptions.front(), std::string("Downloading Equation..."));
    const std::vector<std::uint8_t> image = EquationImageWriter::write(m_frame->document()).bytes;
    // EQUATION.CFG on the server matches, byte for byte, the image EquationImageWriter makes from
    // the document.
    QCOMPARE(fileBytes((root.path() / "CONFIG" / "EQUATION.CFG").string()), image);
    QVERIFY(m_frame->action(CEquationFrame::kCmdDump)->isEnabled());

    m_fake->prompt.shown.clear();
    m_fake->prompt.accessCodes.push_back(std::string(kCode));
    // The read opens a new frame in the application. Its two lines arrive when the job ends,
    // without any prompt.
    CEquationFrame* read = m_frame->readFromController();
    QVERIFY(read != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(read->document().size(), std::size_t(2), 20000);
    QCOMPARE(shownLines(*read), (QStringList{"TEMPBOOL1 = USERBOOL1 AND NOT USERBOOL2", "USERBOOL7 = 5 IF TEMPBOOL1"}));
    QVERIFY(read->isWindowModified());
    QVERIFY(m_fake->prompt.texts().empty());
    QVERIFY(m_app->frames().contains(read));
}

void TestEquationWindow::aFailedReadClosesTheNewWindow()
{
    rt::test::TempFolder root;
    rt::test::FtpTestServer& server = startController(root);
    QVERIFY(server.isRunning());
    m_frame->transfer().starter().jobDefaults().port = server.port();
    m_fake->prompt.accessCodes.push_back(std::string(kCode));
    // Nothing was dumped, so the server has no EQUATION.CFG, and the read reports the error under
    // its own caption.
    QPointer<CEquationFrame> read = m_frame->readFromController();
    QVERIFY(read);
    QTRY_COMPARE_WITH_TIMEOUT(m_fake->prompt.shown.size(), std::size_t(1), 20000);
    QCOMPARE(m_fake->prompt.shown[0].text, std::string("Unable to open remote file EQUATION.CFG"));
    QCOMPARE(m_fake->prompt.shown[0].caption, std::string("Error retrieving equation set"));
    // After the error the new frame closes. Since the QPointer is null if the frame was deleted,
    // either outcome passes.
    QTRY_VERIFY(!read || !read->isVisible());
}

void TestEquationWindow::documentTypeMakesAndOpensSets()
{
    // make builds the descriptor the application uses to create and open equation sets.
    const DocumentType type = EquationDocumentType::make(*m_app);
    QCOMPARE(type.resourceId, 8);
    QCOMPARE(type.commandId, 11844);
    QCOMPARE(type.newMenuText, QStringLiteral("&Equation Set"));
    QCOMPARE(type.field(DocumentType::FilterName), QStringLiteral("rackPilot.net Equation File (*.EQM)"));
    // handles accepts the extension in lower case, even though the filter lists *.EQM.
    QVERIFY(type.handles(QStringLiteral("/tmp/bay3.eqm")));
    QVERIFY(!type.handles(QStringLiteral("/tmp/bay3.ml")));
    // createNew returns an empty set frame, which is owned here.
    std::unique_ptr<QMainWindow> made(type.createNew());
    auto* frame = qobject_cast<CEquationFrame*>(made.get());
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->document().size(), std::size_t(0));

    answerLine(kUserFloat, 3, QStringLiteral("PI * 2"));
    m_frame->insertNew();
    const std::string path = m_dir.filePath(QStringLiteral("typed.EQM")).toStdString();
    m_fake->files.answers.push_back(path);
    QVERIFY(m_frame->saveAs());
    // type.open loads the saved file into a new frame, which is owned here.
    std::unique_ptr<QMainWindow> opened(type.open(QString::fromStdString(path)));
    auto* openedFrame = qobject_cast<CEquationFrame*>(opened.get());
    QVERIFY(openedFrame != nullptr);
    QCOMPARE(shownLines(*openedFrame), (QStringList{"USERFLOAT3 = PI * 2"}));
}

QTEST_MAIN(TestEquationWindow)
#include "tst_equationwindow.moc"
