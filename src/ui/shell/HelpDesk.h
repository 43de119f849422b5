#pragma once
// Answers every request for help in the program: F1 in any window, the Help
// menu's "Help Topics" and the dialogs' Help buttons. It finds the topic of the
// window that asked (HelpContext) and shows it in the one help browser, which it
// keeps usable over a modal dialog.
#include <QObject>
#include <QPointer>

#include "ui/shell/HelpBrowser.h"

namespace rt::ui {

class HelpDesk : public QObject {
    Q_OBJECT
public:
    explicit HelpDesk(QObject* parent = nullptr);
    ~HelpDesk() override;

    // The topic of the widget's window; the contents when that topic has no page.
    void showHelpFor(const QWidget* widget);
    void showTopic(int topic);
    // None before the first request.
    HelpBrowser* browser() const { return m_browser.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<HelpBrowser> m_browser;
};

} // namespace rt::ui
