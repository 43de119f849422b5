/*
 * Shows a text in the status bar's message area, and does nothing when no bar is set or the bar
 * has been destroyed.
 */
#include "ui/platform/QtStatusLine.h"

#include "ui/platform/QtText.h"

namespace rt::ui {

void QtStatusLine::setStatusText(const std::string& text)
{
    if (m_bar)
        m_bar->showMessage(toQt(text));
}

} // namespace rt::ui
