/*
 * Connects the firmware update features to the desktop application. start() launches a
 * reachability probe whose callback stores the result, sets the reported flag and emits
 * updateCheckReportedChanged. addMenuEntries() builds two menu actions whose enabled state follows
 * that flag and the frame's connection. Their handlers find the instance through of() at the
 * moment they run. checkForUpdates() and upgradeFirmware() read the firmware settings afresh on
 * each call, then run the update check or the modal wizard.
 */
#include "ui/transfer/UpdateCheckUi.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTimer>

#include "comm/FirmwareRevision.h"
#include "config/CrigTenderDoc.h"
#include "transfer/CPingThread.h"
#include "transfer/CurlLibrary.h"
#include "transfer/FirmwareSettings.h"
#include "transfer/UpdateCheck.h"
#include "ui/config/CConfigFrame.h"
#include "ui/transfer/CFirmwareWizard.h"
#include "ui/platform/QtText.h"
#include "ui/shell/FirstPaintWatch.h"
#include "ui/shell/RigTenderApp.h"

namespace rt::ui {
namespace {

constexpr char kCheckText[] = "&Check for Updates...";
constexpr char kUpgradeText[] = "&Upgrade Firmware...";
constexpr char kUpgradeTip[] =
    "Starts the Firmware Upgrade Wizard to check for availability of new releases and update your rackPilot.net";

} // namespace

UpdateCheckUi::UpdateCheckUi(RigTenderApp& app, const Platform& platform)
    : QObject(&app), m_app(app), m_platform(platform)
{
    // of() finds the instance by this name among the application's direct children, so both the
    // name and the parent set above are needed.
    setObjectName(QStringLiteral("updateCheck"));
}

UpdateCheckUi::~UpdateCheckUi()
{
    // The probe ends within its time-out; its report, if still queued, is dropped.
    m_probe.reset();
}

UpdateCheckUi* UpdateCheckUi::of(const RigTenderApp& app)
{
    // Gives null when no instance was created, and every caller checks for that.
    return app.findChild<UpdateCheckUi*>(QStringLiteral("updateCheck"), Qt::FindDirectChildrenOnly);
}

void UpdateCheckUi::start()
{
    // Loading the library takes longer than the probe needs to start; the first
    // window does not wait for it.
    FirstPaintWatch::then(this, [this] { readyInternet(); });
    // The flag is cleared and announced first, so menus disable Check for Updates until this probe
    // reports.
    m_reported = false;
    emit updateCheckReportedChanged(false);
    const FirmwareSettings settings = readFirmwareSettings(m_platform.profile);
    // The QPointer drops a probe report that arrives after this object is gone.
    const QPointer<UpdateCheckUi> self(this);
    m_probe = std::make_unique<CPingThread>(
        m_platform.poster, contactableHost(settings.server.webSiteHost), settings.server.webSitePort,
        settings.server.timeoutMs, [self](int result) {
            if (!self)
                return;
            // The result is stored before the flag is set and the signal emitted, so a slot
            // reacting to the signal already sees probeResult().
            self->m_probeResult = result;
            self->m_reported = true;
            emit self->updateCheckReportedChanged(true);
        });
    m_probe->start();
}

void UpdateCheckUi::readyInternet()
{
    // A null shared library instance counts as failure; the user is told once and internetReady()
    // stays false.
    m_internetReady = CurlLibrary::shared() != nullptr;
    if (!m_internetReady)
        m_platform.prompt.message("Error initializing network connection", kMsgOk);
}

void UpdateCheckUi::checkForUpdates()
{
    // Settings are read on each call, so values saved since start-up apply.
    SoftwareServerSettings server = readFirmwareSettings(m_platform.profile).server;
    server.host = contactableHost(server.host);
    RigTenderApp* app = &m_app;
    // The callback does not exit directly. It queues exitAll with a zero timer, so the exit runs
    // from the event loop after run() and this call have returned.
    UpdateCheck(m_platform, server, fromQt(QDir::currentPath()), kCatalogRevision).run([app] {
        QTimer::singleShot(0, app, &RigTenderApp::exitAll);
    });
}

Connection* UpdateCheckUi::tcpConnectionOf(CDocFrame& frame)
{
    auto* config = qobject_cast<CConfigFrame*>(&frame);
    // Only a configuration frame whose connection has commPort() 0 qualifies; any other frame
    // gives null, which disables the upgrade command.
    if (config == nullptr || config->document().connection().commPort() != 0)
        return nullptr;
    return &config->document().connection();
}

bool UpdateCheckUi::upgradeFirmware(CDocFrame& frame)
{
    Connection* connection = tcpConnectionOf(frame);
    if (connection == nullptr)
        return false;
    // exec() blocks in a local event loop until the wizard closes, with the frame as its parent.
    CFirmwareWizard wizard(m_platform, *connection, readFirmwareSettings(m_platform.profile), QDir::currentPath(),
                           &frame);
    wizard.exec();
    // Refreshes the frame once the wizard is done, since the wizard was given the frame's
    // connection.
    if (auto* config = qobject_cast<CConfigFrame*>(&frame))
        config->refreshState();
    return true;
}

void UpdateCheckUi::addMenuEntries(RigTenderApp& app, CDocFrame& frame, QMenu& menu)
{
    QAction* upgrade = menu.addAction(QString::fromLatin1(kUpgradeText));
    upgrade->setObjectName(QStringLiteral("upgradeFirmware"));
    upgrade->setStatusTip(QString::fromLatin1(kUpgradeTip));
    QAction* check = menu.addAction(QString::fromLatin1(kCheckText));
    check->setObjectName(QStringLiteral("checkForUpdates"));
    const QPointer<CDocFrame> target(&frame);
    // Rechecks both commands each time the menu opens: Check needs a reported probe, and Upgrade
    // needs a live frame with a qualifying connection. The QPointer turns a deleted frame into a
    // disabled command.
    const auto refresh = [&app, target, upgrade, check] {
        UpdateCheckUi* updates = of(app);
        check->setEnabled(updates != nullptr && updates->updateCheckReported());
        upgrade->setEnabled(updates != nullptr && target && tcpConnectionOf(*target) != nullptr);
    };
    refresh();
    // The upgrade action is the context object, so this connection ends when that action is
    // destroyed.
    QObject::connect(&menu, &QMenu::aboutToShow, upgrade, refresh);
    // The instance is looked up when the command is triggered rather than captured, so without an
    // instance the command does nothing.
    QObject::connect(check, &QAction::triggered, &app, [&app] {
        if (UpdateCheckUi* updates = of(app))
            updates->checkForUpdates();
    });
    QObject::connect(upgrade, &QAction::triggered, &app, [&app, target] {
        UpdateCheckUi* updates = of(app);
        if (updates != nullptr && target)
            updates->upgradeFirmware(*target);
    });
    // Keeps Check for Updates in step with the probe while the menu exists; if no instance exists
    // at this point, only the aboutToShow refresh updates the action.
    if (UpdateCheckUi* updates = of(app))
        QObject::connect(updates, &UpdateCheckUi::updateCheckReportedChanged, check, &QAction::setEnabled);
}

} // namespace rt::ui
