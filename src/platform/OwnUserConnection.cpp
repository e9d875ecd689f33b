#include "OwnUserConnection.h"

#include "RuntimeFolder.h"

#include <QLocalSocket>
#include <QTimer>

bool admitOwnUserConnection(QLocalSocket *socket, int timeoutMs)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(int(socket->socketDescriptor()))) {
        socket->abort();
        return false;
    }
    QTimer::singleShot(timeoutMs, socket, &QLocalSocket::abort);
    return true;
}
