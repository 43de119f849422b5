/*
 * A help window that serves only in-program topic pages. Every page it is asked for goes through
 * loadResource to HelpTopics, and every other address gets nothing.
 */
#include "ui/shell/HelpBrowser.h"

#include "ui/shell/HelpContext.h"
#include "ui/shell/HelpTopics.h"

namespace rt::ui {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 480;

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    // Qt::Window keeps the browser a separate top-level window even when HelpDesk gives it a
    // dialog as parent.
    setWindowFlags(Qt::Window);
    setWindowTitle(QString::fromLatin1(kCaption));
    setOpenExternalLinks(false);
    // F1 pressed inside the help window itself shows the contents.
    HelpContext::set(this, HelpContext::kContents);
    resize(kWidth, kHeight);
}

void HelpBrowser::showTopic(int topic)
{
    setSource(HelpTopics::url(topic), QTextDocument::HtmlResource);
}

int HelpBrowser::topic() const
{
    // A source that is not a topic link, such as the empty one before any page, reads as 0.
    return HelpTopics::topicOf(source()).value_or(0);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    static_cast<void>(type);
    // Pages and any links inside them all resolve here. Any other scheme, such as a file or an
    // image, gets an empty QVariant and shows nothing.
    if (const std::optional<int> topic = HelpTopics::topicOf(name))
        return HelpTopics::html(*topic);
    return {};
}

} // namespace rt::ui
