#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <memory>

// One running copy per user and program title. The first copy holds a lock
// file and listens on a local socket, both in a folder only the user can
// enter; a later copy finds the lock taken and asks the first, through the
// socket, to bring its main window forward. Taking the lock is atomic, so
// two copies started at the same moment give one running program, and the
// kernel drops it with the process, however that ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &title, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the one running copy (it then listens for requests).
    // False when another copy runs: it has been asked to come forward.
    bool claim();

    QString socketPath() const;

signals:
    // Another copy was started: show the main window and bring it forward.
    void activationRequested();

private:
    void askRunningCopy() const;
    void answer(class QLocalSocket *socket);

    QString m_name;
    QString m_folder; // holds the lock and the socket; empty when there is no private one
    int m_lock = -1; // the open lock file while this copy holds it
    QLocalServer m_server;
};
