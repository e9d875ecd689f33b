#pragma once

#include "InstanceRequest.h"

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <memory>

// One running copy per user and program title. The first copy holds a lock
// file and listens on a local socket, both in a folder only the user can
// enter; a later copy finds the lock taken and sends the first, through the
// socket, its request: come forward, or look the selection up. Taking the
// lock is atomic, so two copies started at the same moment give one running
// program, and the kernel drops it with the process, however that ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &title, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the one running copy (it then listens for requests).
    // False when another copy runs: it has been sent the request.
    bool claim(const InstanceRequest &request = {});

    QString socketPath() const;

signals:
    // Another copy was started and asks for this.
    void requested(const InstanceRequest &request);

private:
    void askRunningCopy(const InstanceRequest &request) const;
    void answer(class QLocalSocket *socket);

    QString m_name;
    QString m_folder; // holds the lock and the socket; empty when there is no private one
    int m_lock = -1; // the open lock file while this copy holds it
    QLocalServer m_server;
};
