// The configuration document's views and dialogs without a controller: the
// folder tree, the program-code list, the edit dialogs, the link dialogs, the
// command line's link, and the help pages of the window and of the edit dialogs.
#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFontInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QtEndian>

#include "AppFixture.h"
#include "catalog/Catalogue.h"
#include "comm/PortProfile.h"
#include "config/CrigTenderDoc.h"
#include "config/EditCheck.h"
#include "support/FakePlatform.h"
#include "ui/config/CAlarmParamEdit.h"
#include "ui/config/CCommSetupDialog.h"
#include "ui/config/CConfigFrame.h"
#include "ui/config/CDirectoryTreeView.h"
#include "ui/config/CGenParamEdit.h"
#include "ui/config/CIPParamEdit.h"
#include "ui/config/CListParamEdit.h"
#include "ui/config/CParamListView.h"
#include "ui/config/CPortSettings.h"
#include "ui/shell/CommandLine.h"
#include "ui/config/FolderTreeModel.h"
#include "ui/config/IpAddressEdit.h"
#include "ui/config/ParamListModel.h"
#include "ui/config/ProgramCodeEditor.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/ControllerFonts.h"
#include "ui/shell/HelpBrowser.h"
#include "ui/shell/HelpTopics.h"
#include "ui/shell/RigTenderApp.h"

using namespace rt::ui;
using rt::CodeEntry;
using rt::CrigTenderDoc;

namespace {

// Display text of the tree row for a folder number, found through indexOfFolder.
QString treeText(const FolderTreeModel& model, int folder)
{
    return model.indexOfFolder(folder).data(Qt::DisplayRole).toString();
}

// Display text of one cell of the list's model, whatever the view's current folder is.
QString cell(const CParamListView& list, int row, int column)
{
    QAbstractItemModel* model = list.view()->model();
    return model->index(row, column).data(Qt::DisplayRole).toString();
}

} // namespace

// Each slot gets a fresh application fixture and a new frame holding an empty document, shown on
// screen. No controller or simulator is involved.
class TestConfigViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderTree_data();
    void folderTree();
    void newDocumentShowsPulseOutputs();
    void choosingAFolderRefillsTheList();
    void recipeRowIsKeptOtherFoldersStartAtTop();
    void listColumns();
    void securityColumn();
    void filterAndKnownOnly();
    void folderDragBlock();
    void viewsUseTheControllerFonts();
    void draggedFolderHighlightsAndScrolls();
    void droppedFolderChangesNothing();
    void filesDraggedOverTheTreeReachTheFrame();
    void columnsStartWideEnough();
    void columnWidthsTheUserGivesAreKept();

    void rangeMessageKeepsDialogOpen();
    void textLengthIsLimited();
    void readOnlyCodeIsRefused();
    void levelListFollowsTheCode();
    void optionDialogListsNumberedOptions();
    void alarmAndAddressDialogsGiveTheirValues();
    void offlineEditChangesTheDocumentOnly();

    void commSetupDialog();
    void commSetupRefusesSerialAddressAbove99();
    void portSettingsMapping_data();
    void portSettingsMapping();
    void portSettingsDialogWritesTheProfile();
    void commandLineLink();

    void windowShowsItsHelpPage();
    void browseCommandExplainsItself();
    void editDialogsShowTheirCodesPage_data();
    void editDialogsShowTheirCodesPage();

private:
    test::AppFixture m_fx;
    CConfigFrame* m_frame = nullptr;

    CrigTenderDoc& doc() { return m_frame->document(); }
    // Dereferences findEntry without a check, so callers must name a folder and code that exist.
    CodeEntry& entry(int folder, int code) { return *doc().findEntry(folder, code); }
    HelpBrowser* helpBrowser() const { return m_fx.app->help().browser(); }
};

void TestConfigViews::initTestCase()
{
    m_fx.isolate();
}

void TestConfigViews::init()
{
    // prepareNew gives the frame an empty document. Showing the frame is needed by the exposure,
    // focus and drag tests.
    m_fx.start();
    m_frame = new CConfigFrame(*m_fx.app, m_fx.fake->platform());
    m_frame->prepareNew();
    m_frame->show();
}

void TestConfigViews::cleanup()
{
    // The frame was built on m_fx.app, so it is deleted before the fixture stops.
    delete m_frame;
    m_frame = nullptr;
    m_fx.stop();
}

// Each row gives a folder number, its tree text and its parent folder, with -1 for a top-level
// folder. Folders 14 to 25 are Recipe 1 to Recipe 12 under folder 13.
void TestConfigViews::folderTree_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("parent");
    QTest::newRow("0") << 0 << "Configuration" << -1;
    QTest::newRow("1") << 1 << "Pulse Outputs" << 0;
    QTest::newRow("4") << 4 << "Analog Inputs" << 0;
    QTest::newRow("5") << 5 << "General Purpose" << -1;
    QTest::newRow("8") << 8 << "Temperature/Density" << -1;
    QTest::newRow("12") << 12 << "Additive Injectors" << -1;
    QTest::newRow("13") << 13 << "Recipe" << -1;
    QTest::newRow("14") << 14 << "Recipe 1" << 13;
    QTest::newRow("25") << 25 << "Recipe 12" << 13;
}

void TestConfigViews::folderTree()
{
    QFETCH(int, folder);
    QFETCH(QString, text);
    QFETCH(int, parent);
    const FolderTreeModel& model = *m_frame->treeView()->folderModel();
    QCOMPARE(treeText(model, folder), text);
    const QModelIndex index = model.indexOfFolder(folder);
    // folderOf on the invalid parent of a top-level index gives -1, matching the data's top-level
    // rows.
    QCOMPARE(FolderTreeModel::folderOf(model.parent(index)), parent);
    QCOMPARE(index.data(FolderTreeModel::kFolderRole).toInt(), folder);
    // The index found by walking the tree is the same one.
    QCOMPARE(model.index(index.row(), 0, model.parent(index)), index);
    // Repeated for every data row: 10 top-level folders, 4 under Configuration, 12 recipes under
    // Recipe.
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.rowCount(model.indexOfFolder(0)), 4);
    QCOMPARE(model.rowCount(model.indexOfFolder(13)), 12);
}

void TestConfigViews::newDocumentShowsPulseOutputs()
{
    CDirectoryTreeView* tree = m_frame->treeView();
    // A new document opens with Configuration expanded and Pulse Outputs (folder 1) current in
    // both the tree and the document. Its 4 codes are listed with the first row selected.
    QVERIFY(tree->isExpanded(tree->folderModel()->indexOfFolder(0)));
    QCOMPARE(tree->currentFolder(), 1);
    QCOMPARE(doc().selectedFolder(), 1);
    CParamListView* list = m_frame->listView();
    QCOMPARE(list->view()->model()->rowCount(), 4);
    QCOMPARE(cell(*list, 0, 0), QStringLiteral("101 Pulse Output Function"));
    QCOMPARE(list->selectedRow(), 0);
}

void TestConfigViews::choosingAFolderRefillsTheList()
{
    m_frame->treeView()->selectFolder(9);
    QCOMPARE(doc().selectedFolder(), 9);
    CParamListView* list = m_frame->listView();
    // Folder 9 lists codes 501 to 527 in 18 rows, so the numbering has gaps.
    QCOMPARE(list->view()->model()->rowCount(), 18);
    QVERIFY(cell(*list, 0, 0).startsWith(QStringLiteral("501 ")));
    QVERIFY(cell(*list, 17, 0).startsWith(QStringLiteral("527 ")));
    // A recipe folder lists only its own recipe's codes.
    m_frame->treeView()->selectFolder(25);
    // Recipe N uses instance N-1, so Recipe 12 (folder 25) lists its 10 codes with instance 11.
    QCOMPARE(list->view()->model()->rowCount(), 10);
    QCOMPARE(list->entryAtRow(0)->instance, 11);
    // The folders that stand for others list nothing themselves.
    m_frame->treeView()->selectFolder(13);
    QCOMPARE(list->view()->model()->rowCount(), 0);
}

void TestConfigViews::recipeRowIsKeptOtherFoldersStartAtTop()
{
    CParamListView* list = m_frame->listView();
    // Moving between two recipe folders keeps row 7. Folder 16 is Recipe 3, so the kept row now
    // holds instance 2. Moving to folder 9, which is not a recipe, resets the selection to row 0.
    m_frame->treeView()->selectFolder(15);
    list->selectRow(7);
    m_frame->treeView()->selectFolder(16);
    QCOMPARE(list->selectedRow(), 7);
    QCOMPARE(list->selectedEntry()->instance, 2);
    m_frame->treeView()->selectFolder(9);
    QCOMPARE(list->selectedRow(), 0);
}

void TestConfigViews::listColumns()
{
    CParamListView* list = m_frame->listView();
    QAbstractItemModel* model = list->view()->model();
    // Three columns by default, with the description column at least 180 pixels wide.
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID  Description"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Comments"));
    QVERIFY(list->view()->header()->sectionSize(0) >= 180);

    // An option code shows its number and its option text once known.
    CodeEntry& function = entry(1, 101);
    QCOMPARE(cell(*list, 0, 1), QString());
    QVERIFY(doc().StoreEntryText(function, "1"));
    function.known = 1;
    doc().UpdateAllViews();
    const QString option = QString::fromStdString(rt::catalog::optionText(*function.descriptor, 1));
    QVERIFY(!option.isEmpty());
    QCOMPARE(cell(*list, 0, 1), QStringLiteral("1 ") + option);
    QCOMPARE(cell(*list, 0, 2), QStringLiteral(" "));

    // A plain number shows its value text; "{O}" codes are read-only.
    m_frame->treeView()->selectFolder(5);
    QCOMPARE(cell(*list, 0, 0), QStringLiteral("101 Date{O}"));
    QCOMPARE(cell(*list, 0, 2), QStringLiteral("Read Only"));
    CodeEntry& timeout = entry(5, 131);
    QVERIFY(doc().StoreEntryText(timeout, "42"));
    timeout.known = 1;
    doc().UpdateAllViews();
    // The row is looked up with rowOf instead of being assumed. The value cell equals the
    // document's value text, which may be padded, hence trimmed() in the second check.
    const int row = list->listModel()->rowOf(timeout);
    QCOMPARE(cell(*list, row, 1), QString::fromStdString(doc().EntryValueText(timeout)));
    QCOMPARE(cell(*list, row, 1).trimmed(), QStringLiteral("42"));
}

void TestConfigViews::securityColumn()
{
    CParamListView* list = m_frame->listView();
    // Showing the level adds a fourth column "Sec. Lvl". It reads "N/A" until a level is set;
    // level 2 then shows "2". Hiding it removes the column again.
    list->setShowSecurityLevel(true);
    QAbstractItemModel* model = list->view()->model();
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Sec. Lvl"));
    QCOMPARE(cell(*list, 0, 3), QStringLiteral("N/A"));
    doc().SetSecurityLevel(entry(1, 101), 2);
    doc().UpdateAllViews();
    QCOMPARE(cell(*list, 0, 3), QStringLiteral("2"));
    list->setShowSecurityLevel(false);
    QCOMPARE(model->columnCount(), 3);
}

void TestConfigViews::filterAndKnownOnly()
{
    CParamListView* list = m_frame->listView();
    m_frame->treeView()->selectFolder(7);
    // The filter is case-insensitive: "meter FACTOR" keeps at least five rows in folder 7, all
    // naming "Meter Factor".
    list->filterField()->setText(QStringLiteral("meter FACTOR"));
    const int matching = list->view()->model()->rowCount();
    QVERIFY(matching >= 5);
    for (int row = 0; row < matching; ++row)
        QVERIFY(cell(*list, row, 0).contains(QStringLiteral("Meter Factor"), Qt::CaseInsensitive));
    // The filter is cleared first, so only the known-only switch acts. No code in a new document
    // is known, so no row is listed; marking 341 known lists exactly that entry.
    list->filterField()->clear();
    list->knownOnlyBox()->setChecked(true);
    QCOMPARE(list->view()->model()->rowCount(), 0);
    CodeEntry& factor = entry(7, 341);
    factor.known = 1;
    doc().UpdateAllViews();
    QCOMPARE(list->view()->model()->rowCount(), 1);
    QCOMPARE(list->entryAtRow(0), &factor);
}

void TestConfigViews::folderDragBlock()
{
    const FolderTreeModel& model = *m_frame->treeView()->folderModel();
    // The drag data under "rackPilotData" is the folder number as a 4-byte little-endian integer,
    // here 9.
    std::unique_ptr<QMimeData> data(model.mimeData({model.indexOfFolder(9)}));
    const QByteArray block = data->data(QStringLiteral("rackPilotData"));
    QCOMPARE(block.size(), 4);
    QCOMPARE(qFromLittleEndian<qint32>(block.constData()), 9);
    // Folder 9 can be dragged; the recipe folder 14 cannot.
    QVERIFY(model.flags(model.indexOfFolder(9)) & Qt::ItemIsDragEnabled);
    QVERIFY(!(model.flags(model.indexOfFolder(14)) & Qt::ItemIsDragEnabled));
}

void TestConfigViews::viewsUseTheControllerFonts()
{
    // The tree uses MS Sans Serif at 9 points and the list at 10 points.
    const QFont tree = m_frame->treeView()->font();
    QCOMPARE(tree.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(tree.pointSize(), 9);
    const QFont list = m_frame->listView()->view()->font();
    QCOMPARE(list.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(list.pointSize(), 10);
    // With the program's substitutions the face resolves to the installed one.
    ControllerFonts::install();
    QCOMPARE(QFontInfo(m_frame->listView()->view()->font()).family(),
             ControllerFonts::substituteFor(QStringLiteral("MS Sans Serif")));
    ControllerFonts::remove();
}

namespace {

// Builds a drag event of the given type, a copy action with the left button, and starts it
// unaccepted. The result therefore shows only whether the target accepted it. Used for both
// DragEnter and DragMove.
bool sendDrag(QWidget* target, QEvent::Type type, const QMimeData* data, QPoint at)
{
    QDragMoveEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier, type);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

} // namespace

void TestConfigViews::draggedFolderHighlightsAndScrolls()
{
    // A separate tree only 100 pixels high with every folder expanded, so the folders overflow and
    // can be scrolled.
    CDirectoryTreeView tree(doc());
    tree.resize(220, 100);
    tree.expandAll();
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    const FolderTreeModel& model = *tree.folderModel();
    std::unique_ptr<QMimeData> folder(model.mimeData({model.indexOfFolder(9)}));
    // -1 means no folder is targeted.
    QCOMPARE(tree.dropTargetFolder(), -1);

    const QRect pulseOutputs = tree.visualRect(model.indexOfFolder(1));
    const QPoint onPulseOutputs = pulseOutputs.center();
    // The untouched row is grabbed first, so the highlight can be detected as a pixel difference.
    const QImage plain = tree.viewport()->grab(pulseOutputs).toImage();
    QVERIFY(sendDrag(tree.viewport(), QEvent::DragEnter, folder.get(), onPulseOutputs));
    QVERIFY(sendDrag(tree.viewport(), QEvent::DragMove, folder.get(), onPulseOutputs));
    QCOMPARE(tree.dropTargetFolder(), 1);
    // The target is drawn as chosen while the drag is over it.
    const QImage highlighted = tree.viewport()->grab(pulseOutputs).toImage();
    QVERIFY(highlighted != plain);
    // Moving on to Digital Inputs (folder 2) moves the target with the drag.
    const QPoint onDigitalInputs = tree.visualRect(model.indexOfFolder(2)).center();
    QVERIFY(sendDrag(tree.viewport(), QEvent::DragMove, folder.get(), onDigitalInputs));
    QCOMPARE(tree.dropTargetFolder(), 2);

    // Held near the lower edge, the tree scrolls the folders below into view.
    QCOMPARE(tree.verticalScrollBar()->value(), 0);
    // The point lies 3 pixels above the viewport's bottom. The cursor is also put there before one
    // move event is sent, and the scrolling is awaited for up to 5 seconds.
    const QPoint nearBottom(20, tree.viewport()->height() - 3);
    QCursor::setPos(tree.viewport()->mapToGlobal(nearBottom));
    sendDrag(tree.viewport(), QEvent::DragMove, folder.get(), nearBottom);
    QTRY_VERIFY_WITH_TIMEOUT(tree.verticalScrollBar()->value() > 0, 5000);

    // Leaving the viewport clears the target.
    QDragLeaveEvent leave;
    QApplication::sendEvent(tree.viewport(), &leave);
    QCOMPARE(tree.dropTargetFolder(), -1);

    // Anything but a folder finds no drop target.
    QMimeData text;
    text.setText(QStringLiteral("Pressure"));
    QVERIFY(!sendDrag(tree.viewport(), QEvent::DragEnter, &text, onPulseOutputs));
    QVERIFY(!sendDrag(tree.viewport(), QEvent::DragMove, &text, onPulseOutputs));
    QCOMPARE(tree.dropTargetFolder(), -1);
}

void TestConfigViews::droppedFolderChangesNothing()
{
    CDirectoryTreeView* tree = m_frame->treeView();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    const FolderTreeModel& model = *tree->folderModel();
    // Folder 10 is current before the drop. The dragged folder 9 is dropped onto folder 5.
    tree->selectFolder(10);
    const int selected = doc().selectedFolder();
    const int rows = model.rowCount();
    const QString listed = cell(*m_frame->listView(), 0, 0);
    std::unique_ptr<QMimeData> folder(model.mimeData({model.indexOfFolder(9)}));
    const QPoint target = tree->visualRect(model.indexOfFolder(5)).center();
    QVERIFY(sendDrag(tree->viewport(), QEvent::DragEnter, folder.get(), target));
    QVERIFY(sendDrag(tree->viewport(), QEvent::DragMove, folder.get(), target));
    QCOMPARE(tree->dropTargetFolder(), 5);
    // After the drop the target is cleared, while the selection, row count, first listed cell and
    // unmodified state all stay as before.
    QDropEvent drop(target, Qt::CopyAction, folder.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
    QCOMPARE(tree->dropTargetFolder(), -1);
    QCOMPARE(doc().selectedFolder(), selected);
    QCOMPARE(tree->currentFolder(), 10);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(cell(*m_frame->listView(), 0, 0), listed);
    QVERIFY(!doc().IsModified());
}

void TestConfigViews::filesDraggedOverTheTreeReachTheFrame()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QMimeData files;
    // The file need not exist. Both panes accept the drag of a file URL, but neither sets a folder
    // target.
    files.setUrls({QUrl::fromLocalFile(m_fx.dir.filePath(QStringLiteral("rack.ml")))});
    for (QWidget* pane : {m_frame->treeView()->viewport(), m_frame->listView()->view()->viewport()}) {
        QVERIFY(sendDrag(pane, QEvent::DragEnter, &files, QPoint(5, 5)));
        QCOMPARE(m_frame->treeView()->dropTargetFolder(), -1);
    }
}

void TestConfigViews::columnsStartWideEnough()
{
    CParamListView* list = m_frame->listView();
    // For each of these folders, every column is at least its preset width from kColumnWidths and
    // wider than each cell's text in the list's font.
    for (int folder : {1, 5, 10, 11}) {
        m_frame->treeView()->selectFolder(folder);
        const QFontMetrics metrics(list->view()->font());
        for (int column = 0; column < list->view()->model()->columnCount(); ++column) {
            const int width = list->view()->header()->sectionSize(column);
            QVERIFY(width >= ParamListModel::kColumnWidths[column]);
            for (int row = 0; row < list->view()->model()->rowCount(); ++row)
                QVERIFY2(width > metrics.horizontalAdvance(cell(*list, row, column)),
                         qPrintable(QStringLiteral("%1 in column %2").arg(cell(*list, row, column)).arg(column)));
        }
    }
    // Nothing is written to the profile until the user sets a width.
    for (int column = 0; column < 4; ++column)
        QCOMPARE(m_fx.fake->profile.getInt("ParamView", "ColumnWidth" + std::to_string(column), -1), -1);
}

void TestConfigViews::columnWidthsTheUserGivesAreKept()
{
    CParamListView* list = m_frame->listView();
    QHeaderView* header = list->view()->header();
    const int description = header->sectionSize(0);
    // Only the resized column is stored. ColumnWidth0 stays absent although column 0 may have
    // grown on its own.
    header->resizeSection(1, 333);
    QCOMPARE(m_fx.fake->profile.getInt("ParamView", "ColumnWidth1", -1), 333);
    QCOMPARE(m_fx.fake->profile.getInt("ParamView", "ColumnWidth0", -1), -1);

    // Other folders, and the security column coming and going, keep it.
    m_frame->treeView()->selectFolder(11);
    QCOMPARE(header->sectionSize(1), 333);
    // The width survives a change of folder and the security column being added. Column 3's width
    // of 77 survives the column being hidden and shown again.
    list->setShowSecurityLevel(true);
    QCOMPARE(header->sectionSize(1), 333);
    header->resizeSection(3, 77);
    list->setShowSecurityLevel(false);
    list->setShowSecurityLevel(true);
    QCOMPARE(header->sectionSize(3), 77);
    // Column 0 never shrinks below its starting width through these changes.
    QVERIFY(header->sectionSize(0) >= description);

    // The next window on any document starts with them.
    CParamListView next(doc(), true);
    QCOMPARE(next.view()->header()->sectionSize(1), 333);
    QCOMPARE(next.view()->header()->sectionSize(3), 77);
    QCOMPARE(m_fx.fake->profile.getInt("ParamView", "ColumnWidth3", -1), 77);
}

void TestConfigViews::rangeMessageKeepsDialogOpen()
{
    ProgramCodeEditor editor(doc(), m_fx.fake->platform(), m_frame);
    // The dialog for folder 5 code 131 has the range 0 to 99, shown in the range label.
    auto dialog = editor.makeDialog(entry(5, 131));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("rigTender Parameter Edit"));
    int stayedOpen = 0;
    // The handler runs once exec shows the dialog. Each refused value leaves the dialog visible
    // and adds one range prompt; then 42 is accepted and ends exec.
    test::onModal([&](QWidget*) {
        // Out of range, then not wholly a number: "abc" would be stored as 0, "12abc" as 12.
        for (const char* refused : {"150", "abc", "12abc"}) {
            dialog->valueField()->setText(QString::fromLatin1(refused));
            dialog->accept();
            stayedOpen += dialog->isVisible() ? 1 : 0;
        }
        dialog->valueField()->setText(QStringLiteral("42"));
        dialog->accept();
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    // All three refused values kept the dialog open, giving three identical prompts.
    QCOMPARE(stayedOpen, 3);
    QCOMPARE(dialog->rangeLabel()->text(), QStringLiteral("(0 - 99)"));
    QCOMPARE(m_fx.fake->prompt.texts(), std::vector<std::string>(3, "Please enter a number between 0 and 99."));
    QCOMPARE(dialog->newValue(), std::string("42"));
}

void TestConfigViews::textLengthIsLimited()
{
    ProgramCodeEditor editor(doc(), m_fx.fake->platform(), m_frame);
    // The code in folder 11, 733, is a text code limited to 20 characters.
    auto dialog = editor.makeDialog(entry(11, 733));
    QString typed;
    test::onModal([&](QWidget*) {
        dialog->valueField()->clear();
        // 21 key clicks are typed; the field keeps the first 20.
        QTest::keyClicks(dialog->valueField(), QString(21, QLatin1Char('x')));
        typed = dialog->valueField()->text();
        dialog->accept();
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(typed.size(), 20);
    QCOMPARE(dialog->rangeLabel()->text(), QStringLiteral("Enter up to 20 characters of text"));
    QCOMPARE(dialog->newValue(), std::string(20, 'x'));
}

void TestConfigViews::readOnlyCodeIsRefused()
{
    CodeEntry& date = entry(5, 101);
    // editEntry refuses the read-only Date code with kReadOnlyMessage. The entry stays unknown and
    // the document unmodified.
    QVERIFY(!m_frame->editEntry(date));
    QCOMPARE(m_fx.fake->prompt.texts(), std::vector<std::string>{rt::EditCheck::kReadOnlyMessage});
    QCOMPARE(m_fx.fake->prompt.texts().front(),
             std::string("You can only read this program code.\nUse the SD command in Terminal Emulator to set time/date."));
    QCOMPARE(date.known, 0);
    QVERIFY(!doc().IsModified());
}

void TestConfigViews::levelListFollowsTheCode()
{
    ProgramCodeEditor editor(doc(), m_fx.fake->platform(), m_frame);
    // Level N sits at list index N-1, so level 3 preselects index 2. Choosing index 0 returns
    // levelIndex 0.
    doc().SetSecurityLevel(entry(5, 131), 3);
    auto withLevel = editor.makeDialog(entry(5, 131));
    auto withoutLevel = editor.makeDialog(entry(5, 164));
    QStringList levels;
    bool withoutEnabled = true;
    test::onModal([&](QWidget*) {
        for (int i = 0; i < withLevel->levelList()->count(); ++i)
            levels << withLevel->levelList()->itemText(i);
        QCOMPARE(withLevel->levelList()->currentIndex(), 2);
        withLevel->levelList()->setCurrentIndex(0);
        withLevel->accept();
    });
    QCOMPARE(withLevel->exec(), int(QDialog::Accepted));
    QCOMPARE(levels, (QStringList{"Level 1", "Level 2", "Level 3"}));
    QCOMPARE(withLevel->levelIndex(), 0);
    // For code 164, which was given no level here, the level list is disabled. Rejecting the
    // dialog makes exec return Rejected.
    test::onModal([&](QWidget*) {
        withoutEnabled = withoutLevel->levelList()->isEnabled();
        withoutLevel->reject();
    });
    QCOMPARE(withoutLevel->exec(), int(QDialog::Rejected));
    QVERIFY(!withoutEnabled);
}

void TestConfigViews::optionDialogListsNumberedOptions()
{
    ProgramCodeEditor editor(doc(), m_fx.fake->platform(), m_frame);
    // The stored "3" preselects option index 3. The list holds options 00 to 16, 17 lines, padded
    // to the code's width of 2 digits.
    CodeEntry& input = entry(2, 201); // width 2, options 0 to 16
    QVERIFY(doc().StoreEntryText(input, "3"));
    auto dialog = editor.makeDialog(input);
    auto* list = qobject_cast<CListParamEdit*>(dialog.get());
    QVERIFY(list != nullptr);
    QStringList lines;
    test::onModal([&](QWidget*) {
        for (int i = 0; i < list->optionList()->count(); ++i)
            lines << list->optionList()->itemText(i);
        QCOMPARE(list->optionList()->currentIndex(), 3);
        // Choosing index 5 gives the result text "5", the plain option number without padding.
        list->optionList()->setCurrentIndex(5);
        list->accept();
    });
    QCOMPARE(list->exec(), int(QDialog::Accepted));
    QCOMPARE(lines.size(), 17);
    QVERIFY(lines.front().startsWith(QStringLiteral("00 NA")));
    QVERIFY(lines.back().startsWith(QStringLiteral("16 ")));
    QCOMPARE(list->resultText(), std::string("5"));
    QCOMPARE(list->rangeLabel()->text(), QStringLiteral("Select desired option from list"));
}

void TestConfigViews::alarmAndAddressDialogsGiveTheirValues()
{
    ProgramCodeEditor editor(doc(), m_fx.fake->platform(), m_frame);
    CodeEntry& alarm = entry(10, 611);
    // Value 5 sets bits 1 and 4, so boxes 0 and 2 start checked. Unchecking box 0 and checking box
    // 1 leaves bits 2 and 4: 2 + 4 = 6.
    QVERIFY(doc().StoreEntryText(alarm, "5"));
    auto alarmDialog = editor.makeDialog(alarm);
    auto* alarmEdit = qobject_cast<CAlarmParamEdit*>(alarmDialog.get());
    QVERIFY(alarmEdit != nullptr);
    QStringList texts;
    test::onModal([&](QWidget*) {
        QVERIFY(alarmEdit->box(0)->isChecked());
        QVERIFY(!alarmEdit->box(1)->isChecked());
        QVERIFY(alarmEdit->box(2)->isChecked());
        for (int i = 0; i < 3; ++i)
            texts << alarmEdit->box(i)->text();
        alarmEdit->box(0)->setChecked(false);
        alarmEdit->box(1)->setChecked(true);
        alarmEdit->accept();
    });
    QCOMPARE(alarmEdit->exec(), int(QDialog::Accepted));
    QCOMPARE(texts, (QStringList{"Allow clearing without passcode entry", "Energize Alarm Relay 1",
                                 "Energize  Alarm Relay 2"}));
    QCOMPARE(alarmEdit->resultText(), std::string("6"));

    CodeEntry& address = entry(11, 721);
    QVERIFY(doc().StoreEntryText(address, "3232235521"));
    auto addressDialog = editor.makeDialog(address);
    auto* addressEdit = qobject_cast<CIPParamEdit*>(addressDialog.get());
    QVERIFY(addressEdit != nullptr);
    QStringList octets;
    test::onModal([&](QWidget*) {
        for (int i = 0; i < 4; ++i)
            octets << addressEdit->addressEdit()->octetField(i)->text();
        QVERIFY(!addressEdit->rangeLabel()->isVisible());
        QVERIFY(!addressEdit->currentLabel()->isVisible());
        // Raising the last octet from 1 to 20 adds 19, giving 3232235540.
        addressEdit->addressEdit()->octetField(3)->setText(QStringLiteral("20"));
        addressEdit->accept();
    });
    QCOMPARE(addressEdit->exec(), int(QDialog::Accepted));
    QCOMPARE(octets, (QStringList{"192", "168", "0", "1"}));
    QCOMPARE(addressEdit->resultText(), std::string("3232235540"));
}

void TestConfigViews::offlineEditChangesTheDocumentOnly()
{
    CodeEntry& timeout = entry(5, 131);
    // The row is looked up in folder 5 and must not be the first one. openRow opens the edit
    // dialog, which the handler fills in.
    m_frame->treeView()->selectFolder(5);
    const int row = m_frame->listView()->listModel()->rowOf(timeout);
    QVERIFY(row > 0);
    test::onModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CGenParamEdit*>(modal);
        QVERIFY(dialog != nullptr);
        dialog->valueField()->setText(QStringLiteral("17"));
        // Level index 1 stands for level 2, as the SecurityLevel check shows.
        dialog->levelList()->setCurrentIndex(1);
        dialog->accept();
    });
    m_frame->listView()->openRow(row);
    // Offline the edit lands in the document only. The entry becomes known, the document and the
    // window's modified flag are set, and the list cell shows 17.
    QCOMPARE(timeout.known, 1);
    QCOMPARE(QString::fromStdString(doc().EntryValueText(timeout)).trimmed(), QStringLiteral("17"));
    QCOMPARE(doc().SecurityLevel(timeout), 2);
    QVERIFY(doc().IsModified());
    QVERIFY(m_frame->isWindowModified());
    QCOMPARE(cell(*m_frame->listView(), row, 1).trimmed(), QStringLiteral("17"));
    // Nothing was said to anyone.
    QVERIFY(m_fx.fake->prompt.shown.empty());
}

void TestConfigViews::commSetupDialog()
{
    rt::MemoryProfile profile;
    // The COM5_Device entry overrides the tooltip of item 5. Other ports name /dev/ttyS followed
    // by their number minus one, so Com 3 gives ttyS2 and Com 42 gives ttyS41.
    profile.setString("Comm", "COM5_Device", "/dev/pts/7");
    CCommSetupDialog dialog(profile, 3, 0xC0A80007, m_frame);
    QCOMPARE(dialog.portList()->itemData(5, Qt::ToolTipRole).toString(), QStringLiteral("/dev/pts/7"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("rackPilot.net Communications Setup"));
    QComboBox* ports = dialog.portList();
    // Index 0 is TCP/IP and index N is Com N, up to 99. Port settings are only offered for a COM
    // port.
    QCOMPARE(ports->count(), 100);
    QCOMPARE(ports->itemText(0), QStringLiteral("TCP/IP"));
    QCOMPARE(ports->itemText(1), QStringLiteral("Com 1"));
    QCOMPARE(ports->itemText(99), QStringLiteral("Com 99"));
    QCOMPARE(ports->currentIndex(), 3);
    QVERIFY(dialog.portSettingsButton()->isEnabled());
    ports->setCurrentIndex(0);
    QVERIFY(!dialog.portSettingsButton()->isEnabled());
    ports->setCurrentIndex(42);
    QVERIFY(dialog.portSettingsButton()->isEnabled());
    // The address is held as a 32-bit value: 0xC0A80007 is 192.168.0.7. Setting the first two
    // octets to 127 and 0 gives 0x7F000007.
    QCOMPARE(dialog.ipAddress(), 0xC0A80007u);
    dialog.addressEdit()->octetField(0)->setText(QStringLiteral("127"));
    dialog.addressEdit()->octetField(1)->setText(QStringLiteral("0"));
    QCOMPARE(dialog.ipAddress(), 0x7F000007u);
    QCOMPARE(dialog.commPort(), 42);
    // Each COM port names the device that stands for it here.
    QCOMPARE(dialog.deviceLabel()->text(), QStringLiteral("Device: /dev/ttyS41"));
    QCOMPARE(ports->itemData(3, Qt::ToolTipRole).toString(), QStringLiteral("/dev/ttyS2"));
    bool found = false;
    // The hint label is searched among all the dialog's labels by its text.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        found = found || label->text() == QStringLiteral("(For a serial connection, only the last octet in the IP address is used)");
    QVERIFY(found);

    // The button opens the settings of the chosen port.
    QString title;
    // The handler records the title of the settings dialog and rejects it.
    test::onModal([&](QWidget* modal) {
        title = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    dialog.portSettingsButton()->click();
    QCOMPARE(title, QStringLiteral("Port Settings - Com42"));
}

void TestConfigViews::commSetupRefusesSerialAddressAbove99()
{
    rt::MemoryProfile profile;
    // The last octet 100 is the unit address on a serial line. accept shows an error box and the
    // dialog stays rejected.
    CCommSetupDialog dialog(profile, 2, 0x7F000064, m_frame); // COM2, unit address 100
    QString text;
    QString caption;
    test::onModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        text = box->text();
        caption = box->windowTitle();
        box->accept();
    });
    dialog.accept();
    QCOMPARE(caption, QStringLiteral("Communications Error"));
    QCOMPARE(text, QStringLiteral("The rackPilot address 100 cannot be used on a serial line.\n"
                                  "Serial unit addresses run from 0 to 99."));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // 99 fits a serial frame; on TCP/IP the last octet is no unit address at all.
    dialog.addressEdit()->octetField(3)->setText(QStringLiteral("99"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CCommSetupDialog tcp(profile, 0, 0x7F0000C8, m_frame);
    tcp.accept();
    QCOMPARE(tcp.result(), int(QDialog::Accepted));
}

void TestConfigViews::portSettingsMapping_data()
{
    // stored is the profile's settings string, baud and dataParity the indexes shown, and written
    // what accept stores back. The baud indexes run 1200 = 0 up to 38400 = 5. An unlisted rate
    // such as 600 shows index 5 and is rewritten as 38400. "9600,N,7,2" shows 7/None and is
    // written with one stop bit, since only 8/None offers two.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataParity");
    QTest::addColumn<QString>("written");
    QTest::newRow("default") << "38400,N,8,1" << 5 << 3 << "38400,N,8,1";
    QTest::newRow("7 odd") << "1200,O,7,1" << 0 << 1 << "1200,O,7,1";
    QTest::newRow("7 even") << "2400,E,7,1" << 1 << 2 << "2400,E,7,1";
    QTest::newRow("8 odd") << "9600,O,8,1" << 3 << 4 << "9600,O,8,1";
    QTest::newRow("8 even") << "19200,E,8,1" << 4 << 5 << "19200,E,8,1";
    QTest::newRow("two stop") << "4800,N,8,2" << 2 << 6 << "4800,N,8,2";
    QTest::newRow("7 none two stop") << "9600,N,7,2" << 3 << 0 << "9600,N,7,1";
    QTest::newRow("600 shows 38400") << "600,N,8,1" << 5 << 3 << "38400,N,8,1";
}

void TestConfigViews::portSettingsMapping()
{
    QFETCH(QString, stored);
    QFETCH(int, baud);
    QFETCH(int, dataParity);
    QFETCH(QString, written);
    rt::MemoryProfile profile;
    profile.setString("Comm", "COM4", stored.toStdString());
    CPortSettings dialog(profile, 4, m_frame);
    QCOMPARE(dialog.baudList()->currentIndex(), baud);
    QCOMPARE(dialog.dataParityList()->currentIndex(), dataParity);
    // No COM4_Protocol was stored, yet the protocol list shows index 1, and accept writes 1.
    QCOMPARE(dialog.protocolList()->currentIndex(), 1);
    dialog.accept();
    QCOMPARE(QString::fromStdString(profile.getString("Comm", "COM4", "")), written);
    QCOMPARE(profile.getInt("Comm", "COM4_Protocol", -1), 1);
}

void TestConfigViews::portSettingsDialogWritesTheProfile()
{
    rt::MemoryProfile profile;
    CPortSettings dialog(profile, 2, m_frame);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Port Settings - Com2"));
    QStringList entries;
    for (int i = 0; i < dialog.dataParityList()->count(); ++i)
        entries << dialog.dataParityList()->itemText(i);
    QCOMPARE(entries, (QStringList{"7/None", "7/Odd", "7/Even", "8/None", "8/Odd", "8/Even", "8/None/2 Stop"}));
    QCOMPARE(dialog.baudList()->itemText(0), QStringLiteral("1200"));
    QCOMPARE(dialog.protocolList()->itemText(0), QStringLiteral("Terminal"));
    // Baud index 3 is 9600 and data/parity index 2 is 7/Even, giving "9600,E,7,1". Protocol 0 is
    // Terminal. The device path is stored too and read back through ReadPortProfile.
    dialog.baudList()->setCurrentIndex(3);
    dialog.dataParityList()->setCurrentIndex(2);
    dialog.protocolList()->setCurrentIndex(0);
    dialog.deviceField()->setText(QStringLiteral("/dev/ttyUSB0"));
    dialog.accept();
    const rt::PortProfile values = rt::ReadPortProfile(profile, 2);
    QCOMPARE(values.settings, std::string("9600,E,7,1"));
    QCOMPARE(values.protocol, 0);
    QCOMPARE(values.devicePath, std::string("/dev/ttyUSB0"));
}

void TestConfigViews::commandLineLink()
{
    // --tcp takes one value. Without a file the action is NewDocument; with a file it is Open. A
    // bare --tcp fails.
    const CommandLine withLink = CommandLine::parse({"--tcp", "127.0.0.1:7735"});
    QVERIFY(withLink.ok());
    QCOMPARE(withLink.action, CommandLine::Action::NewDocument);
    QCOMPARE(withLink.tcpLink, QStringLiteral("127.0.0.1:7735"));
    const CommandLine withFile = CommandLine::parse({"--tcp", "127.0.0.1", "a.ml"});
    QCOMPARE(withFile.action, CommandLine::Action::Open);
    QCOMPARE(withFile.file, QStringLiteral("a.ml"));
    QVERIFY(!CommandLine::parse({"--tcp"}).ok());

    // The port after the colon overrides the default passed in, 7734. A host name, port 0 or a
    // non-numeric port gives no request.
    const auto request = TcpLinkRequest::parse(QStringLiteral("127.0.0.1:7735"), 7734);
    QVERIFY(request.has_value());
    QCOMPARE(request->address, rt::test::kLoopback);
    QCOMPARE(request->port, 7735);
    QCOMPARE(TcpLinkRequest::parse(QStringLiteral("127.0.0.2"), 7734)->port, 7734);
    QVERIFY(!TcpLinkRequest::parse(QStringLiteral("localhost:1"), 7734));
    QVERIFY(!TcpLinkRequest::parse(QStringLiteral("127.0.0.1:0"), 7734));
    QVERIFY(!TcpLinkRequest::parse(QStringLiteral("127.0.0.1:x"), 7734));
}

void TestConfigViews::windowShowsItsHelpPage()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    m_frame->activateWindow();
    // Focus is put on the list and then on the tree. From either pane, Help Topics opens topic
    // 110, the configuration window's page.
    for (QWidget* pane : {static_cast<QWidget*>(m_frame->listView()->view()), static_cast<QWidget*>(m_frame->treeView())}) {
        pane->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), pane);
        m_frame->helpTopicsAction()->trigger();
        QVERIFY(helpBrowser() != nullptr);
        QVERIFY(helpBrowser()->isVisible());
        QCOMPARE(helpBrowser()->topic(), 110);
        QVERIFY(helpBrowser()->toPlainText().startsWith(QStringLiteral("Configuration Window\n")));
        // Switching to topic 100 between panes makes each trigger prove it selects 110 again.
        helpBrowser()->showTopic(100);
    }
    // Every edit dialog's page is reachable from the window's.
    QVERIFY(HelpTopics::html(110).contains(QStringLiteral("href=\"topic:11611\"")));
    QVERIFY(m_fx.fake->prompt.texts().empty());
}

void TestConfigViews::browseCommandExplainsItself()
{
    QAction* browse = m_frame->action(CConfigFrame::kCmdBrowse);
    QCOMPARE(browse->text(), QStringLiteral("&Browse rackPilot..."));
    // The status tip has two spaces before "webserver". showStatusText puts it into the frame's
    // status bar.
    const QString help = QStringLiteral("Launch web browser to view this rackPilot.net's  webserver");
    QCOMPARE(browse->statusTip(), help);
    // Pointing at it in the menu puts it into the status bar.
    browse->showStatusText(m_frame);
    QCOMPARE(m_frame->statusBar()->currentMessage(), help);
}

void TestConfigViews::editDialogsShowTheirCodesPage_data()
{
    // The directory is a mnemonic or a recipe number. In these rows a CF code c maps to topic
    // 10000 + c and an SY code to 11000 + c; recipe 12 code 1 maps to 15001.
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("topic");
    QTest::newRow("general, CF") << "CF" << 101 << 10101;
    QTest::newRow("option list") << "CF" << 201 << 10201;
    QTest::newRow("general, SY") << "SY" << 131 << 11131;
    QTest::newRow("alarm") << "SY" << 611 << 11611;
    QTest::newRow("address") << "SY" << 721 << 11721;
    QTest::newRow("recipe 12") << "12" << 1 << 15001;
}

void TestConfigViews::editDialogsShowTheirCodesPage()
{
    QFETCH(QString, directory);
    QFETCH(int, code);
    QFETCH(int, topic);
    rt::CodeEntry* edited = m_frame->document().findEntry(directory.toStdString(), code);
    QVERIFY(edited != nullptr);
    ProgramCodeEditor editor(m_frame->document(), m_fx.fake->platform(), m_frame);
    const std::unique_ptr<CGenParamEdit> dialog = editor.makeDialog(*edited);
    QCOMPARE(dialog->helpContext(), topic);

    // The help button and F1 are each tested from inside the modal dialog. Both stay 0 when the
    // dialog has no help button, so the comparisons then fail.
    int byButton = 0;
    int byKey = 0;
    QString page;
    test::onModal([&](QWidget* modal) {
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        QPushButton* help = buttons != nullptr ? buttons->button(QDialogButtonBox::Help) : nullptr;
        if (help != nullptr) {
            QTest::mouseClick(help, Qt::LeftButton);
            byButton = helpBrowser() != nullptr ? helpBrowser()->topic() : 0;
            page = helpBrowser() != nullptr ? helpBrowser()->toPlainText() : QString();
            // The browser is set back to topic 100 between the two, so the F1 result does not just
            // repeat the button's. Closing the modal makes exec return Rejected.
            helpBrowser()->showTopic(100);
            QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, Qt::Key_F1);
            byKey = helpBrowser()->topic();
        }
        modal->close();
    });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(byButton, topic);
    QCOMPARE(byKey, topic);
    // The page carries the code's own help text, as the dialog's note does.
    const std::string help = rt::catalog::helpText(*edited->descriptor);
    // The dialog's note shows the catalogue's help text. An empty help text is not looked for on
    // the page, but the code's description always is.
    QCOMPARE(dialog->noteLabel()->text(), QString::fromStdString(help));
    if (!help.empty())
        QVERIFY(page.contains(QString::fromStdString(help)));
    QVERIFY(page.contains(QString::fromStdString(std::string(edited->descriptor->description))));
    // Help is the browser's, no message box.
    QVERIFY(m_fx.fake->prompt.texts().empty());
}

// QTEST_MAIN supplies main for this test class.
QTEST_MAIN(TestConfigViews)
#include "tst_configviews.moc"
#include "support/Loopback.h"
