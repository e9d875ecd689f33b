#pragma once

#include "GlobalKeys.h"
#include "X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QList>

// Passive key grabs on the root window. Each combination is grabbed with
// every NumLock/CapsLock state, or it would silently stop working while
// one of the locks is on; each grab is checked at once so that a key held
// by another program is noticed.
class X11GlobalKeys : public GlobalKeys, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit X11GlobalKeys(const X11Connection &x11, QObject *parent = nullptr);
    ~X11GlobalKeys() override;

    QString registerKeys(int captureLetter) override;
    void unregisterKeys() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Grab
    {
        GlobalKey key;
        quint8 keycode;
        quint16 modifiers;
    };
    struct Release
    {
        quint8 keycode = 0;
        quint32 time = 0;
    };

    const Grab *grabFor(quint8 keycode) const;

    X11Connection m_x11;
    QList<Grab> m_grabs;
    // The server repeats a held key as a release and a press with one
    // time stamp; a press with the last release's key and time is a repeat.
    Release m_lastRelease;
};
