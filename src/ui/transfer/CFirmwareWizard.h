#pragma once
// "Upgrade Firmware..." on the desktop: a wizard whose first page asks whether to erase
// the controller and whose second page runs the upgrade, standing in for the progress
// window. Questions and failures come up as the usual message boxes.
#include <QWizard>

#include "comm/Connection.h"
#include "platform/Platform.h"
#include "transfer/FirmwareSettings.h"
#include "transfer/FirmwareWizard.h"

class QLabel;

namespace rt::ui {

class CFirmwareWizardProgressPage;

class CFirmwareWizard : public QWizard {
    Q_OBJECT
public:
    CFirmwareWizard(const Platform& platform, Connection& connection, FirmwareSettings settings,
                    QString workFolder, QWidget* parent = nullptr);

    bool isRunning() const { return m_running; }
    bool hasRun() const { return m_hasRun; }
    FirmwareOutcome outcome() const { return m_outcome; }
    QLabel* warningLabel() const { return m_warning; }
    CFirmwareWizardProgressPage* progressPage() const { return m_progress; }

    static constexpr int kWarningPage = 0;
    static constexpr int kProgressPage = 1;

public slots:
    // While the upgrade runs, Cancel and Esc ask it to stop instead of closing the wizard.
    void reject() override;

private:
    void runUpgrade();

    Platform m_platform;
    Connection& m_connection;
    FirmwareSettings m_settings;
    QString m_workFolder;
    QLabel* m_warning;
    CFirmwareWizardProgressPage* m_progress;
    bool m_running = false;
    bool m_hasRun = false;
    FirmwareOutcome m_outcome = FirmwareOutcome::Declined;
};

} // namespace rt::ui
