#pragma once
// The pages of the help browser, by topic number (the help context of a window,
// dialog, program code or host command). The windows' pages are written here; the
// pages of the program codes and of the host commands are made from the catalogue
// and the terminal's command table, so they say what the program itself knows.
#include <QString>
#include <QUrl>
#include <optional>

namespace rt::ui {

// One page before it is laid out: its heading and its body (html).
struct HelpTopic {
    QString title;
    QString body;
};

class HelpTopics {
public:
    static constexpr char kScheme[] = "topic";

    static QUrl url(int topic);
    // The topic a link names; none for any other link.
    static std::optional<int> topicOf(const QUrl& url);

    // The topic's page as a whole html document; empty when there is no such topic.
    static QString html(int topic);
    static QString title(int topic);
    static bool exists(int topic) { return find(topic).has_value(); }

    // What the generated pages are made of; every text is escaped.
    static QString link(int topic, const QString& text);
    static QString paragraph(const QString& text);
    static QString heading(const QString& text);

private:
    static std::optional<HelpTopic> find(int topic);
    static std::optional<HelpTopic> findWritten(int topic);
};

} // namespace rt::ui
