#pragma once

class QLocalSocket;

// Takes a connection made to one of the running program's local servers:
// kept only when it comes from a process of the same user, deleted once it
// ends, and dropped after timeoutMs however far it got. False when it was
// turned away.
bool admitOwnUserConnection(QLocalSocket *socket, int timeoutMs);
