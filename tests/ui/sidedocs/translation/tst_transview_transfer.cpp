// The translation window's dump and read against a real FTP server and the
// controller simulator on loopback: the revision asked of the controller, the
// access code, LANGUAGE.CFG on the server byte for byte, a read into a new
// window, and a failed read closing its window again.
#include <QPointer>
#include <QTest>
#include <filesystem>

#include "../../../sidedocs/translation/TranslationTestData.h"
#include "UiTestHelpers.h"
#include "sidedocs/common/SideDocTransfer.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/TranslationImage.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "support/TestFiles.h"
#include "transfer/TransferTestSupport.h"
#include "ui/config/CConfigFrame.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/translation/CTransView.h"
#include "ui/sidedocs/translation/TranslationFrame.h"
#include "ui/sidedocs/translation/TranslationModel.h"

using namespace rt::ui;
using rt::CTranslation;
namespace fs = std::filesystem;

namespace {

// Runs a TranslationFrame's dump and read against an FTP server on loopback, rooted in a temporary
// folder, and against a controller simulator process reached over TCP. startController launches
// the simulator and connects a CConfigFrame to it. newTranslationFrame points each frame's
// transfer jobs at the FTP server's port. Job notices are posted through the Qt event loop, so
// results are awaited with QTRY macros while the FakePlatform records prompts and hands out queued
// access codes. cleanup clears the modified flag of every translation frame the application holds,
// deletes them, and only then stops the simulator and the server.
constexpr std::uint32_t kLoopback = 0x7F000001;
constexpr char kAccessCode[] = "4711";
// This is the upper bound for a transfer; QTRY polls and returns as soon as its condition holds.
constexpr int kTransferWaitMs = 60000;
const std::string kComplete = "Translation transfer to rackPilot.net complete.";

// Returns true if any recorded prompt has exactly this text, whatever came before or after it.
bool shown(const rt::test::FakePrompt& prompt, const std::string& text)
{
    const std::vector<std::string> texts = prompt.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class TestTransViewTransfer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dumpThenReadIntoANewWindow();
    void aControllerOfAnotherRevisionGetsNoTranslation();
    void aFailedReadClosesItsWindow();

private:
    // The frames' platform: recording fakes, but the desktop's poster, so that the
    // jobs' notices arrive through the event loop.
    rt::Platform platform()
    {
        return rt::Platform{m_fake->prompt, m_fake->progress, m_fake->files, m_fake->profile, m_fake->shell,
                            m_fake->status, m_fake->clock,    m_fake->pump,  m_qt->poster};
    }
    void startController(const std::vector<std::string>& options = {});
    TranslationFrame* newTranslationFrame();

    QTemporaryDir m_dir;
    std::unique_ptr<rt::test::TempFolder> m_root;
    std::unique_ptr<rt::test::FtpTestServer> m_server;
    std::unique_ptr<rt::test::SimProcess> m_sim;
    std::unique_ptr<QtPlatform> m_qt;
    std::unique_ptr<RigTenderApp> m_app;
    std::unique_ptr<rt::test::FakePlatform> m_fake;
    // Held through a QPointer; cleanup deletes it from the application's frame list.
    QPointer<CConfigFrame> m_config;
};

void TestTransViewTransfer::initTestCase()
{
    test::isolateSettings(m_dir);
}

void TestTransViewTransfer::init()
{
    m_root = std::make_unique<rt::test::TempFolder>();
    // The dump writes LANGUAGE.CFG into this CONFIG folder.
    fs::create_directory(m_root->path() / "CONFIG");
    m_server = std::make_unique<rt::test::FtpTestServer>(m_root->path(),
                                                         rt::test::FtpTestServer::Options{.password = kAccessCode});
    QVERIFY(m_server->isRunning());
    m_qt = std::make_unique<QtPlatform>();
    m_app = std::make_unique<RigTenderApp>(*m_qt);
    m_fake = std::make_unique<rt::test::FakePlatform>();
}

void TestTransViewTransfer::cleanup()
{
    for (CDocFrame* frame : m_app->frames()) {
        if (auto* translation = qobject_cast<TranslationFrame*>(frame))
            translation->translation().setModified(false);
        delete frame;
    }
    m_app.reset();
    m_qt.reset();
    // The simulator and the server are stopped after the frames and the application are gone.
    m_sim.reset();
    m_server.reset();
    m_root.reset();
    m_fake.reset();
}

void TestTransViewTransfer::startController(const std::vector<std::string>& options)
{
    m_sim = std::make_unique<rt::test::SimProcess>();
    // If the simulator fails to start, QVERIFY2 reports its own error text.
    QVERIFY2(m_sim->start(options), m_sim->error().c_str());
    m_config = new CConfigFrame(*m_app, platform());
    m_app->addFrame(m_config);
    m_config->prepareNew(TcpLinkRequest{kLoopback, m_sim->tcpPort()});
    m_config->connectToController();
    // Prompts from connecting are cleared, so each test compares only its own.
    m_fake->prompt.shown.clear();
}

TranslationFrame* TestTransViewTransfer::newTranslationFrame()
{
    auto* frame = new TranslationFrame(*m_app, platform());
    m_app->addFrame(frame);
    // The jobs go to the test server's port, with a retry delay of 1.
    frame->transfer().starter().jobDefaults().port = m_server->port();
    frame->transfer().starter().jobDefaults().retryDelay = 1;
    frame->show();
    return frame;
}

void TestTransViewTransfer::dumpThenReadIntoANewWindow()
{
    startController();
    TranslationFrame* frame = newTranslationFrame();
    CTranslation& translation = frame->translation();
    translation.setName("Sofia rack 7");
    translation.setCharSet(2);
    translation.setText(28, rt::test::kCyrillic1251);

    m_fake->prompt.accessCodes.push_back(std::string(kAccessCode));
    // The dump asks for the access code, which is answered from the queue, and then runs as a job.
    // That is why completion is awaited below.
    QVERIFY(frame->dumpToController());
    QTRY_VERIFY_WITH_TIMEOUT(shown(m_fake->prompt, kComplete), kTransferWaitMs);
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{kComplete});
    QCOMPARE(m_fake->progress.createdCaptions.front(), std::string("Dumping Translation..."));
    // The server's copy must equal, byte for byte, the image TranslationImage::build makes from
    // the same translation. A separate FakePlatform supplies the progress, so building records
    // nothing on m_fake.
    const std::string sent = rt::test::fileText((m_root->path() / "CONFIG" / "LANGUAGE.CFG").string());
    rt::test::FakePlatform building;
    const auto image = rt::TranslationImage::build(translation, building.progress);
    QVERIFY(image.has_value());
    QCOMPARE(sent, std::string(image->begin(), image->end()));

    m_fake->prompt.shown.clear();
    m_fake->prompt.accessCodes.push_back(std::string(kAccessCode));
    // The read returns a new frame at once and fills it later. A QPointer watches it in case the
    // frame closes.
    QPointer<TranslationFrame> read = frame->readFromController();
    QVERIFY(read && read != frame);
    // The filled frame counts as modified, and that flag marks the end of the job.
    QTRY_VERIFY_WITH_TIMEOUT(read && read->translation().modified(), kTransferWaitMs);
    QCOMPARE(read->translation().name(), std::string("Sofia rack 7"));
    QCOMPARE(read->translation().charSet(), 2);
    QCOMPARE(read->translation().texts(), translation.texts());
    QCOMPARE(read->view()->translationModel()->index(28, 1).data().toString(),
             QString::fromUtf8(rt::test::kCyrillicText.c_str()));
    QVERIFY(read->isWindowModified());
    QVERIFY(m_fake->prompt.shown.empty());
}

void TestTransViewTransfer::aControllerOfAnotherRevisionGetsNoTranslation()
{
    startController({"--signature", "14427BCD"}); // a 0.07 controller
    TranslationFrame* frame = newTranslationFrame();
    // An empty translation is refused before any revision check.
    QVERIFY(!frame->dumpToController());
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{"No entries defined... nothing to download"});
    frame->translation().setText(0, "x");
    m_fake->prompt.shown.clear();
    // With one text present, the controller's revision is checked and refused.
    QVERIFY(!frame->dumpToController());
    QCOMPARE(m_fake->prompt.texts(),
             std::vector<std::string>{
                 "Translation read/dump requires rigTender and rackPilot.net be the same type/revision."});
    // Neither refusal ever reached the FTP server.
    QCOMPARE(m_server->connections(), 0);
    QVERIFY(!fs::exists(m_root->path() / "CONFIG" / "LANGUAGE.CFG"));
}

void TestTransViewTransfer::aFailedReadClosesItsWindow()
{
    startController();
    TranslationFrame* frame = newTranslationFrame();
    m_fake->prompt.accessCodes.push_back(std::string(kAccessCode));
    // The server holds no LANGUAGE.CFG, so the read fails. Its new frame closes and the QPointer
    // turns null.
    QPointer<TranslationFrame> read = frame->readFromController();
    QVERIFY(read);
    QTRY_VERIFY_WITH_TIMEOUT(read.isNull(), kTransferWaitMs);
    QCOMPARE(m_fake->prompt.shown.size(), std::size_t{1});
    QCOMPARE(m_fake->prompt.shown.front().caption, std::string("Error retrieving translation"));
    // The frame that started the read stays open.
    QVERIFY(m_app->frames().contains(frame));
}

QTEST_MAIN(TestTransViewTransfer)
#include "tst_transview_transfer.moc"
