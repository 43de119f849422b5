/*
 * Drives a modeless transfer dialog from a shared TransferDialogModel. The model's listener pushes
 * DialogChange values into follow(). On Opened, follow() starts the frame timer and shows the
 * dialog; it then updates the labels, bar and caption as the job reports, and stops and closes the
 * dialog on Closed. Cancel and Escape both reach reject(), which only asks the model to cancel
 * while the job runs, so the dialog goes away only after the model reports Closed. The animation
 * cycles through six fixed-pitch text frames chosen by the model's animation kind.
 */
#include "ui/transfer/CTransferDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "ui/platform/QtText.h"
#include "ui/platform/FixedPitchFont.h"
#include "ui/shell/HelpContext.h"

namespace rt::ui {
namespace {

// Six frames at 120 ms give one full sweep of the animation every 720 ms.
constexpr int kFrameMs = 120;
constexpr int kFrameCount = 6;
// A page moving between the PC and the controller, in the job's direction.
constexpr std::array<const char*, kFrameCount> kReceiveFrames = {
    "PC [      ] <=[] rackPilot", "PC [     ] <=[]  rackPilot", "PC [    ] <=[]   rackPilot",
    "PC [   ] <=[]    rackPilot", "PC [  ] <=[]     rackPilot", "PC [ ] <=[]      rackPilot",
};
// Indexed by m_frame, which nextFrame() keeps in 0..kFrameCount-1.
constexpr std::array<const char*, kFrameCount> kSendFrames = {
    "PC []=> [      ] rackPilot", "PC  []=> [     ] rackPilot", "PC   []=> [    ] rackPilot",
    "PC    []=> [   ] rackPilot", "PC     []=> [  ] rackPilot", "PC      []=> [ ] rackPilot",
};

} // namespace

CTransferDialog::CTransferDialog(std::shared_ptr<TransferDialogModel> model, QWidget* parent)
    : QDialog(parent), m_model(std::move(model)), m_animation(new QLabel(this)), m_line1(new QLabel(this)),
      m_line2(new QLabel(this)), m_bar(new QProgressBar(this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this)),
      m_frames(new QTimer(this))
{
    setModal(false);
    HelpContext::set(this, HelpContext::kTransfer);
    m_animation->setObjectName(QStringLiteral("animation"));
    // The frames line up only in a fixed-pitch font, since each frame shifts the page by one
    // character.
    m_animation->setFont(FixedPitchFont::font());
    m_line1->setObjectName(QStringLiteral("line1"));
    m_line2->setObjectName(QStringLiteral("line2"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_cancel->setObjectName(QStringLiteral("cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_animation);
    layout->addWidget(m_line1);
    layout->addWidget(m_line2);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    // Cancel goes through the overridden reject(), the same path as Escape, so both only request
    // cancellation while the job is running.
    connect(m_cancel, &QPushButton::clicked, this, &CTransferDialog::reject);
    connect(m_frames, &QTimer::timeout, this, &CTransferDialog::nextFrame);
    m_frames->setInterval(kFrameMs);

    // The model may outlive the dialog; the QPointer turns a notification that arrives after
    // deletion into a no-op instead of a call on a freed widget.
    const QPointer<CTransferDialog> self(this);
    m_model->setListener([self](DialogChange change) {
        if (self)
            self->follow(change);
    });
    // The lines are set before any change arrives, so a dialog attached to a job already under way
    // shows its current text.
    m_line1->setText(toQt(m_model->line1()));
    m_line2->setText(toQt(m_model->line2()));
    // An already open model is treated as if it had just opened, so the animation starts and the
    // dialog shows.
    if (m_model->isOpen())
        follow(DialogChange::Opened);
}

CTransferDialog::~CTransferDialog()
{
    // Clears the callback so the model holds nothing that refers to this dialog once it is gone.
    m_model->setListener({});
}

CTransferDialog* CTransferDialog::attach(std::shared_ptr<TransferDialogModel> model, QWidget* parent)
{
    auto* dialog = new CTransferDialog(std::move(model), parent);
    // With WA_DeleteOnClose, the close() that follow() makes on Closed also deletes the dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

bool CTransferDialog::isAnimating() const
{
    return m_frames->isActive();
}

void CTransferDialog::reject()
{
    // The job decides when the dialog goes: it ends, then closes its model.
    if (m_jobEnded)
        QDialog::reject();
    else
        m_model->cancel();
}

void CTransferDialog::follow(DialogChange change)
{
    switch (change) {
    case DialogChange::Opened:
        // Restarts at the first frame and draws it at once, since the timer's first tick comes
        // only after 120 ms.
        m_frame = 0;
        nextFrame();
        m_frames->start();
        show();
        break;
    case DialogChange::Closed:
        m_frames->stop();
        // Set before close(), because QDialog's close handling calls reject(), which would
        // otherwise ask the model to cancel again and leave the dialog open.
        m_jobEnded = true;
        close();
        break;
    // The caption is read whole from the model in showCaption(), so a title change shows with the
    // next Progress change.
    case DialogChange::TitleBase:
        break;
    case DialogChange::Line1:
        m_line1->setText(toQt(m_model->line1()));
        break;
    case DialogChange::Line2:
        m_line2->setText(toQt(m_model->line2()));
        break;
    case DialogChange::Progress:
        m_bar->setValue(m_model->position());
        showCaption();
        break;
    }
}

// Writes the title only when the model's caption differs from the current one, so repeated reports
// at the same percentage cause no title update; m_captionWrites counts only the writes that
// happen.
void CTransferDialog::showCaption()
{
    const QString caption = toQt(m_model->caption());
    if (caption == windowTitle())
        return;
    setWindowTitle(caption);
    ++m_captionWrites;
}

// Shows frame m_frame and advances it modulo six, so frame 5 is followed by 0. Any animation value
// other than kSendAnimation uses the receive frames.
void CTransferDialog::nextFrame()
{
    const auto& frames = m_model->animation() == kSendAnimation ? kSendFrames : kReceiveFrames;
    m_animation->setText(QString::fromLatin1(frames[static_cast<std::size_t>(m_frame)]));
    m_frame = (m_frame + 1) % kFrameCount;
}

} // namespace rt::ui
