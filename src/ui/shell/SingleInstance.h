#pragma once
// Only one rigTender runs per user: the first start listens under the instance name,
// a second start hands its command line to the first and ends.
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace rt::ui {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr char kDefaultName[] = "rigTender.net";
    static constexpr int kHandOverTimeoutMs = 5000;

    // A bare name lives in the user's runtime folder, so that two users' instances
    // never meet; a path is used as it is.
    explicit SingleInstance(const QString& name = QString::fromLatin1(kDefaultName), QObject* parent = nullptr);

    // Becomes the first instance; false when another one answers under the name.
    bool claim();
    // Gives the arguments (CommandLine::arguments(); none: a new document) to the
    // running instance; false when none took them.
    bool handOver(const QStringList& arguments, int timeoutMs = kHandOverTimeoutMs) const;

    QString serverName() const { return m_name; }
    bool listening() const { return m_server.isListening(); }

signals:
    // A second start's arguments, its file made absolute by it.
    void commandLineHandedOver(const QStringList& arguments);

private:
    void acceptConnections();
    bool otherInstanceAnswers() const;

    QString m_name;
    QLocalServer m_server;
};

} // namespace rt::ui
