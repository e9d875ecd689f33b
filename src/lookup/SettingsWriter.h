#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QThreadPool>

// Stores settings on a worker thread, one write after the other in the
// order given. Each write reaches the disk durably, which takes longer than
// a keystroke may; the window goes on meanwhile.
class SettingsWriter
{
public:
    explicit SettingsWriter(QString uygulama);
    ~SettingsWriter(); // waits for the writes still to be done

    void sakla(const QString &bölüm, const QList<QPair<QString, QString>> &çiftler);
    void bekle(); // until every write given so far is on the disk

private:
    QString m_uygulama;
    QThreadPool m_sıra;
};
