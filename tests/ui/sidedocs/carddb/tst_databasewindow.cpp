// The driver card database window on the offscreen platform: adding, editing
// and deleting records (the beep on the empty row), the record and HID dialogs
// with their checks, columns that keep their shares, Find, the file commands,
// and a dump and read against a real FTP server on loopback.
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>
#include <filesystem>

#include "UiTestHelpers.h"
#include "sidedocs/carddb/CardImage.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"
#include "transfer/TransferTestSupport.h"
#include "ui/platform/QtPlatform.h"
#include "ui/platform/QtPoster.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/shell/StandardDocumentTypes.h"
#include "ui/sidedocs/CSearchDlg.h"
#include "ui/sidedocs/carddb/CDatabaseFrame.h"
#include "ui/sidedocs/carddb/CDatabaseRecordDlg.h"
#include "ui/sidedocs/carddb/CDatabaseView.h"
#include "ui/sidedocs/carddb/CHidEncodeDlg.h"
#include "ui/sidedocs/carddb/DatabaseDocumentType.h"
#include "ui/sidedocs/carddb/DatabaseModel.h"

using namespace rt;
using namespace rt::ui;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

// Address returned by the link source in ftpFrame, so that every transfer goes to the local
// FtpTestServer.
constexpr std::uint32_t kLoopback = 0x7F000001;
// Password of the test server. It is also queued as the prompt's answer before each transfer, so
// the entered code matches.
constexpr char kAccessCode[] = "2718";
// Upper bound for the QTRY waits on real FTP transfers.
constexpr int kTransferWaitMs = 60000;

// What the record dialog is to be given: the five fields, typed.
struct Typing {
    // Typed in dialog order: ID, PIN, then the three fields. The stored record instead puts the
    // PIN last, as "ID,Field1,Field2,Field3,PIN".
    QString id, pin, field1, field2, field3;
};

// Only fills the fields; the caller decides whether to accept.
void type(CDatabaseRecordDlg& dialog, const Typing& typing)
{
    dialog.idField()->setText(typing.id);
    dialog.pinField()->setText(typing.pin);
    dialog.dataField(1)->setText(typing.field1);
    dialog.dataField(2)->setText(typing.field2);
    dialog.dataField(3)->setText(typing.field3);
}

// Display text of each column of one model row, in column order: ID, HID, PIN, Field #1 to #3.
QStringList rowTexts(const DatabaseModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// sendEvent delivers the key press synchronously to the widget, with no need for focus. `text`
// carries the character for keys such as '.'.
void press(QWidget* widget, Qt::Key key, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// init gives every test a fresh QtPlatform, app and frame, and cleanup deletes all frames the app
// holds, including ones a test opened.
class TestDatabaseWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void documentTypeAndTitle();
    void addEditAndDelete();
    void refusedRecordsKeepTheDialogOpen();
    void hidDialog();
    void columnsKeepTheirShares();
    void findSearchesTheRecords();
    void saveAndOpenAgain();
    void thousandsOfCardsAndTheirPrintout();
    void dumpAndReadOverFtp();
    void aDamagedImageIsReadWithAWarning();

private:
    // Built from the fake's parts with the real QtPoster m_poster as the last member. Only the FTP
    // frames use it; the frame from init uses m_fake->platform().
    Platform ftpPlatform() { return {m_fake->prompt, m_fake->progress, m_fake->files, m_fake->profile,
                                     m_fake->shell,  m_fake->status,   m_fake->clock, m_fake->pump,
                                     m_poster}; }
    // Returns nullptr when the FTP server did not start, so the caller's QVERIFY fails.
    CDatabaseFrame* ftpFrame();
    // The record dialog is answered by `answer`, which returns what exec would.
    void answerRecordDialog(CDatabaseFrame& frame, std::function<int(CDatabaseRecordDlg&)> answer);

    QTemporaryDir m_dir;
    std::unique_ptr<QtPlatform> m_qt;
    std::unique_ptr<RigTenderApp> m_app;
    std::unique_ptr<rt::test::FakePlatform> m_fake;
    QtPoster m_poster;
    // Added to the app in init and deleted in cleanup, together with the app's other frames.
    CDatabaseFrame* m_frame = nullptr;
    // Counts beeper calls. The beeper installed in init also checks that every beep is 300 Hz for
    // 300 ms.
    int m_beeps = 0;
    // These four are made only by ftpFrame and reset in cleanup, after the frames that use them
    // have been deleted.
    std::unique_ptr<rt::test::TempFolder> m_root;
    std::unique_ptr<rt::test::TempFolder> m_temp;
    std::unique_ptr<rt::test::TempFolder> m_private;
    std::unique_ptr<rt::test::FtpTestServer> m_server;
};

void TestDatabaseWindow::initTestCase()
{
    rt::ui::test::isolateSettings(m_dir);
}

void TestDatabaseWindow::init()
{
    // Order matters: the platform before the app, and the app before the frame. addFrame lets
    // cleanup find the frame through frames().
    m_qt = std::make_unique<QtPlatform>();
    m_app = std::make_unique<RigTenderApp>(*m_qt);
    m_fake = std::make_unique<rt::test::FakePlatform>();
    m_frame = new CDatabaseFrame(*m_app, m_fake->platform());
    m_app->addFrame(m_frame);
    m_beeps = 0;
    m_frame->setBeeper([this](int hertz, int ms) {
        QCOMPARE(hertz, 300);
        QCOMPARE(ms, 300);
        ++m_beeps;
    });
    m_frame->show();
    // The window must be exposed before clicks, geometry and column widths mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void TestDatabaseWindow::cleanup()
{
    // The database frames are marked unmodified before they are deleted.
    for (CDocFrame* frame : m_app->frames()) {
        if (auto* database = qobject_cast<CDatabaseFrame*>(frame))
            database->database().setModified(false);
        delete frame;
    }
    m_frame = nullptr;
    m_app.reset();
    m_qt.reset();
    m_fake.reset();
    // The server is reset before m_root, the folder it serves.
    m_server.reset();
    m_root.reset();
    m_temp.reset();
    m_private.reset();
}

void TestDatabaseWindow::answerRecordDialog(CDatabaseFrame& frame, std::function<int(CDatabaseRecordDlg&)> answer)
{
    // The runner stands in for exec and returns its result. A QCOMPARE is wrapped in a void lambda
    // because on failure it returns with no value, which the int-returning runner cannot do.
    frame.setRecordDialogRunner([answer = std::move(answer)](CDatabaseRecordDlg& dialog) -> int {
        [&] { QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Database Record")); }();
        return answer(dialog);
    });
}

void TestDatabaseWindow::documentTypeAndTitle()
{
    registerStandardDocumentTypes(*m_app);
    // The lower-case ".ddm" still finds the type whose filter is ".DDM".
    const DocumentType* type = m_app->documentTypes().typeFor(QStringLiteral("/x/cards.ddm"));
    QVERIFY(type != nullptr);
    QCOMPARE(type->resourceId, DatabaseDocumentType::kResourceId);
    // Right after the translation type (resource 9), in the order of the resources.
    QStringList order;
    for (const DocumentType& registered : m_app->documentTypes().types())
        order << QString::number(registered.resourceId);
    // Resource ids are joined with commas, so "9,11" means 11 comes directly after 9.
    QVERIFY2(order.join(QLatin1Char(',')).contains(QStringLiteral("9,11")), qPrintable(order.join(QLatin1Char(','))));
    QCOMPARE(type->field(DocumentType::DocName), QStringLiteral("DDB_"));
    QCOMPARE(type->field(DocumentType::FilterExt), QStringLiteral(".DDM"));
    QCOMPARE(type->newMenuText, QStringLiteral("rackPilot.net &Database File"));
    // "[*]" is Qt's placeholder for the modified marker.
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("New Database[*] - rigTender"));
    QCOMPARE(m_frame->view()->font().family(), QStringLiteral("KRV Bold"));
    QVERIFY(m_frame->view()->showGrid());
    QCOMPARE(m_frame->view()->selectionBehavior(), QAbstractItemView::SelectRows);
    const DatabaseModel& model = *m_frame->view()->databaseModel();
    // A new database has no records but still shows one row, the empty row used for adding.
    QCOMPARE(model.rowCount(), 1); // the empty row
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(headers, (QStringList{"ID Number", "HID #", "PIN", "Field #1", "Field #2", "Field #3"}));
}

void TestDatabaseWindow::addEditAndDelete()
{
    CDatabaseView* view = m_frame->view();
    const DatabaseModel& model = *view->databaseModel();
    // Enter on the empty row adds; the ID goes in capitals.
    answerRecordDialog(*m_frame, [](CDatabaseRecordDlg& dialog) -> int {
        [&] { QCOMPARE(dialog.idField()->text(), QString()); }();
        [&] { QCOMPARE(dialog.pinField()->text(), QString()); }();
        // Worked example: ID "0010a1f40" and PIN "42" are stored as "0010A1F40,...,0042", with the
        // ID in capitals and the PIN padded to four digits.
        type(dialog, {"0010a1f40", "42", "Smith", "North Haul", "Diesel"});
        dialog.accept();
        return dialog.result();
    });
    view->selectRecordRow(0);
    press(view, Qt::Key_Return);
    QCOMPARE(m_frame->database().records(), (Strings{"0010A1F40,Smith,North Haul,Diesel,0042"}));
    // The HID column shows "8000" for this ID; hidDialog builds the same ID from 1, 10 and 8000.
    QCOMPARE(rowTexts(model, 0), (QStringList{"0010A1F40", "8000", "0042", "Smith", "North Haul", "Diesel"}));
    QCOMPARE(rowTexts(model, 1), (QStringList{"", "", "", "", "", ""}));
    QVERIFY(m_frame->isWindowModified());

    answerRecordDialog(*m_frame, [](CDatabaseRecordDlg& dialog) -> int {
        type(dialog, {"1", "7", "Jones", "", ""});
        dialog.accept();
        return dialog.result();
    });
    // Row 1 is now the empty row, so editRow adds a record. It returns true on Accept.
    QVERIFY(m_frame->editRow(1));
    answerRecordDialog(*m_frame, [](CDatabaseRecordDlg& dialog) -> int {
        type(dialog, {"0A1", "7", "Brown", "", ""});
        dialog.accept();
        return dialog.result();
    });
    // "1" sorts after "0010A1F40", so the empty row has moved to row 2.
    QVERIFY(m_frame->editRow(2));
    // "0A1" sorts before "1"; the new record is selected.
    QCOMPARE(m_frame->database().records(),
             (Strings{"0010A1F40,Smith,North Haul,Diesel,0042", "0A1,Brown,,,0007", "1,Jones,,,0007"}));
    // IDs sort as strings: "0010A1F40" < "0A1" < "1". This puts the new "0A1" at row 1.
    QCOMPARE(view->selectedRow(), std::optional<int>(1));

    // A double click edits: the dialog starts with the record's fields.
    answerRecordDialog(*m_frame, [](CDatabaseRecordDlg& dialog) -> int {
        [&] { QCOMPARE(dialog.idField()->text(), QStringLiteral("1")); }();
        [&] { QCOMPARE(dialog.pinField()->text(), QStringLiteral("0007")); }();
        [&] { QCOMPARE(dialog.dataField(1)->text(), QStringLiteral("Jones")); }();
        dialog.idField()->setText(QStringLiteral("00"));
        dialog.accept();
        return dialog.result();
    });
    // Row 2 holds "1,Jones". The click selects it and the double click opens it for editing.
    const QRect cell = view->visualRect(model.index(2, DatabaseModel::kField1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Renaming the ID to "00" moves the record to the front. The size stays 3 because an edit
    // replaces the record rather than adding one.
    QCOMPARE(m_frame->database().records().front(), "00,Jones,,,0007");
    QCOMPARE(m_frame->database().size(), std::size_t(3));

    // Cancel changes nothing.
    answerRecordDialog(*m_frame, [](CDatabaseRecordDlg& dialog) -> int {
        dialog.idField()->setText(QStringLiteral("FFFF"));
        return int(QDialog::Rejected);
    });
    QVERIFY(!m_frame->editRow(0));
    QCOMPARE(m_frame->database().records().front(), "00,Jones,,,0007");

    // "." and the edit-clear command delete the selected record.
    m_frame->database().setModified(false);
    view->selectRecordRow(0);
    press(view, Qt::Key_Period, QStringLiteral("."));
    QCOMPARE(m_frame->database().size(), std::size_t(2));
    QVERIFY(m_frame->database().isModified());
    QVERIFY(m_frame->isWindowModified());
    // After "00" went, row 1 is "0A1", which the delete command removes.
    view->selectRecordRow(1);
    m_frame->action(CDatabaseFrame::kCmdDelete)->trigger();
    QCOMPARE(m_frame->database().records(), (Strings{"0010A1F40,Smith,North Haul,Diesel,0042"}));
    QCOMPARE(m_beeps, 0);

    // On the empty row it beeps; with nothing selected nothing happens.
    view->selectRecordRow(1);
    press(view, Qt::Key_Period, QStringLiteral("."));
    QCOMPARE(m_beeps, 1);
    QCOMPARE(m_frame->database().size(), std::size_t(1));
    // With no selection there is neither a beep nor a deletion.
    view->clearSelection();
    m_frame->action(CDatabaseFrame::kCmdDelete)->trigger();
    QCOMPARE(m_beeps, 1);
    QCOMPARE(m_frame->database().size(), std::size_t(1));
}

void TestDatabaseWindow::refusedRecordsKeepTheDialogOpen()
{
    struct Case {
        Typing typing;
        std::string message;
    };
    // Worked example: "ABCD" (4) + "1234" (4) + 67 characters = 75, which is refused. With 66
    // characters the total is 74, which is accepted below.
    const QString field(66, QLatin1Char('x'));
    const std::vector<Case> cases{
        {{"", "1", "", "", ""}, "Key field cannot be empty"},
        {{"12G", "1", "", "", ""}, "Must be a valid hexadecimal string (characters 0-9, a-f only)"},
        {{"12", "", "", "", ""}, "Please enter an integer between 0 and 9999."},
        {{"12", "1", "", "a,b", ""}, "Field 2 cannot contain a comma: commas separate the fields of a card record"},
        {{"ABCD", "1234", field + "y", "", ""},
         "Record Too Long - Total length (ID + PIN + FIELDS 1 - 3) must be < 75 characters"},
        {{"12", "1", QStringLiteral("\u2603"), "", ""},
         "The character \"\xE2\x98\x83\" cannot be stored in a card record (character set 1252)."},
    };
    for (const Case& c : cases) {
        // Cleared so each case sees only its own message.
        m_fake->prompt.shown.clear();
        bool stayedOpen = false;
        answerRecordDialog(*m_frame, [&](CDatabaseRecordDlg& dialog) -> int {
            type(dialog, c.typing);
            dialog.accept();
            // accept() on a refused record leaves the result unaccepted, so the dialog stays open.
            // The runner then returns Rejected itself, since there is no exec loop to end.
            stayedOpen = dialog.result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        });
        // On an empty database row 0 is the empty row, so each attempt tries to add.
        QVERIFY(!m_frame->editRow(0));
        QVERIFY(stayedOpen);
        QCOMPARE(m_fake->prompt.texts(), Strings{c.message});
    }
    QCOMPARE(m_frame->database().size(), std::size_t(0));
    // 74 characters in all are taken.
    answerRecordDialog(*m_frame, [&](CDatabaseRecordDlg& dialog) -> int {
        type(dialog, {"ABCD", "1234", field, "", ""});
        dialog.accept();
        return dialog.result();
    });
    QVERIFY(m_frame->editRow(0));
    QCOMPARE(m_frame->database().size(), std::size_t(1));
}

void TestDatabaseWindow::hidDialog()
{
    // Built directly with an empty ID, not through the frame, so its HID runner can be set before
    // the button is clicked.
    CDatabaseRecordDlg dialog(std::string(), m_fake->prompt, m_frame);
    QCOMPARE(dialog.hidButton()->text(), QStringLiteral("< Enter in HID Format..."));
    int runs = 0;
    dialog.setHidDialogRunner([&](CHidEncodeDlg& hid) -> int {
        ++runs;
        [&] { QCOMPARE(hid.windowTitle(), QStringLiteral("HID Card Data Encoding")); }();
        if (runs == 1) {
            // An empty card ID opens on 2, 7, 0; only the 26-bit format is offered.
            [&] { QCOMPARE(hid.extendedField()->text(), QStringLiteral("2")); }();
            [&] { QCOMPARE(hid.facilityField()->text(), QStringLiteral("7")); }();
            [&] { QCOMPARE(hid.cardField()->text(), QStringLiteral("0")); }();
            [&] { QVERIFY(hid.standardButton()->isChecked()); }();
            [&] { QVERIFY(!hid.longButton()->isEnabled()); }();
            // 65536 is one past the card number's range, so accept is refused with the range
            // message.
            hid.cardField()->setText(QStringLiteral("65536"));
            hid.accept();
            [&] { QCOMPARE(hid.result(), int(QDialog::Rejected)); }();
            [&] { QCOMPARE(m_fake->prompt.texts(), Strings{"Please enter an integer between 0 and 65535."}); }();
            // Worked example: 1, 10 and 8000 give the ID "0010A1F40", as checked after the click.
            hid.extendedField()->setText(QStringLiteral("1"));
            hid.facilityField()->setText(QStringLiteral("10"));
            hid.cardField()->setText(QStringLiteral("8000"));
            hid.accept();
            return hid.result();
        }
        // Opened again, it shows the parts of the ID it made; Cancel keeps the ID.
        [&] { QCOMPARE(hid.extendedField()->text(), QStringLiteral("1")); }();
        [&] { QCOMPARE(hid.facilityField()->text(), QStringLiteral("10")); }();
        [&] { QCOMPARE(hid.cardField()->text(), QStringLiteral("8000")); }();
        return int(QDialog::Rejected);
    });
    dialog.hidButton()->click();
    QCOMPARE(dialog.idField()->text(), QStringLiteral("0010A1F40"));
    dialog.hidButton()->click();
    QCOMPARE(runs, 2);
    QCOMPARE(dialog.idField()->text(), QStringLiteral("0010A1F40"));
}

void TestDatabaseWindow::columnsKeepTheirShares()
{
    CDatabaseView* view = m_frame->view();
    for (const int width : {800, 1600}) {
        m_frame->resize(width, 400);
        // Resizing is processed through events, hence the poll. The viewport is narrower than the
        // window, so 100 pixels of slack are allowed.
        QTRY_VERIFY(view->viewport()->width() > width - 100);
        const int inside = view->viewport()->width();
        // Integer shares of the viewport, with Field #3 stretched over the rest. For a 780-pixel
        // viewport: 78, 48, 48, 195 and 195, leaving 216 for Field #3.
        QCOMPARE(view->columnWidth(DatabaseModel::kId), inside / 10);
        QCOMPARE(view->columnWidth(DatabaseModel::kHid), inside / 16);
        QCOMPARE(view->columnWidth(DatabaseModel::kPin), inside / 16);
        QCOMPARE(view->columnWidth(DatabaseModel::kField1), inside / 4);
        QCOMPARE(view->columnWidth(DatabaseModel::kField2), inside / 4);
        QVERIFY(view->horizontalHeader()->stretchLastSection());
    }
}

void TestDatabaseWindow::findSearchesTheRecords()
{
    carddb::CDatabase& database = m_frame->database();
    // Inserted straight into the database, bypassing the view. refresh(nullopt) rebuilds the rows
    // with nothing selected. The IDs sort 01, 02, 03 to rows 0, 1, 2.
    for (const char* record : {"01,Smith,North Haul,,0001", "02,Jones,Ridge Fuels,,0002", "03,Brown,North Haul,,0003"})
        database.insert(record);
    m_frame->view()->refresh(std::nullopt);
    m_frame->action(CDatabaseFrame::kCmdFind)->trigger();
    CSearchDlg* search = m_frame->view()->searchDialog();
    QVERIFY(search != nullptr);
    QCOMPARE(search->windowTitle(), QStringLiteral("Search for Text"));
    search->textBox()->setEditText(QStringLiteral("north haul"));
    search->ignoreCaseBox()->setChecked(true);
    search->findButton()->click();
    // The case-insensitive search matches "North Haul" in rows 0 and 2 and skips row 1.
    QTRY_COMPARE(m_frame->view()->selectedRow(), std::optional<int>(0));
    search->findNextButton()->click();
    QTRY_COMPARE(m_frame->view()->selectedRow(), std::optional<int>(2));
    search->findNextButton()->click();
    // A third search finds nothing more, reports it, and leaves the selection where it was.
    QTRY_COMPARE(m_fake->prompt.texts(), Strings{"Text Not Found"});
    QCOMPARE(m_frame->view()->selectedRow(), std::optional<int>(2));
}

void TestDatabaseWindow::saveAndOpenAgain()
{
    // Inserted out of order; the file is written sorted by ID, with CRLF line ends.
    m_frame->database().insert("0B,Jones,,,0002");
    m_frame->database().insert("0A,Smith,,,0001");
    const QString path = m_dir.filePath(QStringLiteral("rack7.DDM"));
    // Queued as the answer to the save-file dialog the frame asks for.
    m_fake->files.answers.push_back(path.toStdString());
    QVERIFY(m_frame->save());
    QCOMPARE(m_fake->files.saveRequests.back().filter,
             std::string("rackPilot.net Database File (*.DDM)|*.DDM|All Files (*.*)|*.*||"));
    QCOMPARE(m_fake->files.saveRequests.back().defaultName, std::string("New Database.DDM"));
    QCOMPARE(rt::test::fileText(path.toStdString()), std::string("0A,Smith,,,0001\r\n0B,Jones,,,0002\r\n"));
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("rack7.DDM[*] - rigTender"));
    QVERIFY(!m_frame->isWindowModified());

    registerStandardDocumentTypes(*m_app);
    // With the types registered, the saved file opens in a second frame, which becomes the active
    // one.
    QVERIFY(m_app->openFile(path));
    auto* opened = qobject_cast<CDatabaseFrame*>(m_app->activeFrame());
    QVERIFY(opened != nullptr && opened != m_frame);
    QCOMPARE(opened->database().records(), m_frame->database().records());
    QCOMPARE(m_app->recentFiles().files().front(), path.toStdString());

    // A file with a line too long for a card does not open.
    rt::test::TempFolder folder;
    const std::string bad = folder.write("bad.DDM", "1\r\n" + std::string(256, 'A') + "\r\n");
    m_fake->prompt.shown.clear();
    // On the stack and never added to the app, so cleanup does not delete it.
    CDatabaseFrame refused(*m_app, m_fake->platform());
    QVERIFY(!refused.loadFile(QString::fromStdString(bad)));
    QCOMPARE(m_fake->prompt.texts(),
             Strings{"Unable to open " + bad + ": Line 2 is longer than 255 characters: it cannot be a card record."});
}

void TestDatabaseWindow::thousandsOfCardsAndTheirPrintout()
{
    std::vector<std::string> records;
    for (int i = 4999; i >= 0; --i)
        records.push_back(QStringLiteral("%1,Driver %2,,,%3").arg(i, 5, 16, QLatin1Char('0')).arg(i).arg(i % 10000, 4, 10, QLatin1Char('0')).toStdString());
    m_frame->database().assign(records);
    // refresh(4999) selects row 4999. The 5000 records plus the empty row make 5001 rows.
    m_frame->view()->refresh(4999);
    const DatabaseModel& model = *m_frame->view()->databaseModel();
    QCOMPARE(model.rowCount(), 5001);
    QCOMPARE(rowTexts(model, 0), (QStringList{"00000", "0", "0000", "Driver 0", "", ""}));
    QCOMPARE(rowTexts(model, 4999), (QStringList{"01387", "0", "4999", "Driver 4999", "", ""}));
    QCOMPARE(m_frame->view()->selectedRow(), std::optional<int>(4999));

    // Printed into a PDF file: 5000 records at 53 a page.
    const QString pdf = m_dir.filePath(QStringLiteral("cards.pdf"));
    m_fake->files.answers.push_back(pdf.toStdString());
    QVERIFY(m_frame->printToPdf());
    QCOMPARE(m_fake->files.saveRequests.back().defaultName, std::string("New Database.pdf"));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

CDatabaseFrame* TestDatabaseWindow::ftpFrame()
{
    // The folders live in test members so they outlive the frame's transfers. cleanup frees them
    // after the server.
    m_root = std::make_unique<rt::test::TempFolder>();
    m_temp = std::make_unique<rt::test::TempFolder>();
    m_private = std::make_unique<rt::test::TempFolder>();
    // The server's CONFIG folder is where the card file CARDDATA.CFG is sent to and read from.
    fs::create_directory(m_root->path() / "CONFIG");
    m_server = std::make_unique<rt::test::FtpTestServer>(m_root->path(),
                                                         rt::test::FtpTestServer::Options{.password = kAccessCode});
    if (!m_server->isRunning())
        return nullptr;
    auto* frame = new CDatabaseFrame(*m_app, ftpPlatform());
    m_app->addFrame(frame);
    frame->setLinkSource([] { return std::optional<ControllerLink>(ControllerLink{true, kLoopback}); });
    frame->setTransferSetup([this](SideDocTransfer& transfer) {
        // The port comes from the running server. The temporary and private folders are the test's
        // own, so they can be checked empty afterwards.
        transfer.starter().jobDefaults().port = m_server->port();
        transfer.starter().jobDefaults().retryDelay = 1;
        transfer.starter().setTemporaryFolder(m_temp->path().string());
        transfer.setPrivateBase(m_private->path().string());
    });
    frame->show();
    return frame;
}

void TestDatabaseWindow::dumpAndReadOverFtp()
{
    CDatabaseFrame* frame = ftpFrame();
    QVERIFY(frame != nullptr);
    // With no records the dump is refused before any access code is asked for.
    QVERIFY(!frame->dumpToController());
    QCOMPARE(m_fake->prompt.texts(), Strings{"No entries defined... nothing to download"});
    m_fake->prompt.shown.clear();

    // 0xFC is a single-byte character in the record. The model shows it as "ü" (row 2 below).
    const Strings records{"0010A1F40,Smith,North Haul,Diesel,0042", "0A1,Brown,,,0007", "1,M\xFCller,,,0001"};
    for (const std::string& record : records)
        frame->database().insert(record);
    // Cancelled while the image is made: nothing is written or sent.
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    // The fake progress cancels on its second check, while the image is being made.
    m_fake->progress.cancelAtCheck = 2;
    QVERIFY(!frame->dumpToController());
    QVERIFY(fs::is_empty(m_private->path()));
    QCOMPARE(m_server->connections(), 0);

    // Replaced with a fresh fake, so its captions, texts and position come only from the next
    // dump.
    m_fake->progress = rt::test::FakeProgress{};
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    // True only means the dump started. Completion is reported later by a prompt, which the test
    // waits for.
    QVERIFY(frame->dumpToController());
    QTRY_VERIFY_WITH_TIMEOUT(!m_fake->prompt.shown.empty(), kTransferWaitMs);
    QCOMPARE(m_fake->prompt.texts(), Strings{"Database transfer to rackPilot.net complete."});
    QCOMPARE(m_fake->progress.createdCaptions.front(), std::string("Downloading Database..."));
    QCOMPARE(m_fake->progress.texts.front(), std::string("Sending..."));
    QCOMPARE(m_fake->progress.model.position(), 3);
    const std::string sent = rt::test::fileText((m_root->path() / "CONFIG" / "CARDDATA.CFG").string());
    const std::vector<std::uint8_t> image = carddb::CardImage::build(records);
    // The sent file must equal, byte for byte, what CardImage::build makes from the same records.
    QCOMPARE(sent, std::string(image.begin(), image.end()));
    QVERIFY(fs::is_empty(m_private->path()));

    // A read fills a new window, marked modified.
    m_fake->prompt.shown.clear();
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    // readFromController returns its new window at once and fills it later. QPointer is used
    // because a failing read closes the window by itself.
    QPointer<CDatabaseFrame> read = frame->readFromController();
    QVERIFY(read && read != frame);
    QTRY_VERIFY_WITH_TIMEOUT(read && read->database().size() == 3, kTransferWaitMs);
    QCOMPARE(read->database().records(), records);
    QVERIFY(read->isWindowModified());
    // Row 2 is "1,Müller", which sorts after "0010A1F40" and "0A1".
    QCOMPARE(rowTexts(*read->view()->databaseModel(), 2),
             (QStringList{"1", "0", "0001", QStringLiteral("M\u00FCller"), "", ""}));
    QVERIFY(m_fake->prompt.shown.empty());

    // A failed read closes its window again.
    fs::remove(m_root->path() / "CONFIG" / "CARDDATA.CFG");
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    QPointer<CDatabaseFrame> failed = frame->readFromController();
    QVERIFY(failed);
    QTRY_VERIFY_WITH_TIMEOUT(failed.isNull(), kTransferWaitMs);
    QCOMPARE(m_fake->prompt.shown.back().caption, std::string("Error retrieving database"));
}

void TestDatabaseWindow::aDamagedImageIsReadWithAWarning()
{
    CDatabaseFrame* frame = ftpFrame();
    QVERIFY(frame != nullptr);
    std::vector<std::uint8_t> image = carddb::CardImage::build({"B,,,,0002", "A,,,,0001"});
    // Flipping one bit of the last byte makes the checksum disagree with the contents, while the
    // records stay readable.
    image.back() ^= 0x10;
    rt::test::TempFolder folder;
    fs::copy_file(folder.write("damaged", std::string(image.begin(), image.end())),
                  m_root->path() / "CONFIG" / "CARDDATA.CFG");
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    QPointer<CDatabaseFrame> read = frame->readFromController();
    QVERIFY(read);
    QTRY_VERIFY_WITH_TIMEOUT(!m_fake->prompt.shown.empty(), kTransferWaitMs);
    QCOMPARE(m_fake->prompt.texts(),
             Strings{"The card database read may be damaged: its checksum does not match its contents. "
                     "Check the records before sending them back."});
    // kMsgIconMask picks out the icon bits of the style, which must be the warning icon.
    QVERIFY((m_fake->prompt.shown.front().style & kMsgIconMask) == kMsgIconWarning);
    QTRY_VERIFY_WITH_TIMEOUT(read && read->database().size() == 2, kTransferWaitMs);
    // The records were built as B then A and come back sorted by ID.
    QCOMPARE(read->database().records(), (Strings{"A,,,,0001", "B,,,,0002"}));
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestDatabaseWindow)
#include "tst_databasewindow.moc"
