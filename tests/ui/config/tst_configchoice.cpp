// Choosing the configuration document for a side document's transfer from the
// open configuration frames: no question with one, the "Select an Entry from the
// List" dialog with several, and no document when it is cancelled.
#include <QListWidget>
#include <QTimer>
#include <QTest>

#include "AppFixture.h"
#include "catalog/TextSlots.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "ui/config/CConfigFrame.h"
#include "ui/config/CSelectEntryDlg.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"

using namespace rt::ui;
using rt::CrigTenderDoc;

namespace {

// Answers every chooser dialog while it lives: selects `row` (none when
// negative) and accepts, or rejects; records what the dialog showed. It stops
// with the test, so no answer outlives the values it writes to.
class ChoiceAnswer {
public:
    // row and accept are captured by value. shown, caption and lines are members, so the timer's
    // lambda writes only into this object.
    ChoiceAnswer(int row, bool accept)
    {
        // Every 20 ms tick answers whatever modal widget is active. One answer object can
        // therefore serve each chooser dialog shown while it lives.
        QObject::connect(&m_timer, &QTimer::timeout, [this, row, accept] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return;
            shown = true;
            caption = modal->windowTitle();
            auto* dialog = qobject_cast<CSelectEntryDlg*>(modal);
            // Any other modal widget is closed so it cannot block the test.
            if (dialog == nullptr) {
                modal->close();
                return;
            }
            // Cleared on each answer, so lines hold the list of the last dialog shown.
            lines.clear();
            for (int i = 0; i < dialog->list()->count(); ++i)
                lines << dialog->list()->item(i)->text();
            // With a negative row nothing is selected; accepting then still chooses no document.
            if (row >= 0)
                dialog->list()->setCurrentRow(row);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        m_timer.start(20);
    }

    bool shown = false;
    QString caption;
    QStringList lines;

private:
    // The timer stops when the object is destroyed, so scoping an answer ends its polling.
    QTimer m_timer;
};

} // namespace

class TestConfigChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noDocumentNoQuestion();
    void onlyDocumentWithoutAsking();
    void severalDocumentsAreListed();
    void cancelOrNoSelectionChoosesNone();

private:
    // Makes a new frame, sets its title and link, and registers it with the application so the
    // chooser sees it.
    CConfigFrame* openFrame(const char* title, int commPort, std::uint32_t address);

    test::AppFixture m_fx;
};

void TestConfigChoice::initTestCase()
{
    // Settings must be isolated before any test touches them; the text slots are prepared once for
    // all tests.
    m_fx.isolate();
    rt::catalog::prepareTextSlots();
}

void TestConfigChoice::init()
{
    m_fx.start();
}

void TestConfigChoice::cleanup()
{
    m_fx.stop();
}

CConfigFrame* TestConfigChoice::openFrame(const char* title, int commPort, std::uint32_t address)
{
    auto* frame = new CConfigFrame(*m_fx.app, m_fx.fake->platform());
    // prepareNew without a link starts the document on its default link; setLinkSettings then
    // replaces it.
    frame->prepareNew();
    frame->document().setTitle(title);
    frame->document().connection().setLinkSettings(commPort, address);
    m_fx.app->addFrame(frame);
    return frame;
}

void TestConfigChoice::noDocumentNoQuestion()
{
    ChoiceAnswer answer(0, true);
    // With no frame open there is nothing to choose and no dialog appears, although an answer
    // stands ready.
    QCOMPARE(m_fx.app->chooseConfigDocument(), nullptr);
    QVERIFY(!answer.shown);
}

void TestConfigChoice::onlyDocumentWithoutAsking()
{
    CConfigFrame* only = openFrame("Rack7", 1, 7);
    // This answer would cancel, so getting the document back proves no dialog was shown.
    ChoiceAnswer answer(-1, false);
    QCOMPARE(m_fx.app->chooseConfigDocument(), &only->document());
    QVERIFY(!answer.shown);

    // A closed frame's document is no longer offered.
    CConfigFrame* second = openFrame("Rack8", 2, 8);
    // Deleting a frame takes its document out of the application's list.
    delete only;
    QCOMPARE(m_fx.app->configDocuments(), (std::vector<CrigTenderDoc*>{&second->document()}));
    QCOMPARE(m_fx.app->chooseConfigDocument(), &second->document());
}

void TestConfigChoice::severalDocumentsAreListed()
{
    CConfigFrame* serial = openFrame("TwelveChars!", 1, 7);
    CConfigFrame* network = openFrame("North rack loading", 0, rt::test::kLoopback);

    {
        // Scoped so this answer stops polling before the next one starts; two live answers would
        // both act on the same dialog.
        ChoiceAnswer second(1, true);
        QCOMPARE(m_fx.app->chooseConfigDocument(), &network->document());
        QVERIFY(second.shown);
        QCOMPARE(second.caption, QStringLiteral("Select an Entry from the List"));
        // Each title is cut to twelve characters: "North rack loading" becomes "North rack l".
        // Port 1 is listed as "Com1" and port 0 as "TCP/IP"; the network entry's address column
        // shows 1, not the IP address.
        QCOMPARE(second.lines, (QStringList{QStringLiteral("TwelveChars! \t\t(Com1,  Address 7)"),
                                            QStringLiteral("North rack l \t\t(TCP/IP,  Address 1)")}));
    }
    ChoiceAnswer first(0, true);
    QCOMPARE(m_fx.app->chooseConfigDocument(), &serial->document());
    QVERIFY(first.shown);
}

void TestConfigChoice::cancelOrNoSelectionChoosesNone()
{
    openFrame("Rack7", 1, 7);
    openFrame("Rack8", 0, 0x7F000008u);

    {
        // A row is selected but the dialog is cancelled, so no document is chosen.
        ChoiceAnswer cancel(1, false);
        QCOMPARE(m_fx.app->chooseConfigDocument(), nullptr);
        QVERIFY(cancel.shown);
    }
    // Accepting with no row selected also gives no document.
    ChoiceAnswer nothingChosen(-1, true);
    QCOMPARE(m_fx.app->chooseConfigDocument(), nullptr);
    QVERIFY(nothingChosen.shown);
}

QTEST_MAIN(TestConfigChoice)
#include "tst_configchoice.moc"
#include "support/Loopback.h"
