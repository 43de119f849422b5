#pragma once
// The help window: a text browser of its own that shows the pages of HelpTopics
// and follows their links, with back and forward. It loads nothing else: no file,
// no image, no address outside the program.
#include <QTextBrowser>

namespace rt::ui {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "rigTender Help";

    explicit HelpBrowser(QWidget* parent = nullptr);

    void showTopic(int topic);
    // The topic on show; 0 before the first.
    int topic() const;

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace rt::ui
