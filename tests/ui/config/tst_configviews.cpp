// The configuration document's views and dialogs without a controller: the
// folder tree, the program-code list, the edit dialogs, the link dialogs and
// the command line's link.
#include <QCheckBox>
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
#include "ui/shell/RigTenderApp.h"

using namespace rt::ui;
using rt::CodeEntry;
using rt::CrigTenderDoc;

namespace {

QString treeText(const FolderTreeModel& model, int folder)
{
    return model.indexOfFolder(folder).data(Qt::DisplayRole).toString();
}

QString cell(const CParamListView& list, int row, int column)
{
    QAbstractItemModel* model = list.view()->model();
    return model->index(row, column).data(Qt::DisplayRole).toString();
}

} // namespace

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

private:
    test::AppFixture m_fx;
    CConfigFrame* m_frame = nullptr;

    CrigTenderDoc& doc() { return m_frame->document(); }
    CodeEntry& entry(int folder, int code) { return *doc().findEntry(folder, code); }
};

void TestConfigViews::initTestCase()
{
    m_fx.isolate();
}

void TestConfigViews::init()
{
    m_fx.start();
    m_frame = new CConfigFrame(*m_fx.app, m_fx.fake->platform());
    m_frame->prepareNew();
    m_frame->show();
}

void TestConfigViews::cleanup()
{
    delete m_frame;
    m_frame = nullptr;
    m_fx.stop();
}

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
    QCOMPARE(FolderTreeModel::folderOf(model.parent(index)), parent);
    QCOMPARE(index.data(FolderTreeModel::kFolderRole).toInt(), folder);
    // The index found by walking the tree is the same one.
    QCOMPARE(model.index(index.row(), 0, model.parent(index)), index);
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.rowCount(model.indexOfFolder(0)), 4);
    QCOMPARE(model.rowCount(model.indexOfFolder(13)), 12);
}

void TestConfigViews::newDocumentShowsPulseOutputs()
{
    CDirectoryTreeView* tree = m_frame->treeView();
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
    QCOMPARE(list->view()->model()->rowCount(), 18);
    QVERIFY(cell(*list, 0, 0).startsWith(QStringLiteral("501 ")));
    QVERIFY(cell(*list, 17, 0).startsWith(QStringLiteral("527 ")));
    // A recipe folder lists only its own recipe's codes.
    m_frame->treeView()->selectFolder(25);
    QCOMPARE(list->view()->model()->rowCount(), 10);
    QCOMPARE(list->entryAtRow(0)->instance, 11);
    // The folders that stand for others list nothing themselves.
    m_frame->treeView()->selectFolder(13);
    QCOMPARE(list->view()->model()->rowCount(), 0);
}

void TestConfigViews::recipeRowIsKeptOtherFoldersStartAtTop()
{
    CParamListView* list = m_frame->listView();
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
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID  Description"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Comments"));
    QCOMPARE(list->view()->header()->sectionSize(0), 180);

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
    const int row = list->listModel()->rowOf(timeout);
    QCOMPARE(cell(*list, row, 1), QString::fromStdString(doc().EntryValueText(timeout)));
    QCOMPARE(cell(*list, row, 1).trimmed(), QStringLiteral("42"));
}

void TestConfigViews::securityColumn()
{
    CParamListView* list = m_frame->listView();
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
    list->filterField()->setText(QStringLiteral("meter FACTOR"));
    const int matching = list->view()->model()->rowCount();
    QVERIFY(matching >= 5);
    for (int row = 0; row < matching; ++row)
        QVERIFY(cell(*list, row, 0).contains(QStringLiteral("Meter Factor"), Qt::CaseInsensitive));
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
    std::unique_ptr<QMimeData> data(model.mimeData({model.indexOfFolder(9)}));
    const QByteArray block = data->data(QStringLiteral("rackPilotData"));
    QCOMPARE(block.size(), 4);
    QCOMPARE(qFromLittleEndian<qint32>(block.constData()), 9);
    QVERIFY(model.flags(model.indexOfFolder(9)) & Qt::ItemIsDragEnabled);
    QVERIFY(!(model.flags(model.indexOfFolder(14)) & Qt::ItemIsDragEnabled));
}

void TestConfigViews::rangeMessageKeepsDialogOpen()
{
    ProgramCodeEditor editor(doc(), m_fx.fake->platform(), m_frame);
    auto dialog = editor.makeDialog(entry(5, 131));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("rigTender Parameter Edit"));
    bool stayedOpen = false;
    test::onModal([&](QWidget*) {
        dialog->valueField()->setText(QStringLiteral("150"));
        dialog->accept();
        stayedOpen = dialog->isVisible();
        dialog->valueField()->setText(QStringLiteral("abc"));
        dialog->accept();
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QVERIFY(stayedOpen);
    QCOMPARE(dialog->rangeLabel()->text(), QStringLiteral("(0 - 99)"));
    QCOMPARE(m_fx.fake->prompt.texts(), std::vector<std::string>{"Please enter a number between 0 and 99."});
    // A text that is no number reads as 0, which lies within the limits.
    QCOMPARE(dialog->newValue(), std::string("abc"));
}

void TestConfigViews::textLengthIsLimited()
{
    ProgramCodeEditor editor(doc(), m_fx.fake->platform(), m_frame);
    auto dialog = editor.makeDialog(entry(11, 733));
    QString typed;
    test::onModal([&](QWidget*) {
        dialog->valueField()->clear();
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
    m_frame->treeView()->selectFolder(5);
    const int row = m_frame->listView()->listModel()->rowOf(timeout);
    QVERIFY(row > 0);
    test::onModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CGenParamEdit*>(modal);
        QVERIFY(dialog != nullptr);
        dialog->valueField()->setText(QStringLiteral("17"));
        dialog->levelList()->setCurrentIndex(1);
        dialog->accept();
    });
    m_frame->listView()->openRow(row);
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
    profile.setString("Comm", "COM5_Device", "/dev/pts/7");
    CCommSetupDialog dialog(profile, 3, 0xC0A80007, m_frame);
    QCOMPARE(dialog.portList()->itemData(5, Qt::ToolTipRole).toString(), QStringLiteral("/dev/pts/7"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("rackPilot.net Communications Setup"));
    QComboBox* ports = dialog.portList();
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
    QCOMPARE(dialog.ipAddress(), 0xC0A80007u);
    dialog.addressEdit()->octetField(0)->setText(QStringLiteral("127"));
    dialog.addressEdit()->octetField(1)->setText(QStringLiteral("0"));
    QCOMPARE(dialog.ipAddress(), 0x7F000007u);
    QCOMPARE(dialog.commPort(), 42);
    // Each COM port names the device that stands for it here.
    QCOMPARE(dialog.deviceLabel()->text(), QStringLiteral("Device: /dev/ttyS41"));
    QCOMPARE(ports->itemData(3, Qt::ToolTipRole).toString(), QStringLiteral("/dev/ttyS2"));
    bool found = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        found = found || label->text() == QStringLiteral("(For a serial connection, only the last octet in the IP address is used)");
    QVERIFY(found);

    // The button opens the settings of the chosen port.
    QString title;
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
    const CommandLine withLink = CommandLine::parse({"--tcp", "127.0.0.1:7735"});
    QVERIFY(withLink.ok());
    QCOMPARE(withLink.action, CommandLine::Action::NewDocument);
    QCOMPARE(withLink.tcpLink, QStringLiteral("127.0.0.1:7735"));
    const CommandLine withFile = CommandLine::parse({"--tcp", "127.0.0.1", "a.ml"});
    QCOMPARE(withFile.action, CommandLine::Action::Open);
    QCOMPARE(withFile.file, QStringLiteral("a.ml"));
    QVERIFY(!CommandLine::parse({"--tcp"}).ok());

    const auto request = TcpLinkRequest::parse(QStringLiteral("127.0.0.1:7735"), 7734);
    QVERIFY(request.has_value());
    QCOMPARE(request->address, rt::test::kLoopback);
    QCOMPARE(request->port, 7735);
    QCOMPARE(TcpLinkRequest::parse(QStringLiteral("127.0.0.2"), 7734)->port, 7734);
    QVERIFY(!TcpLinkRequest::parse(QStringLiteral("localhost:1"), 7734));
    QVERIFY(!TcpLinkRequest::parse(QStringLiteral("127.0.0.1:0"), 7734));
    QVERIFY(!TcpLinkRequest::parse(QStringLiteral("127.0.0.1:x"), 7734));
}

QTEST_MAIN(TestConfigViews)
#include "tst_configviews.moc"
#include "support/Loopback.h"
