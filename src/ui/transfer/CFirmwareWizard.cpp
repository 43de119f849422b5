/*
 * Builds a two-page QWizard: a warning page, then a progress page whose arrival starts the upgrade
 * through a zero-delay timer. The upgrade runs blocking inside runUpgrade, with the progress page
 * as its Progress. That page processes events during cancel checks, so Cancel and Esc reach reject
 * and become a cancel request. After the run the page reports complete, which enables Finish.
 */
#include "ui/transfer/CFirmwareWizard.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QWizardPage>

#include "ui/transfer/CFirmwareWizardProgressPage.h"
#include "ui/platform/QtText.h"
#include "ui/shell/HelpContext.h"

namespace rt::ui {

CFirmwareWizard::CFirmwareWizard(const Platform& platform, Connection& connection, FirmwareSettings settings,
                                 QString workFolder, QWidget* parent)
    : QWizard(parent), m_platform(platform), m_connection(connection), m_settings(std::move(settings)),
      m_workFolder(std::move(workFolder)), m_warning(new QLabel), m_progress(new CFirmwareWizardProgressPage)
{
    setWindowTitle(QString::fromLatin1(FirmwareWizard::kTitle));
    setOption(QWizard::NoBackButtonOnLastPage);
    setOption(QWizard::HaveHelpButton);
    HelpContext::set(this, HelpContext::kFirmware);
    connect(this, &QWizard::helpRequested, this, [this] { HelpContext::request(this); });

    auto* warningPage = new QWizardPage;
    warningPage->setTitle(QString::fromLatin1(FirmwareWizard::kTitle));
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    m_warning->setObjectName(QStringLiteral("eraseWarning"));
    m_warning->setText(QString::fromLatin1(FirmwareWizard::kEraseWarning));
    m_warning->setWordWrap(true);
    auto* layout = new QHBoxLayout(warningPage);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(m_warning, 1);

    setPage(kWarningPage, warningPage);
    setPage(kProgressPage, m_progress);
    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        // The flags keep a return to the progress page from starting a second run. The timer lets
        // the page show before the blocking run begins.
        if (id == kProgressPage && !m_hasRun && !m_running)
            QTimer::singleShot(0, this, &CFirmwareWizard::runUpgrade);
    });
}

void CFirmwareWizard::reject()
{
    // Until the run has ended, closing becomes a cancel request; a request made before the work
    // begins still counts.
    if (currentId() == kProgressPage && !m_hasRun) {
        m_progress->requestCancel();
        return;
    }
    QWizard::reject();
}

void CFirmwareWizard::runUpgrade()
{
    m_running = true;
    // Keeps the user on the progress page while the upgrade blocks.
    button(QWizard::BackButton)->setEnabled(false);
    // The same platform except for progress, which is the page, so the firmware steps report
    // there.
    const Platform onPage{m_platform.prompt, *m_progress,         m_platform.files, m_platform.profile,
                          m_platform.shell,  m_platform.status,   m_platform.clock, m_platform.pump,
                          m_platform.poster};
    FirmwareWizard wizard(onPage, m_connection, m_settings, fromQt(m_workFolder));
    m_outcome = wizard.runConfirmed();
    m_running = false;
    m_hasRun = true;
    // Makes isComplete true and emits completeChanged, which enables Finish.
    m_progress->setFinished(true);
}

} // namespace rt::ui
