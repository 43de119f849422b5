#include "ui/shell/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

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

bool SingleInstance::handOver(const QString& file, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // The first instance runs in another folder: a relative name would mean another file there.
    const QString absolute = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    socket.write(absolute.toUtf8() + '\n');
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
            emit fileHandedOver(QString::fromUtf8(line));
        });
    }
}

} // namespace rt::ui
