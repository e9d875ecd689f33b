#pragma once

#include "TerminalLookupWorker.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

class DictionaryDatabase;
class QLocalSocket;

// Answers mirsel-ara from the running program, with the dictionary it
// already has open: the terminal then pays neither for loading the cipher
// library nor for deriving the key. Only the user's own processes are
// served, only whole, well-formed requests, and only from the program's own
// dictionary file; the answers are worked out off the window's thread.
class TerminalLookupServer : public QObject
{
    Q_OBJECT

public:
    // `resident` is the program's open dictionary, or null when it has none.
    explicit TerminalLookupServer(const DictionaryDatabase *resident, QObject *parent = nullptr);

    // Run only by the copy that holds the single-instance lock: a socket
    // left there by a copy that crashed is replaced.
    bool listen();

private:
    void serve(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const QStringList &arguments);

    QLocalServer m_server;
    TerminalLookupWorker m_worker; // last: its thread ends before the server goes
};
