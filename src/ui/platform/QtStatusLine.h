#pragma once
// The message pane of the active frame's status bar.
#include <QPointer>
#include <QStatusBar>

#include "platform/StatusLine.h"

namespace rt::ui {

class QtStatusLine : public StatusLine {
public:
    // The bar of the frame that became active; texts go nowhere while there is none.
    void setStatusBar(QStatusBar* bar) { m_bar = bar; }
    void setStatusText(const std::string& text) override;

private:
    QPointer<QStatusBar> m_bar;
};

} // namespace rt::ui
