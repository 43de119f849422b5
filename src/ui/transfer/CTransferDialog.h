#pragma once
// The small modeless dialog of one FTP transfer job: an animation, two text lines, a
// 0..100 bar and Cancel, with the caption "45% Receiving CONFIG/EQUATION.CFG". It follows
// the job's dialog model, which the job changes only through calls posted to this
// thread, shows itself when the job opens it and deletes itself when the job closes it.
#include <QDialog>
#include <memory>

#include "transfer/TransferDialogModel.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace rt::ui {

class CTransferDialog : public QDialog {
    Q_OBJECT
public:
    // Animations of the two kinds of job.
    static constexpr int kReceiveAnimation = 159;
    static constexpr int kSendAnimation = 161;

    CTransferDialog(std::shared_ptr<TransferDialogModel> model, QWidget* parent = nullptr);
    ~CTransferDialog() override;

    // A dialog for the job's model, owned by nobody but itself.
    static CTransferDialog* attach(std::shared_ptr<TransferDialogModel> model, QWidget* parent = nullptr);

    QLabel* line1() const { return m_line1; }
    QLabel* line2() const { return m_line2; }
    QLabel* animationLabel() const { return m_animation; }
    QProgressBar* bar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    bool isAnimating() const;
    // How often the caption was rewritten.
    int captionWrites() const { return m_captionWrites; }

protected:
    void reject() override;

private:
    void follow(DialogChange change);
    void showCaption();
    void nextFrame();

    std::shared_ptr<TransferDialogModel> m_model;
    QLabel* m_animation;
    QLabel* m_line1;
    QLabel* m_line2;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QTimer* m_frames;
    int m_frame = 0;
    int m_captionWrites = 0;
    bool m_jobEnded = false;
};

} // namespace rt::ui
