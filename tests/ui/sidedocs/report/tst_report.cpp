// The report editor on the offscreen platform: the document type, the grid and its
// item controls, the item dialog's refusals, keys, clipboard and context menus.
#include <QApplication>
#include <QClipboard>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestHelpers.h"
#include "sidedocs/report/ReportFtpBench.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ReportItem.h"
#include "support/FakePlatform.h"
#include "transfer/TransferTestSupport.h"
#include "ui/platform/QtPoster.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/shell/StandardDocumentTypes.h"
#include "sidedocs/report/DataItemPicker.h"
#include "sidedocs/report/ItemSample.h"
#include "ui/sidedocs/CSearchDlg.h"
#include "ui/sidedocs/CSelectTargetDlg.h"
#include "ui/sidedocs/report/CAdvancedItemDlg.h"
#include "ui/sidedocs/report/CReportFrame.h"
#include "ui/sidedocs/report/CReportOptionsDlg.h"
#include "ui/sidedocs/report/CSelectDataItemDlg.h"
#include "ui/sidedocs/report/CReportItemCtl.h"
#include "ui/sidedocs/report/CReportItemDlg.h"
#include "ui/sidedocs/report/CReportView.h"
#include "ui/sidedocs/report/ReportDocumentType.h"

using namespace rt;
using namespace rt::ui;

// Each test gets a fresh CReportFrame over recording fakes, built in init and deleted in cleanup,
// and QtTest runs the slots in declared order. Dialogs a test opens are driven through onModal
// handlers, and transfers through ReportFtpBench.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void documentTypeRegisteredBeforeEquations();
    void itemsSitOnTheirCells();
    void saveAndOpenRoundTrip();
    void itemDialogRefusals();
    void itemDialogMovesTheItem();
    void insertNewCancelledOnAnOccupiedCell();
    void keysRemoveCreateAndWalk();
    void statusTextOfTheFocusedItem();
    void copyCutAndPaste();
    void pasteRefusedAtAnOccupiedOrigin();
    void pastePlainText();
    void cellMenu();
    void itemMenu();
    void mouseFocusesAndEdits();
    void dragMovesOrCopies();
    void dropRefusedOutsideTheGrid();
    void dropOfPlainText();
    void selectDataItem();
    void selectDataItemSearch();
    void optionEntryBecomesType3();
    void advancedOptionsRefusals();
    void reportOptions();
    void dumpAndReadOverFtp();
    void readFailureClosesTheNewReport();
    void dumpRefusals();
    void printToPdf();

private:
    // Builds the item through the document's makeItem, inserts it and rebuilds the view so it has
    // a control; the reference points into the document.
    ReportItem& addText(int line, int column, const std::string& text);
    CReportView* view() const { return m_frame->view(); }
    CReportItemCtl* control(const ReportItem& item) const { return view()->controlOf(&item); }
    // Gives the item's control the focus and checks that the view reports that item as focused.
    void focus(const ReportItem& item);
    // Runs the item dialog the action opens and gives it to `drive` while it is modal.
    void withItemDialog(const std::function<void()>& open, const std::function<void(CReportItemDlg&)>& drive);
    // Right-clicks 2 pixels inside the cell and returns the cell menu, or nullptr when none
    // opened.
    QMenu* rightClickCell(GridCell cell);
    // A report frame whose transfers go to a loopback FTP server, notices through Qt.
    using FtpBench = rt::ui::test::ReportFtpBench<CReportFrame>;
    // Answers "Select Report Type" with the given choice (nothing: Cancel) once it shows.
    static void answerTargetChoice(std::optional<int> choice, QStringList* seen);
    // Drops the data on a cell of the grid (Ctrl held for a copy); whether it was taken.
    bool dropOn(GridCell cell, QMimeData* data, bool copy);

    // m_dir lives for the whole run and holds settings and saved files; the other members are made
    // anew for each test.
    QTemporaryDir m_dir;
    std::unique_ptr<QtPlatform> m_qt;
    std::unique_ptr<RigTenderApp> m_app;
    std::unique_ptr<rt::test::FakePlatform> m_fake;
    CReportFrame* m_frame = nullptr;
};

void TestReport::initTestCase()
{
    // Settings go to the temporary folder before any frame reads them.
    rt::ui::test::isolateSettings(m_dir);
}

void TestReport::init()
{
    // The application is built on the Qt platform, and the frame on it and on the fake's platform,
    // so the frame's prompts and file choices are recorded.
    m_qt = std::make_unique<QtPlatform>();
    m_app = std::make_unique<RigTenderApp>(*m_qt);
    m_fake = std::make_unique<rt::test::FakePlatform>();
    m_frame = new CReportFrame(*m_app, m_fake->platform());
    m_frame->show();
    m_frame->activateWindow();
    // Real activation is awaited, so focus and key tests behave as they would for a user.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    // An emptied clipboard makes Paste start disabled, which copyCutAndPaste and cellMenu rely on.
    QApplication::clipboard()->clear();
}

void TestReport::cleanup()
{
    // Cleared before deletion; the frame goes before the application and platforms it uses.
    m_frame->document().modified = false;
    delete m_frame;
    m_frame = nullptr;
    m_app.reset();
    m_qt.reset();
    m_fake.reset();
}

ReportItem& TestReport::addText(int line, int column, const std::string& text)
{
    // makeItem gives the document's own item type with its defaults; insertItem takes ownership
    // and returns the stored item.
    std::unique_ptr<ReportItem> item = m_frame->document().makeItem();
    item->line = line;
    item->column = column;
    item->text = text;
    ReportItem& placed = m_frame->document().insertItem(std::move(item));
    // Controls exist only after a rebuild.
    view()->rebuild();
    return placed;
}

void TestReport::focus(const ReportItem& item)
{
    control(item)->setFocus();
    // Also proves that the control belongs to this item.
    QCOMPARE(view()->focusedItem(), &item);
}

void TestReport::withItemDialog(const std::function<void()>& open, const std::function<void(CReportItemDlg&)>& drive)
{
    // seen proves the dialog opened; without it a dialog that never appeared would pass unnoticed.
    bool seen = false;
    rt::ui::test::onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CReportItemDlg*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        seen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Report Item"));
        drive(*dialog);
        // A dialog that drive left open is rejected, so open() can return.
        if (dialog->isVisible())
            dialog->reject();
    });
    // open() stays in the dialog's modal loop until the handler closes it.
    open();
    QVERIFY(seen);
    // The window system gives the frame back its activation once the dialog is gone.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
}

QMenu* TestReport::rightClickCell(GridCell cell)
{
    // The 2-pixel offset keeps the click inside the cell and off its edges.
    const QPoint at = view()->pointOf(cell) + QPoint(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view()->viewport(), &event);
    return view()->findChild<QMenu*>(QStringLiteral("cellMenu"));
}

void TestReport::documentTypeRegisteredBeforeEquations()
{
    RigTenderApp app(*m_qt);
    registerStandardDocumentTypes(app);
    std::vector<int> order;
    for (const DocumentType& type : app.documentTypes().types())
        order.push_back(type.resourceId);
    // The report type's id is 7; 8 is looked up as the equations type.
    const auto report = std::find(order.begin(), order.end(), ReportDocumentType::kResourceId);
    const auto equations = std::find(order.begin(), order.end(), 8);
    QVERIFY(report != order.end());
    // Were 8 absent, equations would be end() and this check would still hold.
    QVERIFY(report < equations);
    // The lower-case ".rpm" still matches the *.RPM filter.
    const DocumentType* type = app.documentTypes().typeFor(QStringLiteral("/x/TICKET.rpm"));
    QVERIFY(type != nullptr);
    QCOMPARE(type->resourceId, 7);
    QCOMPARE(type->field(DocumentType::DocName), QStringLiteral("Report"));
    QCOMPARE(type->field(DocumentType::FilterName), QStringLiteral("rackPilot.net Report Definition File (*.RPM)"));
    QCOMPARE(type->field(DocumentType::RegFileTypeId), QStringLiteral("rigTender.Document.2"));
    QVERIFY(QString::fromStdString(app.documentTypes().openFilter()).contains(QStringLiteral("*.RPM")));
    // createNew hands back a new frame that the caller deletes.
    QMainWindow* made = type->createNew();
    QVERIFY(qobject_cast<CReportFrame*>(made) != nullptr);
    delete made;
}

void TestReport::itemsSitOnTheirCells()
{
    ReportItem& a = addText(0, 0, "TICKET");
    ReportItem& b = addText(3, 10, "Gross");
    const CellSize cell = view()->cell();
    QVERIFY(cell.width > 2 && cell.height > 2);
    // At zoom 1 a control's corner is (column * cell.width, line * cell.height), and its size is
    // the text's characters plus 2 pixels each way: "Gross" at {3, 10} is 5 * cell.width + 2 wide.
    QCOMPARE(control(a)->geometry(), QRect(0, 0, 6 * cell.width + 2, cell.height + 2));
    QCOMPARE(control(b)->geometry(), QRect(10 * cell.width, 3 * cell.height, 5 * cell.width + 2, cell.height + 2));
    // A new report is 80 columns wide, so the horizontal range is the part of 80 cells that the
    // viewport cannot show, never below 0.
    QCOMPARE(view()->horizontalScrollBar()->maximum(),
             std::max(0, 80 * cell.width - view()->viewport()->width()));
    // Scrolling moves the controls with the grid.
    view()->verticalScrollBar()->setValue(2 * cell.height);
    QCOMPARE(control(b)->pos(), QPoint(10 * cell.width, cell.height));
    QCOMPARE(view()->origin(), (GridCell{2, 0}));
    QCOMPARE(view()->cellAt(QPoint(10 * cell.width + 1, cell.height + 1)), (GridCell{3, 10}));
}

void TestReport::saveAndOpenRoundTrip()
{
    addText(1, 2, "Net Volume");
    m_frame->document().title = "Loading ticket";
    const QString path = m_dir.filePath(QStringLiteral("TICKET.RPM"));
    // The fake file dialog answers the save request with this path and records the request.
    m_fake->files.answers.push_back(path.toStdString());
    QVERIFY(m_frame->save());
    QCOMPARE(m_fake->files.saveRequests.size(), std::size_t(1));
    QCOMPARE(m_fake->files.saveRequests[0].defaultExtension, std::string(".RPM"));
    QVERIFY(!m_frame->document().modified);
    // "[*]" is Qt's placeholder for the modified mark, which is shown only while the window is
    // modified.
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("TICKET.RPM[*] - rigTender"));
    QVERIFY(QFileInfo::exists(path));

    // A second frame on the stack opens the saved file; it is destroyed when the test returns.
    CReportFrame opened(*m_app, m_fake->platform());
    QVERIFY(opened.loadFile(path));
    QCOMPARE(opened.document().items().size(), std::size_t(1));
    const ReportItem& item = *opened.document().items().front();
    QCOMPARE(item.text, std::string("Net Volume"));
    QCOMPARE(item.line, 1);
    QCOMPARE(item.column, 2);
    QCOMPARE(opened.document().title, std::string("Loading ticket"));
    QVERIFY(opened.view()->controlOf(&item) != nullptr);

    // Closing a changed report asks first; Cancel keeps it open.
    m_frame->document().modified = true;
    // The fake prompt answers the save question with Cancel, so close returns false and the frame
    // stays open.
    m_fake->prompt.answers.push_back(Answer::Cancel);
    QVERIFY(!m_frame->close());
    QCOMPARE(m_fake->prompt.texts().back(), std::string("Save changes to TICKET.RPM?"));
    QVERIFY(m_frame->isVisible());
    m_frame->document().modified = false;

    // A file that is no report is refused with its message and opens nothing.
    const QString wrong = m_dir.filePath(QStringLiteral("WRONG.RPM"));
    // Arbitrary bytes, not a report.
    QFile file(wrong);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(200, '\x11'));
    file.close();
    CReportFrame refused(*m_app, m_fake->platform());
    QVERIFY(!refused.loadFile(wrong));
    QCOMPARE(m_fake->prompt.texts().back(), std::string("Unexpected file format."));
}

void TestReport::itemDialogRefusals()
{
    ReportItem& a = addText(0, 0, "First");
    addText(4, 6, "Second");
    focus(a);
    // Earlier messages are cleared, so the count below is of refusals only.
    m_fake->prompt.shown.clear();
    struct Case {
        QString line;
        QString column;
        QString format;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"0", "1", "%s", "Please enter an integer between 1 and 60."},
        {"1", "81", "%s", "Please enter an integer between 1 and 80."},
        {"5", "7", "%s", "Already an item at that line/column -  choose another line or column"},
        {"2", "2", "%s%s", "Invalid Format String - Invalid frame (percent char missing or duplicated)."},
        {"2", "2", "%d", "Invalid Format String - Type specifier does not match item data type"},
    };
    withItemDialog([&] { QTest::keyClick(control(a), Qt::Key_Return); },
                   [&](CReportItemDlg& dialog) {
                       QCOMPARE(dialog.lineField()->text(), QStringLiteral("1"));
                       QCOMPARE(dialog.valueField()->text(), QStringLiteral("First"));
                       QVERIFY(!dialog.valueField()->isReadOnly());
                       // Change is disabled for a user text item.
                       QVERIFY(!dialog.changeButton()->isEnabled());
                       for (const Case& c : cases) {
                           dialog.lineField()->setText(c.line);
                           dialog.columnField()->setText(c.column);
                           dialog.formatField()->setText(c.format);
                           // Each refused accept leaves the dialog open and shows one message.
                           dialog.accept();
                           QVERIFY(dialog.isVisible());
                           QCOMPARE(m_fake->prompt.texts().back(), c.message);
                       }
                   });
    // One message per case, and both the item and the document are untouched.
    QCOMPARE(m_fake->prompt.shown.size(), cases.size());
    QCOMPARE(a.line, 0);
    QCOMPARE(a.column, 0);
    QVERIFY(!m_frame->document().modified);
}

void TestReport::itemDialogMovesTheItem()
{
    ReportItem& a = addText(0, 0, "First");
    focus(a);
    withItemDialog([&] { m_frame->action(CReportFrame::kCmdEditSelected)->trigger(); },
                   [&](CReportItemDlg& dialog) {
                       dialog.lineField()->setText(QStringLiteral("3"));
                       dialog.columnField()->setText(QStringLiteral("12"));
                       dialog.valueField()->setText(QStringLiteral("Meter 1"));
                       dialog.accept();
                       QVERIFY(!dialog.isVisible());
                   });
    QCOMPARE(m_fake->prompt.shown.size(), std::size_t(0));
    QCOMPARE(a.line, 2);
    QCOMPARE(a.column, 11);
    QCOMPARE(a.text, std::string("Meter 1"));
    QVERIFY(m_frame->document().modified);
    // The control moves with the item, and its width follows the seven characters of "Meter 1".
    QCOMPARE(control(a)->pos(), view()->pointOf(GridCell{2, 11}));
    QCOMPARE(control(a)->width(), 7 * view()->cell().width + 2);
    // The focus comes back to the item once the frame is active again.
    QTRY_COMPARE(view()->focusedItem(), &a);
    QVERIFY(m_frame->windowTitle().startsWith(QStringLiteral("Report")));
    // The title begins with the document name, and isWindowModified reflects the changed document.
    QVERIFY(m_frame->isWindowModified());
}

void TestReport::insertNewCancelledOnAnOccupiedCell()
{
    addText(0, 0, "Here");
    // The cell {0, 0} is taken by "Here".
    withItemDialog([&] { m_frame->action(CReportFrame::kCmdInsertNew)->trigger(); },
                   [&](CReportItemDlg& dialog) {
                       QCOMPARE(dialog.valueField()->text(), QStringLiteral("New Item"));
                       QCOMPARE(dialog.formatField()->text(), QStringLiteral("%s"));
                       // A new item starts as user text "New Item" with format "%s".
                       QCOMPARE(dialog.typeList()->currentText(), QStringLiteral("User-defined Text"));
                   });
    // The cancelled insert on the occupied cell left no item and no second control.
    QCOMPARE(m_frame->document().items().size(), std::size_t(1));
    QCOMPARE(view()->findChildren<CReportItemCtl*>().size(), 1);

    // On a free cell a cancelled new item stays.
    withItemDialog([&] { rightClickCell(GridCell{5, 5})->actions().at(0)->trigger(); }, [](CReportItemDlg&) {});
    QCOMPARE(m_frame->document().items().size(), std::size_t(2));
    const ReportItem* made = m_frame->document().findItemAt(5, 5);
    QVERIFY(made != nullptr);
    QCOMPARE(made->text, std::string("New Item"));
    QCOMPARE(view()->findChildren<CReportItemCtl*>().size(), 2);
}

void TestReport::keysRemoveCreateAndWalk()
{
    ReportItem& a = addText(0, 0, "A");
    ReportItem& b = addText(1, 0, "B");
    ReportItem& c = addText(2, 4, "C");
    focus(a);
    // Tab walks the items in the order a, b, c and wraps from c back to a.
    QTest::keyClick(control(a), Qt::Key_Tab);
    QCOMPARE(view()->focusedItem(), &b);
    QTest::keyClick(control(b), Qt::Key_Tab);
    QCOMPARE(view()->focusedItem(), &c);
    QTest::keyClick(control(c), Qt::Key_Tab);
    QCOMPARE(view()->focusedItem(), &a);

    // Alt+"." removes the focused item; the next one takes the focus.
    QTest::keyClick(control(a), Qt::Key_Period, Qt::AltModifier);
    // Removing an item also marks the document changed.
    QCOMPARE(m_frame->document().items().size(), std::size_t(2));
    QCOMPARE(m_frame->document().findItemAt(0, 0), nullptr);
    // b follows the removed a and takes the focus.
    QCOMPARE(view()->focusedItem(), &b);
    QVERIFY(m_frame->document().modified);

    // Alt+"-" makes a new item only when its dialog is confirmed.
    withItemDialog([&] { QTest::keyClick(control(b), Qt::Key_Minus, Qt::AltModifier); }, [](CReportItemDlg&) {});
    // Cancelled, so there are still two items.
    QCOMPARE(m_frame->document().items().size(), std::size_t(2));
    withItemDialog([&] { QTest::keyClick(control(b), Qt::Key_Minus, Qt::AltModifier); },
                   [](CReportItemDlg& dialog) { dialog.accept(); });
    QCOMPARE(m_frame->document().items().size(), std::size_t(3));
    // {0, 0} was freed by the removal and now holds the new item.
    ReportItem* made = m_frame->document().findItemAt(0, 0);
    QVERIFY(made != nullptr);
    QCOMPARE(made->text, std::string("New Item"));
    // The focus reaches the new item only once the frame is active again, hence QTRY_COMPARE.
    QTRY_COMPARE(view()->focusedItem(), made);
}

void TestReport::statusTextOfTheFocusedItem()
{
    ReportItem& a = addText(6, 11, "Total");
    focus(a);
    QCOMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Line: 007  Col: 012"));
    // Cut and the item command are enabled while an item has the focus.
    QVERIFY(m_frame->action(CReportFrame::kCmdCut)->isEnabled());
    QVERIFY(m_frame->action(CReportFrame::kCmdEditSelected)->isEnabled());
    view()->setFocus();
    // With the view itself focused, either Copy is disabled or no item counts as focused.
    QVERIFY(!m_frame->action(CReportFrame::kCmdCopy)->isEnabled() || view()->focusedItem() == nullptr);
}

void TestReport::copyCutAndPaste()
{
    ReportItem& a = addText(2, 3, "Density");
    // A non-default format shows whether paste keeps every field and not just the text.
    a.format = "%-10s";
    focus(a);
    // The clipboard was cleared in init, so Paste starts disabled.
    QVERIFY(!m_frame->action(CReportFrame::kCmdPaste)->isEnabled());
    m_frame->action(CReportFrame::kCmdCopy)->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(QStringLiteral("RigTenderReportEntry")));
    // The item also goes as plain text, which is its text alone.
    QCOMPARE(data->text(), QStringLiteral("Density"));
    QVERIFY(m_frame->action(CReportFrame::kCmdPaste)->isEnabled());
    // Copying leaves the document unchanged.
    QVERIFY(!m_frame->document().modified);

    m_frame->action(CReportFrame::kCmdCut)->trigger();
    QVERIFY(m_frame->document().items().empty());
    // The cut item's control goes with it.
    QVERIFY(view()->findChildren<CReportItemCtl*>().isEmpty());
    QVERIFY(m_frame->document().modified);

    // Paste puts it at the view's top-left cell with every field.
    const CellSize cell = view()->cell();
    // Four lines down, the view's top-left cell is {4, 0}.
    view()->verticalScrollBar()->setValue(4 * cell.height);
    view()->horizontalScrollBar()->setValue(0);
    m_frame->action(CReportFrame::kCmdPaste)->trigger();
    const ReportItem* pasted = m_frame->document().findItemAt(4, 0);
    QVERIFY(pasted != nullptr);
    QCOMPARE(pasted->text, std::string("Density"));
    QCOMPARE(pasted->format, std::string("%-10s"));
    QCOMPARE(view()->focusedItem(), pasted);
    // The pasted item gets the focus, and its control sits at the viewport's corner.
    QCOMPARE(control(*pasted)->pos(), QPoint(0, 0));
}

void TestReport::pasteRefusedAtAnOccupiedOrigin()
{
    addText(0, 0, "Origin");
    // The clipboard takes ownership of the mime data.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("other"));
    QApplication::clipboard()->setMimeData(data);
    m_frame->action(CReportFrame::kCmdPaste)->trigger();
    // Exactly one message, and the refused paste leaves the document as it was.
    QCOMPARE(m_fake->prompt.texts(),
             std::vector<std::string>{
                 "Cannot paste over existing item- there is already an item at view origin (top-left)."});
    QCOMPARE(m_frame->document().items().size(), std::size_t(1));
    QVERIFY(!m_frame->document().modified);
}

void TestReport::pastePlainText()
{
    auto* data = new QMimeData;
    // The CR and the LF each become a space.
    data->setText(QStringLiteral("A\r\nB"));
    QApplication::clipboard()->setMimeData(data);
    m_frame->action(CReportFrame::kCmdPaste)->trigger();
    const ReportItem* pasted = m_frame->document().findItemAt(0, 0);
    QVERIFY(pasted != nullptr);
    QCOMPARE(pasted->text, std::string("A  B"));
    // Plain text pastes as a user text item.
    QCOMPARE(pasted->type, int(kItemUserText));
}

void TestReport::cellMenu()
{
    QMenu* menu = rightClickCell(GridCell{2, 4});
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts, (QStringList{QStringLiteral("&Insert New Here..."), QStringLiteral("&Paste Here"),
                                 QStringLiteral("-"), QStringLiteral("{Line 3, Col 5}")}));
    // The label is disabled, and so is Paste Here while the clipboard is empty.
    QVERIFY(!menu->actions().at(3)->isEnabled());
    QVERIFY(!menu->actions().at(1)->isEnabled());
    menu->close();
    // The menu is gone once closed, so the next findChild cannot return this one.
    QTRY_VERIFY(view()->findChild<QMenu*>(QStringLiteral("cellMenu")) == nullptr);

    // "&Paste Here" makes the item at the clicked cell.
    auto* data = new QMimeData;
    // With text on the clipboard, Paste Here is enabled and places the item at the clicked cell
    // rather than at the view's origin.
    data->setText(QStringLiteral("Here"));
    QApplication::clipboard()->setMimeData(data);
    menu = rightClickCell(GridCell{7, 9});
    QVERIFY(menu->actions().at(1)->isEnabled());
    menu->actions().at(1)->trigger();
    menu->close();
    const ReportItem* pasted = m_frame->document().findItemAt(7, 9);
    QVERIFY(pasted != nullptr);
    QCOMPARE(pasted->text, std::string("Here"));
    QTRY_VERIFY(view()->findChild<QMenu*>(QStringLiteral("cellMenu")) == nullptr);

    // Outside the grid nothing opens.
    m_frame->document().width = 5;
    // Five columns wide, with the view resized to 80 columns so column 6 is on screen but outside
    // the grid.
    m_frame->document().recomputeView();
    view()->rebuild();
    view()->resize(80 * view()->cell().width, view()->height());
    // A right click there opens no menu.
    QVERIFY(rightClickCell(GridCell{0, 6}) == nullptr);
}

void TestReport::itemMenu()
{
    ReportItem& a = addText(1, 1, "Item");
    // A right click on the control itself opens the item menu, not the cell menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), control(a)->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(control(a), &event);
    auto* menu = view()->findChild<QMenu*>(QStringLiteral("itemMenu"));
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{QStringLiteral("&Properties..."), QStringLiteral("Cu&t"), QStringLiteral("&Copy")}));
    // The right click also focuses the item.
    QCOMPARE(view()->focusedItem(), &a);
    // Action 1 is Cut: the item leaves the document and its text stays on the clipboard.
    menu->actions().at(1)->trigger();
    menu->close();
    QVERIFY(m_frame->document().items().empty());
    QCOMPARE(QApplication::clipboard()->mimeData()->text(), QStringLiteral("Item"));
}

bool TestReport::dropOn(GridCell cell, QMimeData* data, bool copy)
{
    // The drop point is 1 pixel inside the cell; Ctrl held marks a copy.
    const QPoint at = view()->pointOf(cell) + QPoint(1, 1);
    const Qt::KeyboardModifiers modifiers = copy ? Qt::ControlModifier : Qt::NoModifier;
    // A drag enter comes before the drop, as it does in a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(view()->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(view()->viewport(), &drop);
    // Whether the view accepted the drop.
    return drop.isAccepted();
}

void TestReport::mouseFocusesAndEdits()
{
    ReportItem& a = addText(1, 1, "Left");
    ReportItem& b = addText(4, 10, "Right");
    // A click focuses the item and updates the status bar.
    QTest::mouseClick(control(b), Qt::LeftButton);
    QCOMPARE(view()->focusedItem(), &b);
    QCOMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Line: 005  Col: 011"));
    QTest::mouseClick(control(a), Qt::LeftButton);
    QCOMPARE(view()->focusedItem(), &a);

    // A double click opens the item's dialog.
    withItemDialog([&] { QTest::mouseDClick(control(b), Qt::LeftButton); },
                   [](CReportItemDlg& dialog) { QCOMPARE(dialog.valueField()->text(), QStringLiteral("Right")); });

}

void TestReport::dragMovesOrCopies()
{
    ReportItem& a = addText(1, 1, "Gross");
    a.format = "%-8s";
    // A move: the same item at its new cell.
    std::unique_ptr<QMimeData> data(view()->beginDrag(a));
    // beginDrag returns mime data the caller owns, in the program's own format with the text as
    // plain text, and takes the item out of the document while it is dragged.
    QVERIFY(data->hasFormat(QStringLiteral("RigTenderReportEntry")));
    QCOMPARE(data->text(), QStringLiteral("Gross"));
    QVERIFY(m_frame->document().items().empty());
    // A drop without Ctrl puts the same item at {5, 20}; the status bar already names the drop
    // cell.
    QVERIFY(dropOn(GridCell{5, 20}, data.get(), false));
    QCOMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Line: 006  Col: 021"));
    // endDrag ends the drag: the same item sits at the drop cell, and its control is visible
    // again.
    view()->endDrag();
    QCOMPARE(m_frame->document().items().size(), std::size_t(1));
    QCOMPARE(m_frame->document().findItemAt(5, 20), &a);
    QCOMPARE(control(a)->pos(), view()->pointOf(GridCell{5, 20}));
    QVERIFY(control(a)->isVisible());
    QVERIFY(m_frame->document().modified);

    // A copy with Ctrl: the item stays and a twin appears at the drop cell.
    data.reset(view()->beginDrag(a));
    // With Ctrl, the dragged item returns to {5, 20} and a new item with all its fields appears at
    // {7, 0}.
    QVERIFY(dropOn(GridCell{7, 0}, data.get(), true));
    view()->endDrag();
    QCOMPARE(m_frame->document().items().size(), std::size_t(2));
    QCOMPARE(m_frame->document().findItemAt(5, 20), &a);
    const ReportItem* twin = m_frame->document().findItemAt(7, 0);
    QVERIFY(twin != nullptr && twin != &a);
    QCOMPARE(twin->text, std::string("Gross"));
    QCOMPARE(twin->format, std::string("%-8s"));
    QCOMPARE(view()->findChildren<CReportItemCtl*>().size(), 2);
}

void TestReport::dropRefusedOutsideTheGrid()
{
    // Ten columns wide; the view is resized to 40 columns so column 12 is on screen but outside
    // the grid.
    m_frame->document().width = 10;
    m_frame->document().recomputeView();
    ReportItem& a = addText(2, 2, "Net");
    view()->resize(40 * view()->cell().width, view()->height());
    std::unique_ptr<QMimeData> data(view()->beginDrag(a));
    // The drop is refused; endDrag then leaves the item at {2, 2} with its control visible and the
    // document unchanged.
    QVERIFY(!dropOn(GridCell{2, 12}, data.get(), false));
    view()->endDrag();
    QCOMPARE(m_frame->document().items().size(), std::size_t(1));
    QCOMPARE(m_frame->document().findItemAt(2, 2), &a);
    QVERIFY(control(a)->isVisible());
    QVERIFY(!m_frame->document().modified);
}

void TestReport::dropOfPlainText()
{
    QMimeData data;
    // A newline becomes one space.
    data.setText(QStringLiteral("Seal\nNo."));
    QVERIFY(dropOn(GridCell{3, 3}, &data, false));
    const ReportItem* made = m_frame->document().findItemAt(3, 3);
    QVERIFY(made != nullptr);
    QCOMPARE(made->text, std::string("Seal No."));
    QCOMPARE(made->type, int(kItemUserText));
}

namespace {

// The first catalogue entry of the picker's tree that fits.
const catalog::CodeDescriptor* pickerEntry(const std::function<bool(const catalog::CodeDescriptor&)>& fits)
{
    // Groups and entries are searched in tree order; nullptr when none fits.
    for (const PickerGroup& group : DataItemPicker::tree())
        for (const PickerEntry& entry : group.entries)
            if (fits(*entry.entry))
                return entry.entry;
    return nullptr;
}

} // namespace

void TestReport::selectDataItem()
{
    // More than two elements gives an array with a middle element to pick; exactly one gives a
    // single item.
    const catalog::CodeDescriptor* array = pickerEntry([](const auto& e) { return e.instanceCount > 2; });
    const catalog::CodeDescriptor* single = pickerEntry([](const auto& e) { return e.instanceCount == 1; });
    QVERIFY(array != nullptr && single != nullptr);
    const std::vector<PickerGroup> tree = DataItemPicker::tree();

    // The current entry is preselected with its element.
    const std::uint32_t current = DataItemPicker::pickedKey(*array, 2);
    // pickedKey combines an entry with an element counted from 1; the dialog opens on that key.
    CSelectDataItemDlg dialog(current, m_fake->prompt);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Data Item"));
    QVERIFY(dialog.selectedRow().has_value());
    // The expected row comes from the same tree that the dialog shows.
    QCOMPARE(*dialog.selectedRow(), DataItemPicker::rowOfKey(tree, current));
    // The label gives the element range, 1 up to the entry's instanceCount.
    QCOMPARE(dialog.offsetLabel()->text(), QStringLiteral("Offset: (1 - %1)").arg(array->instanceCount));
    QCOMPARE(dialog.offsetField()->text(), QStringLiteral("2"));
    QVERIFY(dialog.offsetField()->isEnabled());
    dialog.offsetField()->setText(QStringLiteral("3"));
    // Editing the offset makes the chosen key element 3 of the same entry.
    QCOMPARE(dialog.chosenKey(), std::optional<std::uint32_t>(DataItemPicker::pickedKey(*array, 3)));

    // An entry of one element: its only element, not changeable.
    dialog.selectRow(DataItemPicker::rowOfKey(tree, DataItemPicker::pickedKey(*single, 1)));
    // A one-element entry shows element 1, fixed, with no range.
    QCOMPARE(dialog.offsetLabel()->text(), QStringLiteral("Offset:"));
    QCOMPARE(dialog.offsetField()->text(), QStringLiteral("1"));
    QVERIFY(!dialog.offsetField()->isEnabled());

    // A group is not a data item: OK waits.
    dialog.show();
    // The dialog is shown first, so isVisible after accept tells a refused accept from a closed
    // dialog; row 0 is the first group's heading, which has no key.
    dialog.selectRow(0);
    QCOMPARE(dialog.chosenKey(), std::nullopt);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.tree()->topLevelItem(0)->text(0), QString::fromStdString(tree.front().name));
}

void TestReport::selectDataItemSearch()
{
    const std::vector<PickerGroup> tree = DataItemPicker::tree();
    // rowTexts gives one text per dialog row, indexed like selectedRow.
    const std::vector<std::string> rows = DataItemPicker::rowTexts(tree);
    // The last entry of the last group, so the search must reach the end of the tree.
    const PickerEntry& wanted = tree.back().entries.back();
    CSelectDataItemDlg dialog(0, m_fake->prompt);
    dialog.show();
    QTest::mouseClick(dialog.searchButton(), Qt::LeftButton);
    CSearchDlg* search = dialog.searchDialog();
    QVERIFY(search != nullptr);
    // The search dialog may show after the click returns, hence QTRY_VERIFY.
    QTRY_VERIFY(search->isVisible());
    QTest::keyClicks(search->textBox()->lineEdit(), QString::fromStdString(wanted.description));
    QTest::mouseClick(search->findButton(), Qt::LeftButton);
    QTRY_VERIFY(dialog.selectedRow().has_value());
    QCOMPARE(rows[*dialog.selectedRow()], wanted.description);

    search->textBox()->lineEdit()->clear();
    QTest::keyClicks(search->textBox()->lineEdit(), QStringLiteral("no such data item text"));
    QTest::mouseClick(search->findButton(), Qt::LeftButton);
    // Text found nowhere gives one message through the fake prompt.
    QTRY_COMPARE(m_fake->prompt.texts(), std::vector<std::string>{"Text Not Found"});
}

void TestReport::optionEntryBecomesType3()
{
    // An entry with option texts and at most one element.
    const catalog::CodeDescriptor* listed =
        pickerEntry([](const auto& e) { return ItemSample::hasOptionTexts(e) && e.instanceCount <= 1; });
    QVERIFY(listed != nullptr);
    const std::uint32_t key = DataItemPicker::pickedKey(*listed, 1);
    ReportItem& a = addText(0, 0, "Text");
    focus(a);
    withItemDialog([&] { QTest::keyClick(control(a), Qt::Key_Return); },
                   [&](CReportItemDlg& dialog) {
                       // The picker is replaced by one that returns the key at once, so no nested
                       // dialog opens.
                       dialog.setRegisterPicker([key](std::uint32_t) { return std::optional<std::uint32_t>(key); });
                       dialog.typeList()->setCurrentIndex(0);
                       // setCurrentIndex does not emit activated, which the dialog reacts to, so
                       // it is emitted by hand.
                       emit dialog.typeList()->activated(0);
                       // As a data item the value field is read-only and Change is enabled; no
                       // register is chosen yet.
                       QVERIFY(dialog.valueField()->isReadOnly());
                       QVERIFY(dialog.changeButton()->isEnabled());
                       QCOMPARE(dialog.registerField()->text(), QStringLiteral("<none>"));
                       QTest::mouseClick(dialog.changeButton(), Qt::LeftButton);
                       QCOMPARE(dialog.registerField()->text(),
                                QString::fromStdString(ReportItemEdit::registerText(key, 0)));
                       dialog.accept();
                   });
    // Accepted without any message.
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{});
    QCOMPARE(a.type, int(kItemDataOption));
    QCOMPARE(a.format, std::string("%s"));
    QCOMPARE(a.dataRegister, key);
    // The item's text is no longer empty, and its control's width follows that text's length.
    QVERIFY(!a.text.empty());
    QCOMPARE(control(a)->width(), int(a.text.size()) * view()->cell().width + 2);
}

void TestReport::advancedOptionsRefusals()
{
    ItemFields fields;
    fields.type = kItemUserText;
    // A user text item's fields, with the fake prompt for the dialog's refusals.
    CAdvancedItemDlg dialog(fields, m_fake->prompt);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Advanced Item Options"));
    QCOMPARE(dialog.referenceField()->text(), QStringLiteral("<none>"));
    // With no reference register yet, the offset box is off.
    QVERIFY(!dialog.offsetBox()->isEnabled());
    QCOMPARE(dialog.restrictionList()->count(), kPrintConditionCount);
    // Restriction 2 needs a reference register and restriction 1 a database data item; a user text
    // item with no register fails both.
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "Function selected requires a valid reference register "},
        {1, "Function selected only valid for database data type items"},
    };
    for (const auto& [condition, message] : cases) {
        dialog.restrictionList()->setCurrentIndex(condition);
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_fake->prompt.texts().back(), message);
    }
    // A reference register of an integral type enables the offset box for an array item.
    const catalog::CodeDescriptor* integral =
        pickerEntry([](const auto& e) { return e.type != 0 && e.type != 4 && e.type != 5; });
    // An entry whose type is none of 0, 4 and 5, chosen through a substituted picker.
    QVERIFY(integral != nullptr);
    dialog.setRegisterPicker(
        [integral](std::uint32_t) { return std::optional<std::uint32_t>(DataItemPicker::pickedKey(*integral, 1)); });
    QTest::mouseClick(dialog.changeButton(), Qt::LeftButton);
    // With a reference register chosen, the offset box is enabled.
    QVERIFY(dialog.offsetBox()->isEnabled());
    dialog.offsetBox()->setChecked(true);
    // Restriction 0 makes no demand, so accept closes the dialog and the fields keep the register
    // and the offset flag.
    dialog.restrictionList()->setCurrentIndex(0);
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.fields().offsetFlag);
    QCOMPARE(dialog.fields().referenceRegister, DataItemPicker::pickedKey(*integral, 1));
}

void TestReport::reportOptions()
{
    ReportItem& a = addText(0, 0, "A");
    // The dialog starts from the document's own settings.
    CReportOptionsDlg dialog(m_frame->document());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report Options"));
    QVERIFY(dialog.sizeButton(ReportSize::Default)->isChecked());
    QCOMPARE(dialog.sizeButton(ReportSize::Wide)->text(), QStringLiteral("Wide (132 columns x ~60 lines per page)"));
    QVERIFY(!dialog.columnsField()->isEnabled());
    // Wide fills in columns and lines; only Custom lets them be typed.
    dialog.sizeButton(ReportSize::Wide)->click();
    QCOMPARE(dialog.columnsField()->text(), QStringLiteral("132"));
    QCOMPARE(dialog.linesField()->text(), QStringLiteral("60"));
    dialog.sizeButton(ReportSize::Custom)->click();
    QVERIFY(dialog.columnsField()->isEnabled());
    dialog.columnsField()->setText(QStringLiteral("40"));
    dialog.linesField()->setText(QStringLiteral("0"));
    dialog.pagesField()->setText(QStringLiteral("2"));
    dialog.titleField()->setText(QStringLiteral("Prover"));
    dialog.characterSetList()->setCurrentIndex(2);
    QCOMPARE(dialog.characterSetList()->currentText(), QStringLiteral("Cyrillic (1251 - Russian Windows)"));

    // Lines of 0 leave the size as it was; pages, title and character set are taken.
    view()->applyOptions(dialog.fields());
    CReport& report = m_frame->document();
    QCOMPARE(report.width, 80);
    QCOMPARE(report.linesPerPage, 60);
    QCOMPARE(report.pages, 2);
    QCOMPARE(report.viewLines(), 120);
    QCOMPARE(report.title, std::string("Prover"));
    QCOMPARE(report.characterSet, 2);
    // Character set 2 switches the editor to its Cyrillic face.
    QCOMPARE(view()->editorFont().family(), QStringLiteral("KRV 1251 Bold (Cyrillic)"));
    QVERIFY(report.modified);
    // The item keeps its control after the options are applied.
    QVERIFY(control(a) != nullptr);
    // The vertical range covers all 120 view lines.
    QCOMPARE(view()->verticalScrollBar()->maximum(),
             std::max(0, 120 * view()->cell().height - view()->viewport()->height()));

    // Through the menu command.
    bool seen = false;
    // The menu command opens the same dialog modally; Wide and OK give 132 columns.
    rt::ui::test::onModal([&](QWidget* modal) {
        auto* options = qobject_cast<CReportOptionsDlg*>(modal);
        seen = options != nullptr;
        if (options == nullptr) {
            modal->close();
            return;
        }
        options->sizeButton(ReportSize::Wide)->click();
        options->accept();
    });
    m_frame->action(CReportFrame::kCmdOptions)->trigger();
    QVERIFY(seen);
    QCOMPARE(report.width, 132);
    QCOMPARE(view()->horizontalScrollBar()->maximum(),
             std::max(0, 132 * view()->cell().width - view()->viewport()->width()));
}

// The same loopback address and access code that the bench uses.
constexpr std::uint32_t kLoopback = 0x7F000001;
constexpr char kAccessCode[] = "4711";


// Registers the handler before the dialog opens; when seen is given, the dialog's title and each
// choice's text are collected first.
void TestReport::answerTargetChoice(std::optional<int> choice, QStringList* seen)
{
    rt::ui::test::onModal([choice, seen](QWidget* modal) {
        auto* dialog = qobject_cast<CSelectTargetDlg*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        if (seen != nullptr) {
            *seen << dialog->windowTitle();
            for (QAbstractButton* button : dialog->choices()->buttons())
                *seen << button->text();
        }
        if (!choice) {
            dialog->reject();
            return;
        }
        // choices() is a button group, and the choice is a button id in it.
        dialog->choices()->button(*choice)->setChecked(true);
        dialog->accept();
    });
}

void TestReport::dumpAndReadOverFtp()
{
    FtpBench bench(*m_app, *m_fake);
    QVERIFY(bench.server.isRunning());
    CReport& report = bench.frame->document();
    for (const auto& [line, column, text] : std::vector<std::tuple<int, int, std::string>>{
             {0, 0, "BILL OF LADING"}, {2, 4, "Net"}, {2, 30, "Seal"}}) {
        std::unique_ptr<ReportItem> item = report.makeItem();
        item->line = line;
        item->column = column;
        item->text = text;
        report.insertItem(std::move(item));
    }
    // No form feed at the end, so the file holds none.
    report.endWithFormFeed = 0;
    bench.frame->view()->rebuild();

    QStringList choice;
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    // Choice 1 is the prove report, which is sent as PROVERPT.CFG.
    answerTargetChoice(1, &choice);
    bench.frame->action(CReportFrame::kCmdDump)->trigger();
    QCOMPARE(choice, (QStringList{
                         QStringLiteral("Select Report Type"),
                         QStringLiteral("Transaction Report - printed at the end of a transaction (or a reprint is requested)"),
                         QStringLiteral("Prove Report (used only when proving - includes old/new meter factors)")}));
    // The transfer runs in the background; its first message marks the end, allowed up to a
    // minute.
    QTRY_VERIFY_WITH_TIMEOUT(!m_fake->prompt.shown.empty(), 60000);
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{"Report transfer to rackPilot.net complete."});
    const std::filesystem::path sent = bench.root.path() / "CONFIG" / "PROVERPT.CFG";
    // The size is 50 + 3 * 50 + (14 + 1) + (3 + 1) + (4 + 1) + 50 + 1 + 4 = 279 bytes.
    QVERIFY(std::filesystem::exists(sent));
    // Header, three records, the three texts with their zero bytes, terminator, zero byte, CRC.
    QCOMPARE(std::filesystem::file_size(sent), std::uintmax_t(50 + 3 * 50 + (15 + 4 + 5) + 50 + 1 + 4));
    QCOMPARE(m_fake->progress.createdCaptions.front(), std::string("Downloading Report..."));
    // The private folder is left empty after the dump.
    QVERIFY(std::filesystem::is_empty(bench.privateBase.path()));

    // Reading it back opens a new report holding the items.
    std::filesystem::copy_file(sent, bench.root.path() / "CONFIG" / "TRANSRPT.CFG");
    // The copy carries the transaction report's name, so choice 0 reads it back.
    m_fake->prompt.shown.clear();
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    answerTargetChoice(0, nullptr);
    // readReport returns a new frame at once; its items arrive in the background.
    CReportFrame* read = bench.frame->readReport();
    QVERIFY(read != nullptr);
    QVERIFY(read != bench.frame);
    QTRY_COMPARE_WITH_TIMEOUT(read->document().items().size(), std::size_t(3), 60000);
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{});
    const CReport& got = read->document();
    // The first item comes back first, and the others can be found by their cells.
    QCOMPARE(got.items()[0]->text, std::string("BILL OF LADING"));
    QCOMPARE(got.findItemAt(2, 30)->text, std::string("Seal"));
    QVERIFY(got.modified);
    QVERIFY(read->isWindowModified());
    QVERIFY(read->view()->controlOf(got.findItemAt(2, 4)) != nullptr);
    // The temporary folder is empty after the read.
    QVERIFY(std::filesystem::is_empty(bench.temp.path()));
    read->document().modified = false;
    delete read;
}

void TestReport::readFailureClosesTheNewReport()
{
    FtpBench bench(*m_app, *m_fake);
    // Nothing lies on the server under the name for choice 0, so the read fails and shows its
    // caption.
    m_fake->prompt.accessCodes.push_back(kAccessCode);
    answerTargetChoice(0, nullptr);
    QPointer<CReportFrame> read = bench.frame->readReport();
    QVERIFY(!read.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!m_fake->prompt.shown.empty(), 60000);
    QCOMPARE(m_fake->prompt.shown.front().caption, std::string("Error Retrieving Report"));
    // The new frame closes itself after the failure; the QPointer turns null once the frame is
    // deleted.
    QTRY_VERIFY(read.isNull());

    // Cancelling the report type closes the new report at once.
    answerTargetChoice(std::nullopt, nullptr);
    // Cancelling the type choice makes readReport return nullptr.
    QCOMPARE(bench.frame->readReport(), nullptr);
}

void TestReport::dumpRefusals()
{
    FtpBench bench(*m_app, *m_fake);
    // An empty document is refused before any connection is made.
    bench.frame->action(CReportFrame::kCmdDump)->trigger();
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{"No Entries Defined. Nothing to download."});
    std::unique_ptr<ReportItem> item = bench.frame->document().makeItem();
    item->text = "x";
    bench.frame->document().insertItem(std::move(item));
    // A link whose first field is false leads to a refusal with its own caption.
    bench.frame->setLinkSource([] { return std::optional<ControllerLink>(ControllerLink{false, kLoopback}); });
    bench.frame->action(CReportFrame::kCmdDump)->trigger();
    QCOMPARE(m_fake->prompt.shown.back().text,
             std::string("Either an Ethernet or a SLIP connection is required for this function"));
    QCOMPARE(m_fake->prompt.shown.back().caption, std::string("Cannot perform requested operation"));
    // Nothing reached the server.
    QVERIFY(std::filesystem::is_empty(bench.root.path() / "CONFIG"));
}

void TestReport::printToPdf()
{
    addText(0, 2, "Gross Volume");
    m_frame->document().title = "Ticket";
    // Two pages, with recomputeView so the view takes them.
    m_frame->document().pages = 2;
    m_frame->document().recomputeView();
    const QString pdf = m_dir.filePath(QStringLiteral("ticket.pdf"));
    // The fake file dialog answers with the PDF path and records the request.
    m_fake->files.answers.push_back(pdf.toStdString());
    m_frame->action(CReportFrame::kCmdPrintToPdf)->trigger();
    QCOMPARE(m_fake->files.saveRequests.back().defaultExtension, std::string(".pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A PDF starts with "%PDF"; page objects are counted whether their line ends in LF or CR.
    QVERIFY(bytes.startsWith("%PDF"));
    // One sheet per report page of 61 lines.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);

    // Cancelling the file choice prints nothing.
    QVERIFY(!m_frame->printToPdf());
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
