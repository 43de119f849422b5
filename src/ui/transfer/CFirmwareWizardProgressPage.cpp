/*
 * Implements Progress on a wizard page. A ProgressModel holds the range, the position and the
 * cancel flag, and each change is copied to the bar through showPosition. The wizard's reject sets
 * the cancel flag through requestCancel. checkCancelled processes events, so such requests arrive
 * during the blocking upgrade.
 */
#include "ui/transfer/CFirmwareWizardProgressPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "ui/platform/QtText.h"

namespace rt::ui {

CFirmwareWizardProgressPage::CFirmwareWizardProgressPage(QWidget* parent)
    : QWizardPage(parent), m_text(new QLabel(this)), m_bar(new QProgressBar(this))
{
    m_text->setObjectName(QStringLiteral("stepText"));
    m_text->setWordWrap(true);
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addStretch();
}

void CFirmwareWizardProgressPage::create(const std::string& caption, bool)
{
    // Read before reset so that a cancel already requested is restored after it.
    const bool cancelled = m_model.cancelled();
    m_model.reset(caption);
    // A Cancel that came before the work began still counts.
    if (cancelled)
        m_model.cancel();
    setTitle(toQt(caption));
    showPosition();
}

void CFirmwareWizardProgressPage::setText(const std::string& text)
{
    m_text->setText(toQt(text));
}

void CFirmwareWizardProgressPage::setRange(int low, int high, int step)
{
    m_model.setRange(low, high, step);
    showPosition();
}

void CFirmwareWizardProgressPage::setPosition(int position)
{
    m_model.setPosition(position);
    showPosition();
}

void CFirmwareWizardProgressPage::step()
{
    m_model.step();
    showPosition();
}

bool CFirmwareWizardProgressPage::checkCancelled(bool, bool)
{
    // The wizard's own Esc and Cancel end here, so both cancel.
    QCoreApplication::processEvents();
    // processEvents lets a queued Cancel click or Esc reach the wizard's reject, which sets the
    // flag read here.
    return m_model.cancelled();
}

void CFirmwareWizardProgressPage::setFinished(bool finished)
{
    m_finished = finished;
    emit completeChanged();
}

void CFirmwareWizardProgressPage::showPosition()
{
    m_bar->setRange(m_model.low(), m_model.high());
    m_bar->setValue(m_model.position());
}

} // namespace rt::ui
