#include "ui/shell/SingleInstance.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <optional>

namespace rt::ui {
namespace {

constexpr int kProbeTimeoutMs = 1000;
constexpr qint64 kMaxMessageBytes = 64 * 1024;

QString placeOf(const QString& name)
{
    if (name.contains(QLatin1Char('/')))
        return name;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// The arguments of a hand-over line; nothing when the line is not a list of texts.
std::optional<QStringList> argumentsOf(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList arguments;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            return std::nullopt;
        arguments << value.toString();
    }
    return arguments;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(placeOf(name))
{
    // No socket options: with them the server binds elsewhere and renames its socket
    // over the name, silently taking it from a running instance. The runtime folder
    // is the user's own already.
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::otherInstanceAnswers() const
{
    QLocalSocket probe;
    probe.connectToServer(m_name);
    const bool answers = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return answers;
}

bool SingleInstance::claim()
{
    if (m_server.listen(m_name))
        return true;
    if (otherInstanceAnswers())
        return false;
    // What is left under the name is a crashed instance's socket.
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name) || !otherInstanceAnswers();
}

bool SingleInstance::handOver(const QStringList& arguments, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // One line whatever the arguments hold: file names may have line breaks.
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxMessageBytes)
                    socket->abort();
                return;
            }
            QByteArray line = socket->readLine(kMaxMessageBytes);
            socket->disconnectFromServer();
            if (!line.endsWith('\n'))
                return;
            line.chop(1);
            if (const std::optional<QStringList> arguments = argumentsOf(line))
                emit commandLineHandedOver(*arguments);
        });
    }
}

} // namespace rt::ui
