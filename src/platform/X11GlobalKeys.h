#pragma once

#include "GlobalKeys.h"
#include "X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QList>

// Passive key grabs on the root window. Each combination is grabbed with
// every NumLock/CapsLock state, or it would silently stop working while
// one of the locks is on; each grab is checked at once so that a key held
// by another program is noticed. A grab is on a key code, so a new keyboard
// layout moves the grabs to the keys that now carry the combinations.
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
    void grabAgainLater();

    X11Connection m_x11;
    // XKB's first event number; a client that uses XKB, as Qt does, learns
    // of a new layout only from XKB's own events. 0 without XKB.
    quint8 m_xkbFirstEvent = 0;
    int m_captureLetter = 0;
    bool m_registered = false;
    bool m_grabAgainQueued = false;
    QList<Grab> m_grabs;
    // The server repeats a held key as a release and a press with one
    // time stamp; a press with the last release's key and time is a repeat.
    Release m_lastRelease;
};
