#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QThreadPool>

#include <atomic>

// Stores settings at once, and brings them to the disk on a worker thread.
// Replacing the file takes a fraction of a keystroke and survives the
// program being killed; the fsync that makes it survive a power failure
// takes longer than a keystroke may, so the window does not wait for it.
class SettingsWriter
{
public:
    explicit SettingsWriter(QString application);
    ~SettingsWriter(); // waits for the disk

    void store(const QString &section, const QList<QPair<QString, QString>> &pairs);
    void wait(); // until everything stored so far is on the disk

private:
    QString m_application;
    std::atomic_bool m_syncPending = false;
    QThreadPool m_syncPool;
};
