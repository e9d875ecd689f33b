#pragma once

#include "GlobalKeys.h"
#include "X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QSet>

// Passive key grabs on the root window. Each combination is grabbed with
// every NumLock/CapsLock state, or it would silently stop working while
// one of the locks is on; each grab is checked at once so that a key held
// by another program is noticed.
class X11GlobalKeys : public GlobalKeys, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    X11GlobalKeys(const X11Connection &x11, QObject *parent = nullptr);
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

    const Grab *grabFor(quint8 keycode) const;

    X11Connection m_x11;
    QList<Grab> m_grabs;
    // Key codes pressed and not yet released: auto-repeat is one press.
    QSet<quint8> m_held;
};
