#pragma once
// The firmware wizard's working page: it stands in for the progress window while the
// upgrade runs, with the step's text, a smooth bar and the wizard's Cancel (or Esc)
// as the cancel request.
#include <QWizardPage>

#include "platform/Progress.h"
#include "platform/ProgressModel.h"

class QLabel;
class QProgressBar;

namespace rt::ui {

class CFirmwareWizardProgressPage : public QWizardPage, public Progress {
    Q_OBJECT
public:
    explicit CFirmwareWizardProgressPage(QWidget* parent = nullptr);

    void create(const std::string& caption, bool smooth) override;
    void setText(const std::string& text) override;
    void setRange(int low, int high, int step = 1) override;
    void setPosition(int position) override;
    void step() override;
    bool checkCancelled(bool escCancels = true, bool modal = true) override;
    void showCloseState() override {}
    void close() override {}

    void requestCancel() { m_model.cancel(); }
    // The page may finish the wizard once the upgrade has ended.
    void setFinished(bool finished);
    bool isComplete() const override { return m_finished; }

    QLabel* textLabel() const { return m_text; }
    QProgressBar* bar() const { return m_bar; }

private:
    void showPosition();

    ProgressModel m_model;
    QLabel* m_text;
    QProgressBar* m_bar;
    bool m_finished = false;
};

} // namespace rt::ui
