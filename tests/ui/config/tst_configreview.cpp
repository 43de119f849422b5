// Comparing and checking a configuration in the desktop program, against the
// controller simulator on loopback and on files: the Compare window's rows,
// check boxes, selective write (PC and XC of just the chosen codes, a refusal
// reported and kept as a difference) and take-over; the Configuration Check
// window with its headings and the edit dialog on a double click; the check
// before Dump All; the "Changed only" switch of the program-code list.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

#include "ConfigFrameBench.h"
#include "ui/config/CCheckResultsWindow.h"
#include "ui/config/CCompareWindow.h"
#include "ui/config/CDirectoryTreeView.h"
#include "ui/config/CIPParamEdit.h"
#include "ui/config/CParamListView.h"
#include "ui/config/IpAddressEdit.h"

using namespace rt::ui;
using rt::CodeEntry;
using rt::CrigTenderDoc;

namespace {

// Flattens the rows under parent, or the top-level rows when parent is null, into one string per
// row with the cells joined by "|". A whole table can then be compared with one literal list. An
// empty cell leaves two bars side by side, as in "||XYZ".
QStringList rowTexts(const QTreeWidget* table, QTreeWidgetItem* parent = nullptr)
{
    QStringList rows;
    const int count = parent != nullptr ? parent->childCount() : table->topLevelItemCount();
    for (int row = 0; row < count; ++row) {
        const QTreeWidgetItem* item = parent != nullptr ? parent->child(row) : table->topLevelItem(row);
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << item->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Stores value as the text of the mnemonic/code entry and marks it known, so that comparisons and
// lists treat it as holding a value. A level of 0 or more is also set as its security level; the
// default -1 leaves the level as it is. A failed QVERIFY returns from this helper only, and the
// calling test carries on after the failure is recorded.
void setValue(CrigTenderDoc& doc, const char* mnemonic, int code, const char* value, int level = -1)
{
    CodeEntry* entry = doc.findEntry(mnemonic, code);
    QVERIFY(entry != nullptr);
    QVERIFY(doc.StoreEntryText(*entry, value));
    if (level >= 0)
        doc.SetSecurityLevel(*entry, level);
    entry->known = 1;
}

} // namespace

// The frame, document and fakes come from the bench base. init builds a fresh frame for each slot
// and cleanup tears it down. The simulator and the online link are set up only inside the slots
// that need them.
class TestConfigReview : public QObject, protected test::ConfigFrameBench {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void compareWithTheControllerAndWriteTheChosenCodes();
    void aRefusedWriteStaysADifference();
    void compareWithAFileAndTakeItsValues();
    void checkWindowListsErrorsAndWarningsAndOpensTheEditor();
    void dumpAllChecksFirstWhenAsked();
    void changedOnlyShowsCodesChangedSinceTheFileWasOpened();

private:
    // The simulator holding a few values of its own.
    void startSeededSim(const std::vector<std::string>& extra = {});
    void connectOnline();
};

void TestConfigReview::initTestCase()
{
    // Settings are redirected into m_dir once for the whole run, before any frame is built.
    test::isolateSettings(m_dir);
}

void TestConfigReview::init()
{
    setUpFrame();
}

void TestConfigReview::cleanup()
{
    tearDownFrame();
}

void TestConfigReview::startSeededSim(const std::vector<std::string>& extra)
{
    // The state file gives the simulator SY 502 = 123.4 at level 3 and CF 103 = 2 before any
    // connection is made. The compare tests expect exactly these values on the controller's side.
    const QString state = m_dir.filePath(QStringLiteral("state.txt"));
    QFile file(state);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("value SY 502 123.4\nlevel SY 502 3\nvalue CF 103 2\n");
    file.close();
    std::vector<std::string> options{"--state", state.toStdString()};
    options.insert(options.end(), extra.begin(), extra.end());
    startSim(options);
}

void TestConfigReview::connectOnline()
{
    // Fails the test unless the link really comes up, so later steps never run against an offline
    // document by mistake.
    connectFrame();
    QCOMPARE(doc().onlineState(), int(rt::kStateOnline));
}

void TestConfigReview::compareWithTheControllerAndWriteTheChosenCodes()
{
    startSeededSim();
    connectOnline();
    // Reading everything first makes the document match the simulator. Only the two codes set next
    // then differ: SY 502 (100.0 at level 2 against 123.4 at level 3) and CF 103 (4 against 2).
    m_frame->action(CConfigFrame::kCmdReadAll)->trigger();
    setValue(doc(), "SY", 502, "100.0", 2);
    setValue(doc(), "CF", 103, "4");
    QAction* compare = m_frame->action(CConfigFrame::kCmdCompareController);
    QVERIFY(compare->isEnabled());

    CCompareWindow* window = m_frame->compareWithController();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    // Each row holds folder, code, description, this document's value and the controller's value.
    // SY 502 shows its level on both sides, 2 here against the seeded 3, and the values appear
    // zero-padded as "0100.0".
    QCOMPARE(rowTexts(window->table()),
             (QStringList{QStringLiteral("Pulse Outputs|CF 103|103 Pulse Output Units|4 MASS|2 GST"),
                          QStringLiteral("Pressure|SY 502|502 Maintenance Pressure|0100.0 [level 2]|0123.4 [level 3]")}));
    // The summary counts the differing codes and names both sides: the document's title and the
    // TCP link with the simulator's port.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("summary"))->text(),
             QStringLiteral("2 program code(s) differ between %1 and TCP/IP: 127.0.0.1 : %2.")
                 .arg(QString::fromStdString(doc().title()))
                 .arg(m_sim->tcpPort()));
    // No row is checked yet, so neither writing nor taking values is offered.
    QVERIFY(!window->writeButton()->isEnabled());
    QVERIFY(!window->takeButton()->isEnabled());

    // Only row 1, SY 502, is checked; CF 103 stays unchecked and must not be sent.
    window->table()->topLevelItem(1)->setCheckState(CCompareWindow::FolderColumn, Qt::Checked);
    QVERIFY(window->writeButton()->isEnabled());
    // The log length is taken first, so only the lines sent by this click are inspected.
    const qsizetype before = simLog().size();
    QTest::mouseClick(window->writeButton(), Qt::LeftButton);
    const QStringList sent = simLog().mid(before);
    // The value and the level go out as two separate commands, PC for the value and XC for the
    // level. Once written, the row leaves the table and only CF 103 remains.
    QVERIFY2(sent.contains(QStringLiteral("PC SY 502 0100.0")), qPrintable(sent.join(QLatin1Char(','))));
    QVERIFY(sent.contains(QStringLiteral("XC SY 502 2")));
    QVERIFY(!sent.contains(QStringLiteral("PC CF 103 4")));
    QCOMPARE(rowTexts(window->table()),
             QStringList{QStringLiteral("Pulse Outputs|CF 103|103 Pulse Output Units|4 MASS|2 GST")});

    // The controller holds it now: a fresh comparison agrees.
    CCompareWindow* again = m_frame->compareWithController();
    QVERIFY(again != nullptr);
    // The fresh comparison finds only CF 103, which was never written. No prompt was shown at any
    // point in the sequence.
    QCOMPARE(again->differences().size(), std::size_t{1});
    QCOMPARE(m_fake->prompt.shown.size(), std::size_t{0});
}

void TestConfigReview::aRefusedWriteStaysADifference()
{
    // The simulator starts with a rejection rule for SY 502. SY 112 has no rule and is accepted.
    startSeededSim({"--reject-code", "SY:502=3"});
    connectOnline();
    m_frame->action(CConfigFrame::kCmdReadAll)->trigger();
    // Both codes now differ from the controller: SY 502 by value and SY 112, a text code, by
    // "ABC".
    setValue(doc(), "SY", 502, "100.0");
    setValue(doc(), "SY", 112, "ABC");
    CCompareWindow* window = m_frame->compareWithController();
    QVERIFY(window != nullptr);
    QCOMPARE(window->differences().size(), std::size_t{2});
    // Every row is checked. Old prompts are then cleared, so that only the reports made during the
    // write are counted.
    QTest::mouseClick(window->selectAllButton(), Qt::LeftButton);
    m_fake->prompt.shown.clear();
    // writeSelected is called directly instead of clicking, and writes both checked codes.
    window->writeSelected();

    // The single-code write's own rejection report; the other code is written.
    QCOMPARE(m_fake->prompt.texts().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(m_fake->prompt.texts().front()), QStringLiteral("Command Rejected -  - Value out of Range"));
    QVERIFY(simLog().contains(QStringLiteral("PC SY 112 ABC")));
    // The controller refuses to report the code too: its side reads as 0.
    QCOMPARE(rowTexts(window->table()),
             QStringList{QStringLiteral("Pressure|SY 502|502 Maintenance Pressure|0100.0|0000.0")});
}

void TestConfigReview::compareWithAFileAndTakeItsValues()
{
    // A second document is built in memory with SY 112 = XYZ and CF 103 = 2 and saved as other.ml.
    // With the local CF 103 set to 4, two codes differ. SY 112 has no local value, so its local
    // cell is blank.
    CrigTenderDoc other(m_fake->platform());
    setValue(other, "SY", 112, "XYZ");
    setValue(other, "CF", 103, "2");
    const QString path = m_dir.filePath(QStringLiteral("other.ml"));
    QVERIFY(other.SaveFile(path.toStdString()));
    setValue(doc(), "CF", 103, "4");

    // The fake file dialog answers with the saved path. compareWithFile without a path has to ask
    // for one, and the single open request with its title shows that it did.
    m_fake->files.answers = {path.toStdString()};
    CCompareWindow* window = m_frame->compareWithFile();
    QVERIFY(window != nullptr);
    QCOMPARE(m_fake->files.openRequests.size(), std::size_t{1});
    QCOMPARE(m_fake->files.openRequests.front().title, std::string("Compare with File"));
    QCOMPARE(rowTexts(window->table()),
             (QStringList{QStringLiteral("Pulse Outputs|CF 103|103 Pulse Output Units|4 MASS|2 GST"),
                          QStringLiteral("General Purpose|SY 112|112 Flow Rate Descriptor||XYZ")}));
    // Offline: nothing can be written, the other side's values can be taken.
    QTest::mouseClick(window->selectAllButton(), Qt::LeftButton);
    // Offline, writing stays disabled even with every row checked. Taking the other side's values
    // into the document is allowed.
    QVERIFY(!window->writeButton()->isEnabled());
    QVERIFY(window->takeButton()->isEnabled());
    // Taking the values copies both rows into the document. The table empties and the summary
    // switches to the "same program codes" text. The document becomes modified, and CF 103 now
    // displays "2 GST".
    QTest::mouseClick(window->takeButton(), Qt::LeftButton);
    QCOMPARE(window->table()->topLevelItemCount(), 0);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("summary"))->text(),
             QStringLiteral("%1 and other.ml hold the same program codes.").arg(QString::fromStdString(doc().title())));
    QCOMPARE(doc().EntryDisplayText(*doc().findEntry("CF", 103)), std::string("2 GST"));
    QVERIFY(doc().IsModified());

    // With an explicit path to a file that does not exist, no window is returned.
    QVERIFY(m_frame->compareWithFile(m_dir.filePath(QStringLiteral("missing.ml"))) == nullptr);
}

void TestConfigReview::checkWindowListsErrorsAndWarningsAndOpensTheEditor()
{
    // The baseline is taken with SY 141 = 10, then 141 is changed to 12, which yields the one
    // warning. SY 707 = 2 and an address for SY 721 whose last octet is zero yield the one error.
    setValue(doc(), "SY", 141, "10");
    doc().RememberBaseline();
    setValue(doc(), "SY", 141, "12");
    setValue(doc(), "SY", 707, "2");
    setValue(doc(), "SY", 721, "167772160");
    m_frame->action(CConfigFrame::kCmdCheckConfiguration)->trigger();
    // The check window is found as a child of the frame after the command runs.
    auto* window = m_frame->findChild<CCheckResultsWindow*>();
    QVERIFY(window != nullptr);
    // Each heading carries its count in brackets, and the rows sit under the heading items, not at
    // top level.
    QCOMPARE(window->errorsItem()->text(0), QStringLiteral("Errors (1)"));
    QCOMPARE(window->warningsItem()->text(0), QStringLiteral("Warnings (1)"));
    QCOMPARE(rowTexts(window->table(), window->errorsItem()),
             QStringList{QStringLiteral("Communications|721 IP Address| 167772160|Last octet of address must not be zero.")});
    QCOMPARE(rowTexts(window->table(), window->warningsItem()),
             QStringList{QStringLiteral("General Purpose|141 Batches per Transaction|12|Transaction storage will be erased.")});

    // A double click opens the code's own dialog; the list follows the edit.
    QString dialogClass;
    test::onModal([&dialogClass](QWidget* modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
        auto* dialog = qobject_cast<CIPParamEdit*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        dialog->addressEdit()->setAddress(0x7F000001); // 127.0.0.1
        dialog->accept();
    });
    QTreeWidgetItem* error = window->errorsItem()->child(0);
    window->table()->setCurrentItem(error);
    // Emitting itemActivated on the current error row stands in for the double click.
    emit window->table()->itemActivated(error, 0);
    QCOMPARE(dialogClass, QStringLiteral("rt::ui::CIPParamEdit"));
    // QTRY_COMPARE waits for the list to refresh after the edit. With a nonzero last octet the
    // error disappears.
    QTRY_COMPARE(window->errorsItem()->text(0), QStringLiteral("Errors (0)"));
    // The address is stored in decimal form: 0x7F000001 is 2130706433.
    QCOMPARE(doc().EntryValueText(*doc().findEntry("SY", 721)), std::string("2130706433"));
}

void TestConfigReview::dumpAllChecksFirstWhenAsked()
{
    startSeededSim();
    connectOnline();
    // The same address with a zero last octet as in the check test, so the check before the dump
    // finds one error.
    setValue(doc(), "SY", 707, "2");
    setValue(doc(), "SY", 721, "167772160");
    // The option is copied, changed and set back whole through setOptions.
    GeneralOptions options = m_app->options();
    options.checkBeforeDump = 1;
    m_app->setOptions(options);

    // Answering No stops the dump. The log length stays the same, so nothing was sent, and the
    // check window is left open.
    m_fake->prompt.answers = {rt::Answer::No};
    const qsizetype before = simLog().size();
    m_frame->action(CConfigFrame::kCmdDumpAll)->trigger();
    QCOMPARE(m_fake->prompt.texts(),
             std::vector<std::string>{"The configuration check found 1 error(s).\nWrite to rackPilot.net anyway?"});
    QCOMPARE(simLog().size(), before);
    QVERIFY(m_frame->findChild<CCheckResultsWindow*>() != nullptr);

    // Answering Yes sends the codes despite the error. The address goes out with a leading space,
    // "PC SY 721  167772160", matching the " 167772160" value text shown in the check row. On
    // failure the message lists every sent line that mentions 721.
    m_fake->prompt.answers = {rt::Answer::Yes};
    m_frame->action(CConfigFrame::kCmdDumpAll)->trigger();
    QVERIFY2(simLog().mid(before).contains(QStringLiteral("PC SY 721  167772160")), qPrintable(simLog().mid(before).filter(QStringLiteral("721")).join(QLatin1Char(','))));

    // Without the option the dump asks nothing.
    options.checkBeforeDump = 0;
    m_app->setOptions(options);
    m_fake->prompt.shown.clear();
    m_frame->action(CConfigFrame::kCmdDumpAll)->trigger();
    QCOMPARE(m_fake->prompt.shown.size(), std::size_t{0});
}

void TestConfigReview::changedOnlyShowsCodesChangedSinceTheFileWasOpened()
{
    // The saved file holds SY 501 and SY 502. Loading it fixes the state that "Changed only"
    // compares with, so the list is empty until a code is changed after opening.
    CrigTenderDoc saved(m_fake->platform());
    setValue(saved, "SY", 501, "1");
    setValue(saved, "SY", 502, "5.0");
    const QString path = m_dir.filePath(QStringLiteral("saved.ml"));
    QVERIFY(saved.SaveFile(path.toStdString()));
    QVERIFY(m_frame->loadFile(path));
    CParamListView* list = m_frame->listView();
    // The folder shown is the one that holds SY 502, read from the entry, not hard-coded.
    m_frame->treeView()->selectFolder(doc().findEntry("SY", 502)->shownFolder());
    const int allRows = list->view()->model()->rowCount();
    // More than two rows, so the narrowing to zero and then to one row is visible.
    QVERIFY(allRows > 2);

    list->changedOnlyBox()->setChecked(true);
    QCOMPARE(list->view()->model()->rowCount(), 0);
    setValue(doc(), "SY", 502, "7.5");
    // The list is told of the change through entryChanged before its rows are counted. After that
    // SY 502 is the single row.
    list->entryChanged(*doc().findEntry("SY", 502));
    QCOMPARE(list->view()->model()->rowCount(), 1);
    QCOMPARE(list->entryAtRow(0), doc().findEntry("SY", 502));
    // Switching the box off brings back every row of the folder.
    list->changedOnlyBox()->setChecked(false);
    QCOMPARE(list->view()->model()->rowCount(), allRows);
}

// QTEST_MAIN supplies main for this test class. The generated moc file is included because the
// class is declared in this source file.
QTEST_MAIN(TestConfigReview)
#include "tst_configreview.moc"
