// The help browser: topic numbers of the windows, the pages written for them and
// made from the catalogue and the command table, F1 and Help requests from any
// window, links followed inside the browser, and the browser over a modal dialog.
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <memory>

#include "UiTestHelpers.h"
#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "comm/Connection.h"
#include "config/CodeEntry.h"
#include "config/EditCheck.h"
#include "terminal/TerminalCommands.h"
#include "transfer/FirmwareSettings.h"
#include "transfer/TransferDialogModel.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/CGeneralOptionsDlg.h"
#include "ui/shell/HelpBrowser.h"
#include "ui/shell/HelpContext.h"
#include "ui/shell/HelpDesk.h"
#include "ui/shell/HelpTopics.h"
#include "ui/transfer/CFirmwareWizard.h"
#include "ui/transfer/CTransferDialog.h"

using namespace rt::ui;

namespace {

// Settings that could only ever reach loopback, though the wizard is never run here.
rt::FirmwareSettings loopbackFirmware()
{
    rt::FirmwareSettings settings;
    settings.server.host = "127.0.0.1";
    settings.server.webSiteHost = "127.0.0.1";
    settings.upgradeHost = "127.0.0.1";
    return settings;
}

// The HTML is rendered through a QTextDocument so assertions see the plain text the browser shows.
// Each block ends in '\n', which is why titles and lines are matched with a trailing newline.
QString pageText(int topic)
{
    QTextDocument document;
    document.setHtml(HelpTopics::html(topic));
    return document.toPlainText();
}

// The pattern is inserted into the regular expression unescaped, so callers pass a regex. For
// example, "8\\d{3}" matches any four-digit topic beginning with 8. The closing quote stops a
// longer number from matching.
int linksTo(const QString& html, const QString& pattern)
{
    return static_cast<int>(html.count(QRegularExpression(QStringLiteral("href=\"topic:") + pattern + QStringLiteral("\""))));
}

// The topic the edit dialog of a folder's code carries.
int codeTopic(int folder, const rt::catalog::CodeDescriptor& descriptor)
{
    // Only the folder, the descriptor and the code number are set; every other field of the entry
    // keeps its default.
    rt::CodeEntry entry;
    entry.folder = folder;
    entry.descriptor = &descriptor;
    entry.codeNumber = rt::catalog::CodeNumber(descriptor);
    return rt::EditCheck::HelpContext(entry);
}

} // namespace

// m_desk holds the HelpDesk only for tests that need one. m_dir holds the isolated settings and
// serves as the wizard's directory.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowsCarryTheirTopics();
    void f1ShowsTheFocusedWindowsTopic();
    void unknownTopicShowsTheContents();
    void wizardHelpButtonShowsItsTopic();
    void writtenWindowPages_data();
    void writtenWindowPages();
    void terminalCommandPages();
    void terminalPageListsEveryCommand();
    void programCodePages_data();
    void programCodePages();
    void configurationPageListsEveryCode();
    void linksAreFollowedAndBackReturns();
    void nothingButTopicsIsLoaded();
    void browserJoinsAModalDialog();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HelpDesk> m_desk;
};

void TestHelp::initTestCase()
{
    // Settings are isolated in the temporary directory once, for the whole case.
    test::isolateSettings(m_dir);
}

void TestHelp::cleanup()
{
    // Dropping the desk after each test destroys any browser it made, so the next test starts with
    // none (f1ShowsTheFocusedWindowsTopic checks for null first).
    m_desk.reset();
}

// Each row builds a window and names the topic HelpContext::of must give it. A plain QWidget with
// no topic of its own gives 100, the contents.
void TestHelp::windowsCarryTheirTopics()
{
    QtPlatform qt;
    rt::Connection connection(qt.platform());
    struct Row {
        const char* name;
        std::function<QWidget*()> make;
        int topic;
    };
    // The wizard's lambda captures qt and connection by reference; both outlive the loop, which
    // runs in this scope.
    const Row rows[] = {
        {"plain window", [] { return new QWidget; }, 100},
        {"transfer window",
         [] { return new CTransferDialog(std::make_shared<rt::TransferDialogModel>(std::make_shared<rt::ManualResetEvent>())); },
         140},
        {"firmware wizard",
         [&] { return new CFirmwareWizard(qt.platform(), connection, loopbackFirmware(), m_dir.path()); }, 148},
        {"general options", [] { return new CGeneralOptionsDlg(GeneralOptions{}); }, 1140},
    };
    for (const Row& row : rows) {
        // The window is owned here, and the inner widget is parented to it, so both are freed each
        // pass.
        std::unique_ptr<QWidget> window(row.make());
        QCOMPARE(HelpContext::of(window.get()), row.topic);
        // Any widget inside takes its window's topic.
        auto* inner = new QWidget(window.get());
        QVERIFY2(HelpContext::of(inner) == row.topic, row.name);
        QVERIFY2(HelpTopics::exists(row.topic), row.name);
    }
}

// The desk creates its browser only on the first request, so it is null until F1 is pressed. F1
// goes to the cancel button, a child of the dialog, and the topic is still the dialog's own.
void TestHelp::f1ShowsTheFocusedWindowsTopic()
{
    m_desk = std::make_unique<HelpDesk>();
    auto model = std::make_shared<rt::TransferDialogModel>(std::make_shared<rt::ManualResetEvent>());
    CTransferDialog dialog(model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* cancel = dialog.cancelButton();
    QVERIFY(m_desk->browser() == nullptr);
    QTest::keyClick(cancel, Qt::Key_F1);
    QVERIFY(m_desk->browser() != nullptr);
    QVERIFY(m_desk->browser()->isVisible());
    QCOMPARE(m_desk->browser()->topic(), HelpContext::kTransfer);
    QCOMPARE(m_desk->browser()->windowTitle(), QStringLiteral("rigTender Help"));
    // The first block is the page title, the same one writtenWindowPages expects for topic 140.
    QVERIFY(m_desk->browser()->toPlainText().startsWith(QStringLiteral("File Transfer\n")));
    // F1 with a modifier is not the help key.
    m_desk->browser()->showTopic(HelpContext::kContents);
    QTest::keyClick(cancel, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(m_desk->browser()->topic(), HelpContext::kContents);
    // A Help button's request.
    HelpContext::request(cancel);
    QCOMPARE(m_desk->browser()->topic(), HelpContext::kTransfer);
}

void TestHelp::wizardHelpButtonShowsItsTopic()
{
    m_desk = std::make_unique<HelpDesk>();
    QtPlatform qt;
    rt::Connection connection(qt.platform());
    CFirmwareWizard wizard(qt.platform(), connection, loopbackFirmware(), m_dir.path());
    wizard.show();
    // The wizard must show a Help button, and clicking it must open the firmware topic without
    // leaving the warning page.
    QAbstractButton* help = wizard.button(QWizard::HelpButton);
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton);
    QVERIFY(m_desk->browser() != nullptr);
    QCOMPARE(m_desk->browser()->topic(), HelpContext::kFirmware);
    QVERIFY(m_desk->browser()->toPlainText().startsWith(QStringLiteral("Upgrade Firmware\n")));
    // The wizard is still on its first page: help started nothing.
    QCOMPARE(wizard.currentId(), CFirmwareWizard::kWarningPage);
    QVERIFY(!wizard.hasRun());
}

// 99999 has no page and its HTML is empty, so showHelpFor falls back to the contents rather than
// showing a blank browser.
void TestHelp::unknownTopicShowsTheContents()
{
    m_desk = std::make_unique<HelpDesk>();
    QWidget window;
    HelpContext::set(&window, 99999);
    QVERIFY(!HelpTopics::exists(99999));
    QCOMPARE(HelpTopics::html(99999), QString());
    m_desk->showHelpFor(&window);
    QCOMPARE(m_desk->browser()->topic(), HelpContext::kContents);
}

// Each row is a window topic and the title its page must start with.
void TestHelp::writtenWindowPages_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::newRow("contents") << 100 << "rigTender Help";
    QTest::newRow("configuration") << 110 << "Configuration Window";
    QTest::newRow("terminal") << 130 << "Terminal Emulator";
    QTest::newRow("transfer") << 140 << "File Transfer";
    QTest::newRow("link options") << 143 << "Options for this rackPilot";
    QTest::newRow("firmware") << 148 << "Upgrade Firmware";
    QTest::newRow("general options") << 1140 << "General Options";
}

void TestHelp::writtenWindowPages()
{
    QFETCH(int, topic);
    QFETCH(QString, title);
    QCOMPARE(HelpTopics::title(topic), title);
    const QString html = HelpTopics::html(topic);
    // The title must be the first line of the rendered page.
    QVERIFY(pageText(topic).startsWith(title + QLatin1Char('\n')));
    // The contents reach every window's page, and every page leads back.
    if (topic == HelpContext::kContents) {
        // Each window page is linked from the contents exactly once, and each other page links
        // back to 100 exactly once.
        for (int window : {110, 130, 140, 143, 148, 1140})
            QCOMPARE(linksTo(html, QString::number(window)), 1);
    } else {
        QCOMPARE(linksTo(html, QStringLiteral("100")), 1);
    }
}

// In the PV page the template is completed in the entry box and no Shortcut line is shown. In the
// EQ page the template is sent as soon as it is chosen, and the F4 shortcut appears.
void TestHelp::terminalCommandPages()
{
    // The help context of a menu command is its id less 10000.
    QCOMPARE(HelpTopics::title(8202), QStringLiteral("PV - Program Code Value"));
    QString text = pageText(8202);
    QVERIFY(text.contains(QStringLiteral(
        "Retrieves a program code value from the rackPilot (PV xx yyy) where xx=dir yyy=param#\n")));
    QVERIFY(text.contains(QStringLiteral("Template: PV (complete it in the entry box, then press Enter)\n")));
    QVERIFY(!text.contains(QStringLiteral("Shortcut:")));

    QCOMPARE(HelpTopics::title(8101), QStringLiteral("EQ - Status Bitmap"));
    text = pageText(8101);
    QVERIFY(text.contains(QStringLiteral("Returns the state of condition flags in the rackPilot as a bit field.\n")));
    QVERIFY(text.contains(QStringLiteral("Template: EQ (sent as soon as it is chosen)\n")));
    QVERIFY(text.contains(QStringLiteral("Shortcut: F4\n")));

    // A help text without a menu item is titled by its template.
    QCOMPARE(HelpTopics::title(8724), QStringLiteral("ST"));
    QVERIFY(pageText(8724).contains(QStringLiteral("Stops flow on the batch in progress {HC}\n")));
    // A template without a help text still has its page; nothing at all, none.
    QCOMPARE(HelpTopics::title(8109), QStringLiteral("TS"));
    QVERIFY(pageText(8109).contains(QStringLiteral("The command table has no help text for this command.")));
    // Neither topic has a menu item, a template or a help text, so neither has a page.
    QVERIFY(!HelpTopics::exists(8990));
    QVERIFY(!HelpTopics::exists(7999));
}

// The terminal page must have one link per terminal menu command. Each command id less 10000 must
// name an existing page, and the label identifies a failing command.
void TestHelp::terminalPageListsEveryCommand()
{
    const QString html = HelpTopics::html(HelpContext::kTerminal);
    QCOMPARE(linksTo(html, QStringLiteral("8\\d{3}")), static_cast<int>(rt::TerminalMenu().size()));
    for (const rt::TerminalCommand& command : rt::TerminalMenu())
        QVERIFY2(HelpTopics::exists(command.id - 10000), command.label);
    const QString text = pageText(HelpContext::kTerminal);
    QVERIFY(text.contains(QStringLiteral("Keypad/Display\n")));
    QVERIFY(text.contains(QStringLiteral("DU - Update Card Database")));
}

// Each row gives a folder, the directory word that prefixes its page titles, and the base added to
// each code number. A code numbered 5 in folder 1 gets topic 10005 and the title "CF " followed by
// its description.
void TestHelp::programCodePages_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("base");
    QTest::newRow("pulse outputs") << 1 << "CF" << 10000;
    QTest::newRow("alarms") << 10 << "SY" << 11000;
    QTest::newRow("recipes") << rt::catalog::kRecipeFolder << "Recipe" << 15000;
}

// For every code in the folder, the page must show the catalogue help text, or a fixed sentence
// when there is none. A writable code must also show its range hint, and the page must include
// every option line. The range line is not checked for read-only codes.
void TestHelp::programCodePages()
{
    QFETCH(int, folder);
    QFETCH(QString, directory);
    QFETCH(int, base);
    const std::vector<const rt::catalog::CodeDescriptor*> codes = rt::catalog::folderCodes(folder);
    QVERIFY(!codes.empty());
    for (const rt::catalog::CodeDescriptor* code : codes) {
        const int topic = codeTopic(folder, *code);
        QCOMPARE(topic, base + rt::catalog::CodeNumber(*code));
        QCOMPARE(HelpTopics::title(topic), directory + QLatin1Char(' ') + QString::fromStdString(std::string(code->description)));
        const QString text = pageText(topic);
        const std::string help = rt::catalog::helpText(*code);
        QVERIFY(text.contains(help.empty() ? QStringLiteral("The catalogue has no help text for this program code.")
                                           : QString::fromStdString(help)));
        if (!rt::catalog::IsReadOnly(*code))
            QVERIFY(text.contains(QStringLiteral("Valid Range: ") + QString::fromStdString(rt::EditCheck::RangeHint(*code))));
        for (const std::string& option : rt::EditCheck::OptionLines(*code))
            QVERIFY(text.contains(QString::fromStdString(option)));
    }
}

// Codes are summed over folders 0 up to kRecipeFolder. Requiring more than 100 keeps the count
// from matching trivially. The configuration page needs as many links to five-digit topics
// beginning with 1 as there are codes.
void TestHelp::configurationPageListsEveryCode()
{
    int codes = 0;
    for (int folder = 0; folder <= rt::catalog::kRecipeFolder; ++folder)
        codes += static_cast<int>(rt::catalog::folderCodes(folder).size());
    QVERIFY(codes > 100);
    QCOMPARE(linksTo(HelpTopics::html(HelpContext::kConfigWindow), QStringLiteral("1\\d{4}")), codes);
}

void TestHelp::linksAreFollowedAndBackReturns()
{
    HelpBrowser browser;
    browser.resize(600, 2000);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // Selecting the title and calling ensureCursorVisible scrolls it into view. The cursor is then
    // moved two characters into the match, so the click lands inside the link text rather than on
    // its edge.
    browser.showTopic(HelpContext::kTerminal);
    QCOMPARE(browser.topic(), HelpContext::kTerminal);
    QTextCursor found = browser.document()->find(QStringLiteral("PV - Program Code Value"));
    QVERIFY(!found.isNull());
    browser.setTextCursor(found);
    browser.ensureCursorVisible();
    found.setPosition(found.selectionStart() + 2);
    const QPoint inLink = browser.cursorRect(found).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, inLink);
    // QTRY_COMPARE keeps polling, because following the link need not have finished when
    // mouseClick returns.
    QTRY_COMPARE(browser.topic(), 8202);
    QVERIFY(browser.isBackwardAvailable());
    browser.backward();
    QCOMPARE(browser.topic(), HelpContext::kTerminal);
}

// The local file really exists, so its refusal is not caused by a missing file. A file URL, an
// http address and a topic URL with no number must all give a null QVariant; only HelpTopics::url
// yields a page, and its text must equal that topic's HTML.
void TestHelp::nothingButTopicsIsLoaded()
{
    HelpBrowser browser;
    QFile local(m_dir.filePath(QStringLiteral("page.html")));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("<p>local file</p>");
    local.close();
    for (const QUrl& url : {QUrl::fromLocalFile(local.fileName()), QUrl(QStringLiteral("http://127.0.0.1:9/")),
                            QUrl(QStringLiteral("topic:notanumber"))})
        QVERIFY2(browser.loadResource(QTextDocument::HtmlResource, url).isNull(), qPrintable(url.toString()));
    QCOMPARE(browser.loadResource(QTextDocument::HtmlResource, HelpTopics::url(130)).toString(), HelpTopics::html(130));
}

// While exec runs, the callback presses F1 on the focused widget, or on the dialog itself when
// nothing has focus. It records the browser and its owner and closes the dialog to end exec.
// Visibility, top-level state and parentage are all read inside the callback, while the dialog is
// still open.
void TestHelp::browserJoinsAModalDialog()
{
    m_desk = std::make_unique<HelpDesk>();
    QPointer<HelpBrowser> shown;
    QPointer<QWidget> owner;
    bool visible = false;
    {
        CGeneralOptionsDlg dialog{GeneralOptions{}};
        test::onModal([&](QWidget* modal) {
            QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, Qt::Key_F1);
            shown = m_desk->browser();
            owner = modal;
            visible = shown && shown->isVisible() && shown->isWindow() && shown->parentWidget() == modal;
            modal->close();
        });
        dialog.exec();
        QVERIFY(shown);
        QCOMPARE(owner.data(), static_cast<QWidget*>(&dialog));
        QVERIFY(visible);
        QCOMPARE(shown->topic(), HelpContext::kGeneralOptions);
    }
    // It went with its dialog; the next request makes a free-standing one.
    QVERIFY(!shown);
    m_desk->showTopic(HelpContext::kContents);
    QVERIFY(m_desk->browser() != nullptr);
    QVERIFY(m_desk->browser()->parentWidget() == nullptr);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
