#pragma once

class QLocalSocket;
class QTimer;

// Takes a connection made to one of the running program's local servers:
// kept only when it comes from a process of the same user, deleted once it
// ends, and dropped after timeoutMs however far it got unless the caller
// stops the returned timer (the socket's child). Null when it was turned
// away.
QTimer *admitOwnUserConnection(QLocalSocket *socket, int timeoutMs);
