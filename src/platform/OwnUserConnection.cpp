/*
 * Vets a connection to one of the program's local servers: another user's process is aborted at
 * once, while an admitted one gets a single-shot deadline that aborts it.
 */
#include "OwnUserConnection.h"

#include "RuntimeFolder.h"

#include <QLocalSocket>
#include <QTimer>

QTimer *admitOwnUserConnection(QLocalSocket *socket, int timeoutMs)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(int(socket->socketDescriptor()))) {
        socket->abort();
        return nullptr;
    }
    // As the socket's child, the timer goes with it.
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, socket, &QLocalSocket::abort);
    deadline->start(timeoutMs);
    return deadline;
}
