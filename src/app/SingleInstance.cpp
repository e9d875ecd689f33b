#include "SingleInstance.h"

#include "platform/OwnUserConnection.h"
#include "platform/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray reply = QByteArrayLiteral("TAMAM\n");
constexpr int waitMs = 3000;

} // namespace

SingleInstance::SingleInstance(const QString &title, QObject *parent)
    : QObject(parent),
      // The title carries the version: another build has another name.
      m_name(QString::fromLatin1(QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex().left(24))),
      m_folder(QFile::decodeName(QByteArray::fromStdString(privateRuntimeFolder())))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            answer(socket);
    });
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    if (m_lock >= 0)
        ::close(m_lock); // the file stays: removing it could part two later copies on two files
}

QString SingleInstance::socketPath() const
{
    return m_folder + QLatin1String("/mirsel-") + m_name + QLatin1String(".sock");
}

bool SingleInstance::claim(const InstanceRequest &request)
{
    if (m_folder.isEmpty())
        return true; // nowhere safe to meet: run rather than refuse to start
    const QByteArray lockPath = QFile::encodeName(m_folder + QLatin1String("/mirsel-") + m_name + QLatin1String(".lock"));
    m_lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock < 0)
        return true; // as above: run rather than refuse
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(std::exchange(m_lock, -1));
        askRunningCopy(request);
        return false;
    }
    // A socket left by a copy that crashed is ours to replace: we hold the lock.
    QLocalServer::removeServer(socketPath());
    m_server.listen(socketPath());
    return true;
}

void SingleInstance::askRunningCopy(const InstanceRequest &request) const
{
    const QString path = socketPath();
    // The running copy may have taken the lock a moment ago and not yet listen.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < waitMs) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(waitMs)) {
            socket.write(request.encode());
            socket.waitForBytesWritten(waitMs);
            socket.waitForReadyRead(waitMs);
            return;
        }
        QThread::msleep(50);
    }
}

void SingleInstance::answer(QLocalSocket *socket)
{
    if (!admitOwnUserConnection(socket, waitMs))
        return;
    const auto readRequest = [this, socket] {
        // One line and no more; a longer message is cut off and refused.
        if (socket->bytesAvailable() < InstanceRequest::maxLineLength && !socket->canReadLine())
            return;
        const auto request = InstanceRequest::decode(socket->readLine(InstanceRequest::maxLineLength + 1));
        if (request) {
            socket->write(reply);
            socket->flush();
        }
        // Let go of the socket before the request is served: serving it may
        // run an event loop in which the peer hangs up and the socket is deleted.
        socket->disconnectFromServer();
        if (request)
            emit requested(*request);
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
    readRequest(); // it may have come before the connection was taken
}
