// The firmware wizard's pages offscreen: the erase warning first, then the upgrade runs
// on the working page against a loopback FTP server standing in for the controller's
// RAM executive, with Cancel reaching the run.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "support/FakePlatform.h"
#include "transfer/CPingThread.h"
#include "transfer/TransferTestSupport.h"
#include "ui/transfer/CFirmwareWizard.h"
#include "ui/shell/CDocFrame.h"
#include "ui/transfer/CFirmwareWizardProgressPage.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/transfer/UpdateCheckUi.h"
#include "transfer/CurlLibrary.h"
#include "UiTestHelpers.h"

using namespace rt;
using rt::ui::CFirmwareWizard;

namespace {

// Nobody answers at the software server or the controller's own address, so the wizard
// takes the image of an earlier run and goes straight to the upgrade address.
struct OfflineRig {
    // Members are built in declaration order, so controllerRoot exists before the FTP server that
    // serves it, and fake exists before the connection that takes its platform.
    rt::test::TempFolder controllerRoot;
    rt::test::TempFolder work;
    rt::test::FtpTestServer controller{controllerRoot.path()};
    rt::test::FakePlatform fake;
    Connection connection{fake.platform()};
    std::string image = rt::test::imageWithSignature(0xDB104AE8u, 2000);

    OfflineRig()
    {
        // The image of an earlier run is written into the work folder. The upgrade test expects
        // the same bytes to arrive in controllerRoot.
        std::ofstream(work.file("PILOT.BIN"), std::ios::binary) << image;
        // The address is on a port nobody listens on, so the update server and web site never
        // answer.
        const std::string silent = rt::test::loopbackAddress(rt::test::unusedLoopbackPort());
        fake.profile.setString("Update", "Server", silent);
        fake.profile.setString("Update", "WebSite", silent);
        // Only the upgrade address points at a live server: the loopback FTP server standing in
        // for the controller.
        fake.profile.setString("Update", "UpgradeAddress", rt::test::loopbackAddress(controller.port()));
        fake.profile.setInt("Update", "UpgradeWebPort", rt::test::unusedLoopbackPort());
        fake.profile.setInt("Update", "ControllerFtpPort", rt::test::unusedLoopbackPort());
        // The controller's own link also uses an unused port, so contacting it directly fails and
        // the wizard falls back to the upgrade address.
        connection.setLinkSettings(0, rt::test::kLoopback);
        connection.setTcpPort(rt::test::unusedLoopbackPort());
        // The access code is queued on the fake prompt for when the run asks for one.
        fake.prompt.accessCodes.push_back(std::string("4711"));
    }

    // Each call builds a new wizard from the profile as it stands, with the work folder as the
    // place to find the image.
    std::unique_ptr<CFirmwareWizard> wizard()
    {
        return std::make_unique<CFirmwareWizard>(fake.platform(), connection, readFirmwareSettings(fake.profile),
                                                 QString::fromStdString(work.path().string()));
    }
};

} // namespace

class TestFirmwareWizard : public QObject {
    Q_OBJECT
private slots:
    void warningPageComesFirst();
    void workingPageRunsTheUpgrade();
    void cancelOnTheWorkingPageStopsTheRun();
    void probeEnablesCheckForUpdates();
    void internetLibraryIsReadiedOnceAWindowIsPainted();
};

void TestFirmwareWizard::warningPageComesFirst()
{
    OfflineRig rig;
    auto wizard = rig.wizard();
    wizard->show();
    QCOMPARE(wizard->currentId(), CFirmwareWizard::kWarningPage);
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Firmware Upgrade Wizard"));
    QCOMPARE(wizard->warningLabel()->text(),
             QStringLiteral("This process will erase ALL nonvolatile memory in the rackPilot (configuration, reports, "
                            "equations, etc.)... continue?"));
    // Cancel on the first page is the question's Cancel: nothing runs.
    wizard->reject();
    QVERIFY(!wizard->isVisible());
    QVERIFY(!wizard->hasRun());
    // Zero connections on the controller server and no prompts show that the upgrade never
    // started.
    QCOMPARE(rig.controller.connections(), 0);
    QCOMPARE(rig.fake.prompt.shown.size(), std::size_t{0});
}

void TestFirmwareWizard::workingPageRunsTheUpgrade()
{
    OfflineRig rig;
    QVERIFY(rig.controller.isRunning());
    auto wizard = rig.wizard();
    wizard->show();
    // Moving to the working page starts the run. Finish stays disabled until hasRun reports the
    // end.
    wizard->next();
    QCOMPARE(wizard->currentId(), CFirmwareWizard::kProgressPage);
    QVERIFY(!wizard->button(QWizard::FinishButton)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(wizard->hasRun(), 60000);

    QCOMPARE(wizard->outcome(), FirmwareOutcome::Upgraded);
    QCOMPARE(wizard->progressPage()->title(), QStringLiteral("Firmware Upgrade Wizard"));
    QCOMPARE(wizard->progressPage()->textLabel()->text(),
             QStringLiteral("Allowing rackPilot.net to restart with new image..."));
    QVERIFY(wizard->button(QWizard::FinishButton)->isEnabled());
    // The uploaded file must match the image byte for byte.
    QVERIFY(rt::test::fileText(rig.controllerRoot.file("PILOT.BIN")) == rig.image);
    QCOMPARE(rig.fake.prompt.shown.back().text,
             std::string("Transfer completed. The rackPilot will be factory initialized. "));
    QCOMPARE(rig.fake.prompt.waitDepth, 0);
    // After the upgrade the connection is left offline, since the controller restarts with the new
    // image.
    QCOMPARE(rig.connection.onlineState(), int{kStateOffline});
}

void TestFirmwareWizard::cancelOnTheWorkingPageStopsTheRun()
{
    OfflineRig rig;
    auto wizard = rig.wizard();
    wizard->show();
    wizard->next();
    // Before the run has begun and while it is on: either way it ends cancelled and the
    // wizard stays up to say so.
    wizard->reject();
    QVERIFY(wizard->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(wizard->hasRun(), 60000);
    QCOMPARE(wizard->outcome(), FirmwareOutcome::Cancelled);
    // The cancel lands before any connection to the controller server, so nothing was uploaded.
    QCOMPARE(rig.controller.connections(), 0);
    QCOMPARE(rig.fake.prompt.shown.size(), std::size_t{0});
    wizard->reject();
    QVERIFY(!wizard->isVisible());
}

void TestFirmwareWizard::probeEnablesCheckForUpdates()
{
    QTemporaryDir settingsDir;
    rt::ui::test::isolateSettings(settingsDir);
    rt::test::TempFolder root;
    std::filesystem::create_directory(root.path() / "rigTender");
    std::ofstream(root.file("rigTender/REV.TXT")) << "0.12";
    rt::test::FtpTestServer::Options anonymous;
    anonymous.anonymous = true;
    rt::test::FtpTestServer server(root.path(), anonymous);
    QVERIFY(server.isRunning());
    const rt::test::LoopbackListener webSite;

    // The loop runs once with the web site answering through a live listener and once against an
    // unused port. Check for Updates must be enabled after the probe reports in both runs.
    for (const bool answers : {true, false}) {
        rt::ui::QtPlatform desktop;
        rt::test::FakePlatform fake;
        fake.profile.setString("Update", "WebSite",
                               rt::test::loopbackAddress(answers ? webSite.port() : rt::test::unusedLoopbackPort()));
        fake.profile.setString("Update", "Server", rt::test::loopbackAddress(server.port()));
        fake.profile.setString("Update", "InstallerAddress", "http://127.0.0.1/rigTender/dist/setup.msi");
        // Every part of the platform is faked except the poster, which comes from the real
        // QtPlatform.
        const Platform platform{fake.prompt, fake.progress, fake.files, fake.profile,  fake.shell,
                                fake.status, fake.clock,    fake.pump,  desktop.poster};
        rt::ui::RigTenderApp app(desktop);
        auto* updates = new rt::ui::UpdateCheckUi(app, platform);
        // Creating the UpdateCheckUi registers it with the app, so of(app) finds this instance.
        QCOMPARE(rt::ui::UpdateCheckUi::of(app), updates);
        rt::ui::CDocFrame frame(app);
        auto* check = frame.findChild<QAction*>(QStringLiteral("checkForUpdates"));
        auto* upgrade = frame.findChild<QAction*>(QStringLiteral("upgradeFirmware"));
        QVERIFY(check != nullptr && upgrade != nullptr);
        QCOMPARE(check->text(), QStringLiteral("&Check for Updates..."));
        QCOMPARE(upgrade->text(), QStringLiteral("&Upgrade Firmware..."));
        QVERIFY(!check->isEnabled());
        // A frame without a configuration document on TCP/IP has nothing to upgrade.
        QVERIFY(!upgrade->isEnabled());

        updates->start();
        // updateCheckReported turns true once the probe's result has come back to the interface
        // thread.
        QTRY_VERIFY_WITH_TIMEOUT(updates->updateCheckReported(), 20000);
        QCOMPARE(updates->probeResult(), answers ? rt::kWebSiteAnswered : rt::kWebSiteSilent);
        QVERIFY(check->isEnabled());

        // Only the answering run goes on to fetch REV.TXT from the anonymous FTP server and
        // compare revisions.
        if (answers) {
            // The revision file lands in the current folder.
            const QString previous = QDir::currentPath();
            QDir::setCurrent(QString::fromStdString(root.path().string()));
            // Answering Ok to the upgrade question makes the shell open the installer address,
            // which is what the last check looks for.
            fake.prompt.answers = {Answer::Ok};
            check->trigger();
            QDir::setCurrent(previous);
            // REV.TXT holds "0.12", and the prompt shows it as "00.12".
            QCOMPARE(fake.prompt.texts(),
                     std::vector<std::string>{
                         "A newer revision of rigTender (revision 00.12) is now available. Upgrade now?"});
            QCOMPARE(fake.shell.opened, std::vector<std::string>{"http://127.0.0.1/rigTender/dist/setup.msi"});
        }
    }
}

void TestFirmwareWizard::internetLibraryIsReadiedOnceAWindowIsPainted()
{
    rt::ui::QtPlatform desktop;
    rt::test::FakePlatform fake;
    fake.profile.setString("Update", "WebSite", rt::test::loopbackAddress(rt::test::unusedLoopbackPort()));
    const Platform platform{fake.prompt, fake.progress, fake.files, fake.profile,  fake.shell,
                            fake.status, fake.clock,    fake.pump,  desktop.poster};
    rt::ui::RigTenderApp app(desktop);
    auto* updates = new rt::ui::UpdateCheckUi(app, platform);
    rt::ui::CDocFrame frame(app);

    updates->start();
    // Running pending events here shows that readiness waits for a painted window, not just for a
    // turn of the event loop.
    QCoreApplication::processEvents();
    QVERIFY(!updates->internetReady());

    frame.show();
    // After the frame is shown, the internet library is loaded without any prompt to the user.
    QTRY_VERIFY_WITH_TIMEOUT(updates->internetReady(), 5000);
    QVERIFY(rt::CurlLibrary::loaded());
    QVERIFY(fake.prompt.texts().empty());
}

QTEST_MAIN(TestFirmwareWizard)
#include "tst_firmwarewizard.moc"
