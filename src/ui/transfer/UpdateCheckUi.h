#pragma once
// The desktop's side of the firmware wizard and the update check: the reachability
// probe started once at start-up, "&Check for Updates..." (enabled once the probe has
// reported) and "&Upgrade Firmware..." (enabled for a configuration document on TCP/IP).
// It lives as a child of the application object.
#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/Platform.h"

class QAction;
class QMenu;

namespace rt {
class CPingThread;
class Connection;
} // namespace rt

namespace rt::ui {

class CDocFrame;
class RigTenderApp;

class UpdateCheckUi : public QObject {
    Q_OBJECT
public:
    UpdateCheckUi(RigTenderApp& app, const Platform& platform);
    ~UpdateCheckUi() override;

    // The one the application holds, if any.
    static UpdateCheckUi* of(const RigTenderApp& app);
    // Adds both commands to a frame's menu; their availability follows the frame.
    static void addMenuEntries(RigTenderApp& app, CDocFrame& frame, QMenu& menu);

    // Starts the probe of the maker's web site, and readies the Internet client
    // library once a main window has been painted.
    void start();
    bool updateCheckReported() const { return m_reported; }
    int probeResult() const { return m_probeResult; }
    bool internetReady() const { return m_internetReady; }

    void checkForUpdates();
    // Runs the wizard on the frame's configuration document; false when the frame has none
    // on TCP/IP.
    bool upgradeFirmware(CDocFrame& frame);
    static Connection* tcpConnectionOf(CDocFrame& frame);

signals:
    void updateCheckReportedChanged(bool reported);

private:
    void readyInternet();

    RigTenderApp& m_app;
    Platform m_platform;
    std::unique_ptr<CPingThread> m_probe;
    bool m_reported = false;
    int m_probeResult = 0;
    bool m_internetReady = false;
};

} // namespace rt::ui
