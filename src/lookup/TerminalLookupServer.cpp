#include "TerminalLookupServer.h"

#include "TerminalWire.h"
#include "platform/OwnUserConnection.h"
#include "platform/RuntimeFolder.h"

#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// A client that stops half-way through its request is dropped rather than kept.
constexpr int requestTimeoutMs = 3000;

} // namespace

TerminalLookupServer::TerminalLookupServer(const DictionaryDatabase *resident, QObject *parent)
    : QObject(parent), m_worker(resident)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

bool TerminalLookupServer::listen()
{
    const std::string folder = privateRuntimeFolder();
    if (folder.empty())
        return false;
    const QString path = QFile::decodeName(QByteArray::fromStdString(TerminalWire::socketPath(folder)));
    QLocalServer::removeServer(path);
    return m_server.listen(path);
}

void TerminalLookupServer::serve(QLocalSocket *socket)
{
    QTimer *deadline = admitOwnUserConnection(socket, requestTimeoutMs);
    if (!deadline)
        return;
    // Freed with the connection below, which goes with the socket.
    auto received = std::make_shared<QByteArray>();
    const auto readRequest = [this, socket, deadline, received] {
        if (socket->state() != QLocalSocket::ConnectedState)
            return; // answered, or given up on
        received->append(socket->readAll());
        const auto reading = TerminalWire::readRequest(std::string_view(received->constData(), received->size()));
        switch (reading.state) {
        case TerminalWire::Reading::State::Incomplete: return;
        case TerminalWire::Reading::State::Invalid: socket->abort(); return;
        case TerminalWire::Reading::State::Complete: break;
        }
        deadline->stop(); // the answer may wait its turn on the worker
        QStringList arguments;
        for (const std::string &argument : reading.fields)
            arguments.append(QString::fromStdString(argument));
        answer(socket, arguments);
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
    readRequest(); // it may have come before the connection was taken
}

void TerminalLookupServer::answer(QLocalSocket *socket, const QStringList &arguments)
{
    m_worker.answer(arguments, this, [socket = QPointer<QLocalSocket>(socket)](const TerminalLookupWorker::Reply &reply) {
        if (!socket)
            return; // the client gave up meanwhile
        if (!reply) {
            socket->abort();
            return;
        }
        socket->write(reply->data(), qint64(reply->size()));
        socket->disconnectFromServer(); // once everything is written
    });
}
