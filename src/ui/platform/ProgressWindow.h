#pragma once
// The progress window itself: text lines, bar and Cancel button. It only draws and
// reports the user's cancel; QtProgress keeps the state.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rt::ui {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTextLines = 4;

    ProgressWindow(QWidget* owner, const QString& caption, bool smooth);

    void setText(const QString& text);
    void setRange(int low, int high, bool visible);
    void setPosition(int position);
    // Whether Esc counts as Cancel; the last check decides.
    void setEscCancels(bool escCancels) { m_escCancels = escCancels; }
    void focusCancel();
    void showCloseState();

    QLabel* textLabel() const { return m_text; }
    QProgressBar* bar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    bool smooth() const { return m_smooth; }
    bool inCloseState() const { return m_closeState; }

signals:
    void cancelRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void centreOnOwner();

    QLabel* m_text;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    bool m_smooth;
    bool m_escCancels = false;
    bool m_closeState = false;
};

} // namespace rt::ui
